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
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

namespace {

bool boxInside(const Polygon& polygon, Point c, double hw, double hh, const Point* avoid, double margin) {
    const Point corners[4] = {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}};
    for (const Point& p : corners)
        if (!contains(polygon, p)) return false;
    if (avoid && avoid->x >= c.x - hw - margin && avoid->x <= c.x + hw + margin && avoid->y >= c.y - hh - margin &&
        avoid->y <= c.y + hh + margin)
        return false;
    return true;
}

}  // namespace

Box labelBox(const Polygon& polygon, Point around, double margin, const Point* avoid) {
    double minY = around.y, maxY = around.y, minX = around.x, maxX = around.x;
    for (const Point& p : polygon) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    const double maxH = (maxY - minY) / 2, maxW = (maxX - minX) / 2;
    Box best{around.x, around.y, 0, 0};
    double bestArea = -1;
    // Try heights from tall to flat; for each, the widest box that still fits.
    for (int step = 1; step <= 40; ++step) {
        const double hh = maxH * step / 40.0;
        if (!boxInside(polygon, around, 0.01, hh, avoid, margin)) break;
        double lo = 0.01, hi = maxW;
        for (int k = 0; k < 30; ++k) {
            const double mid = (lo + hi) / 2;
            if (boxInside(polygon, around, mid, hh, avoid, margin)) lo = mid;
            else hi = mid;
        }
        // Prefer boxes that are not too flat or too narrow for a line of text.
        const double area = lo * hh * std::min(1.0, lo / (hh * 0.6)) * std::min(1.0, hh / (lo * 0.35));
        if (area > bestArea) {
            bestArea = area;
            best = {around.x - lo, around.y - hh, 2 * lo, 2 * hh};
        }
    }
    // Keep the margin from the cell's edges.
    const double inset = std::min({margin, best.w / 4, best.h / 4});
    best.x += inset;
    best.y += inset;
    best.w -= 2 * inset;
    best.h -= 2 * inset;
    return best;
}

Point polar(Point centre, double radius, double degrees) {
    const double a = degrees * M_PI / 180.0;
    return {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
}

Polygon ringSector(Point centre, double innerRadius, double outerRadius, double fromDegrees, double toDegrees) {
    Polygon shape;
    const int steps = 6;
    for (int i = 0; i <= steps; ++i)
        shape.push_back(polar(centre, outerRadius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    for (int i = steps; i >= 0; --i)
        shape.push_back(polar(centre, innerRadius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
    return shape;
}

}  // namespace hv::viewer
