/*
 * Computes points and outlines for the chart cells in drawing units, with y growing downwards.
 * ringSector builds its corners with polar, so both share one angle convention.
 */
#include "platform/viewer/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace hv::viewer {

Point centroid(const Polygon& polygon) {
    Point c;
    if (polygon.empty()) return c;
    for (const Point& p : polygon) {
        c.x += p.x;
        c.y += p.y;
    }
    c.x /= static_cast<double>(polygon.size());
    c.y /= static_cast<double>(polygon.size());
    return c;
}

bool contains(const Polygon& polygon, Point p) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // On an edge counts as inside.
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::abs(cross) < 1e-9 && p.x >= std::min(a.x, b.x) - 1e-9 && p.x <= std::max(a.x, b.x) + 1e-9 &&
            p.y >= std::min(a.y, b.y) - 1e-9 && p.y <= std::max(a.y, b.y) + 1e-9)
            return true;
        // A vertex level with p counts as not greater, so an outline passing through that height
        // is counted once there. The test also rules out a.y == b.y, so the division below is
        // never by zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

Point polar(Point centre, double radius, double degrees) {
    const double a = degrees * M_PI / 180.0;
    // The minus makes angles run anticlockwise on screen: radius 10 at 90 degrees from (0, 0)
    // gives (0, -10).
    return {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
}

Polygon ringSector(Point centre, double innerRadius, double outerRadius, double fromDegrees, double toDegrees) {
    Polygon shape;
    const int steps = 6;
    for (int i = 0; i <= steps; ++i)
        shape.push_back(polar(centre, outerRadius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    // The inner arc runs backwards so that the outline closes without crossing itself; the two
    // arcs give 14 points.
    for (int i = steps; i >= 0; --i)
        shape.push_back(polar(centre, innerRadius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    return shape;
}

}  // namespace hv::viewer
