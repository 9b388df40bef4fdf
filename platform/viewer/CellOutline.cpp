#include "platform/viewer/CellOutline.h"

#include <algorithm>
#include <cmath>

namespace hv::viewer {

namespace {

constexpr double kEpsilon = 1e-9;

// Removes [cut.from, cut.to] from each stretch.
void cutOut(std::vector<Interval>& pieces, Interval cut) {
    std::vector<Interval> out;
    for (const Interval& p : pieces) {
        if (cut.to <= p.from || cut.from >= p.to) {
            out.push_back(p);
            continue;
        }
        if (cut.from > p.from) out.push_back({p.from, cut.from});
        if (cut.to < p.to) out.push_back({cut.to, p.to});
    }
    pieces.swap(out);
}

}  // namespace

CellOutline CellOutline::convex(const Polygon& shape) {
    CellOutline o;
    o.shape_ = shape;
    o.middle_ = centroid(shape);
    if (shape.empty()) return o;
    o.top_ = o.bottom_ = shape[0].y;
    for (const Point& p : shape) {
        o.top_ = std::min(o.top_, p.y);
        o.bottom_ = std::max(o.bottom_, p.y);
    }
    return o;
}

CellOutline CellOutline::sector(Point centre, double innerRadius, double outerRadius, double fromDegrees,
                                double toDegrees) {
    CellOutline o;
    o.isSector_ = true;
    o.centre_ = centre;
    o.inner_ = innerRadius;
    o.outer_ = outerRadius;
    o.from_ = fromDegrees;
    o.to_ = toDegrees;
    o.middle_ = polar(centre, (innerRadius + outerRadius) / 2, (fromDegrees + toDegrees) / 2);
    // The vertical extent: the four corners, and the outer circle's top or bottom when the sector
    // spans straight up or down.
    const Point corners[4] = {polar(centre, innerRadius, fromDegrees), polar(centre, innerRadius, toDegrees),
                              polar(centre, outerRadius, fromDegrees), polar(centre, outerRadius, toDegrees)};
    o.top_ = o.bottom_ = corners[0].y;
    for (const Point& p : corners) {
        o.top_ = std::min(o.top_, p.y);
        o.bottom_ = std::max(o.bottom_, p.y);
    }
    for (double a : {90.0, 270.0}) {
        const double at = std::fmod(a - fromDegrees + 720.0, 360.0);
        if (at <= toDegrees - fromDegrees) {
            const Point p = polar(centre, outerRadius, a);
            o.top_ = std::min(o.top_, p.y);
            o.bottom_ = std::max(o.bottom_, p.y);
        }
    }
    return o;
}

bool CellOutline::line(double y, Interval& out) const {
    if (y < top_ - kEpsilon || y > bottom_ + kEpsilon) return false;
    if (!isSector_) {
        // The crossings of the line with the edges; a convex outline has its extent between them.
        double lo = 1e300, hi = -1e300;
        const size_t n = shape_.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = shape_[j];
            const Point& b = shape_[i];
            if (std::abs(b.y - a.y) < kEpsilon) {
                if (std::abs(y - a.y) < kEpsilon) {
                    lo = std::min({lo, a.x, b.x});
                    hi = std::max({hi, a.x, b.x});
                }
                continue;
            }
            if (y < std::min(a.y, b.y) - kEpsilon || y > std::max(a.y, b.y) + kEpsilon) continue;
            const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (hi < lo) return false;
        out = {lo, hi};
        return true;
    }
    // The sector's wedge within its outer circle, in coordinates with the y axis up: the wedge is
    // the side of each bounding ray that faces the other.
    const double v = centre_.y - y;
    if (std::abs(v) > outer_) return false;
    const double half = std::sqrt(outer_ * outer_ - v * v);
    double lo = -half, hi = half;
    const auto bound = [&](double degrees, bool leftOfRay) {
        // Left of the ray at angle a: -sin(a) u + cos(a) v >= 0; right of it: the opposite.
        const double a = degrees * M_PI / 180.0;
        double su = -std::sin(a), c = std::cos(a) * v;
        if (!leftOfRay) {
            su = -su;
            c = -c;
        }
        // su * u + c >= 0
        if (std::abs(su) < kEpsilon) {
            if (c < -kEpsilon) hi = lo - 1;
        } else if (su > 0) {
            lo = std::max(lo, -c / su);
        } else {
            hi = std::min(hi, -c / su);
        }
    };
    bound(from_, true);
    bound(to_, false);
    if (hi < lo) return false;
    out = {centre_.x + lo, centre_.x + hi};
    return true;
}

std::vector<Interval> CellOutline::band(double y0, double y1, double margin, const Box* avoid) const {
    // The convex part's extent over the band is the overlap of its extents at the band's two
    // edges; the band is widened by the margin first.
    Interval a, b;
    if (!line(y0 - margin, a) || !line(y1 + margin, b)) return {};
    std::vector<Interval> pieces;
    const Interval both{std::max(a.from, b.from) + margin, std::min(a.to, b.to) - margin};
    if (both.length() <= 0) return {};
    pieces.push_back(both);
    if (isSector_) {
        // The inner circle's extent over the band: its widest chord there.
        const double v0 = centre_.y - (y0 - margin), v1 = centre_.y - (y1 + margin);
        const double nearest = (v0 >= 0) != (v1 >= 0) ? 0.0 : std::min(std::abs(v0), std::abs(v1));
        if (nearest < inner_) {
            const double half = std::sqrt(inner_ * inner_ - nearest * nearest) + margin;
            cutOut(pieces, {centre_.x - half, centre_.x + half});
        }
    }
    if (avoid && avoid->y < y1 + margin && avoid->y + avoid->h > y0 - margin)
        cutOut(pieces, {avoid->x - margin, avoid->x + avoid->w + margin});
    std::vector<Interval> out;
    for (const Interval& p : pieces)
        if (p.length() > 0) out.push_back(p);
    return out;
}

}  // namespace hv::viewer
