#pragma once
// A cell's outline as the label layout reads it: where a band of text rows has room inside the
// cell. Fitted directly for the two kinds of cell the charts draw: convex polygons (rectangles,
// triangles, diamonds), whose width at a height follows their edges, and ring sectors, given by
// radius and angle.
#include <vector>

#include "platform/viewer/ChartGeometry.h"

namespace hv::viewer {

// A stretch of x from `from` to `to`.
struct Interval {
    double from = 0, to = 0;
    double length() const { return to - from; }
};

class CellOutline {
public:
    // A convex polygon.
    static CellOutline convex(const Polygon& shape);
    // An annular sector (angles as ringSector takes them, less than 180 degrees apart).
    static CellOutline sector(Point centre, double innerRadius, double outerRadius, double fromDegrees,
                              double toDegrees);

    double top() const { return top_; }
    double bottom() const { return bottom_; }
    // The point the labels gather round: the middle of a polygon, the middle of a sector.
    Point middle() const { return middle_; }
    // The stretches of x, left to right, where the band of heights [y0, y1] lies inside the cell
    // with `margin` clear of its edges and of the `avoid` box. Empty where the band leaves the cell.
    std::vector<Interval> band(double y0, double y1, double margin, const Box* avoid = nullptr) const;

private:
    // The x extent of the convex part (the polygon; the sector's wedge within its outer circle) on
    // the line at height y; false where the line misses it.
    bool line(double y, Interval& out) const;

    bool isSector_ = false;
    Polygon shape_;
    Point centre_;
    double inner_ = 0, outer_ = 0, from_ = 0, to_ = 0;
    double top_ = 0, bottom_ = 0;
    Point middle_;
};

}  // namespace hv::viewer
