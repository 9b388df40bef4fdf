#pragma once
// Plane geometry of the chart drawings: points, polygons, upright boxes and ring sectors.
#include <vector>

namespace hv::viewer {

struct Point {
    double x = 0, y = 0;
};
using Polygon = std::vector<Point>;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// The mean of the vertices.
Point centroid(const Polygon& polygon);
// True for a point inside or on the edge of a convex or simple polygon (even-odd rule; edges count).
bool contains(const Polygon& polygon, Point p);
// An annular sector as a polygon: angles in degrees, counted anticlockwise from the positive x
// axis as the eye sees it (the y axis of the drawing points down).
Polygon ringSector(Point centre, double innerRadius, double outerRadius, double fromDegrees, double toDegrees);
// The point at a radius and angle (same convention as ringSector).
Point polar(Point centre, double radius, double degrees);

}  // namespace hv::viewer
