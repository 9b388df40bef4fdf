// The direct fit of a band of text rows to a cell, checked against the cell's outline point by
// point: each stretch it gives lies inside the cell with its margin, and a stretch grown a little
// leaves the cell, meets the sign number or its margin (it is as wide as the cell allows).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/viewer/CellOutline.h"

using namespace hv::viewer;

namespace {

// The least distance from p to the polygon's edges.
double edgeDistance(const Polygon& shape, Point p) {
    double best = 1e300;
    for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
        const Point a = shape[j], b = shape[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return best;
}

// True when the whole box, sampled finely, lies inside the outline with `margin` to spare.
bool boxClear(const Polygon& shape, double x0, double x1, double y0, double y1, double margin) {
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 8; ++j) {
            const Point p{x0 + (x1 - x0) * i / 20, y0 + (y1 - y0) * j / 8};
            if (!contains(shape, p) || edgeDistance(shape, p) < margin - 1e-6) return false;
        }
    return true;
}

struct Case {
    const char* name;
    CellOutline outline;
    Polygon shape;  // the same cell, finely drawn
};

Polygon fineSector(Point c, double r0, double r1, double a0, double a1) {
    Polygon p;
    for (int i = 0; i <= 300; ++i) p.push_back(polar(c, r1, a0 + (a1 - a0) * i / 300));
    for (int i = 300; i >= 0; --i) p.push_back(polar(c, r0, a0 + (a1 - a0) * i / 300));
    return p;
}

}  // namespace

TEST(CellOutline, BandsFitTheCellExactly) {
    const Polygon square{{0, 0}, {75, 0}, {75, 75}, {0, 75}};
    const Polygon triangle{{0, 0}, {150, 0}, {75, 75}};  // a North Indian corner house
    const Polygon diamond{{150, 0}, {225, 75}, {150, 150}, {75, 75}};
    const Polygon halfSquare{{0, 100}, {100, 100}, {0, 200}};  // an East Indian corner half
    const Point c{160, 160};
    const Case cases[] = {
        {"square", CellOutline::convex(square), square},
        {"triangle", CellOutline::convex(triangle), triangle},
        {"diamond", CellOutline::convex(diamond), diamond},
        {"half square", CellOutline::convex(halfSquare), halfSquare},
        // Sectors of the inner ring at the top, the left, the lower right.
        {"top sector", CellOutline::sector(c, 44, 82, 75, 105), fineSector(c, 44, 82, 75, 105)},
        {"left sector", CellOutline::sector(c, 44, 82, 165, 195), fineSector(c, 44, 82, 165, 195)},
        {"lower sector", CellOutline::sector(c, 120, 158, 285, 315), fineSector(c, 120, 158, 285, 315)},
    };
    const double margin = 3, h = 11;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int bands = 0;
        for (double y0 = k.outline.top() - 5; y0 < k.outline.bottom() + 5; y0 += 1.7) {
            for (const Interval& piece : k.outline.band(y0, y0 + h, margin)) {
                ++bands;
                ASSERT_GT(piece.length(), 0);
                EXPECT_TRUE(boxClear(k.shape, piece.from, piece.to, y0, y0 + h, margin * 0.7))
                    << "band at " << y0 << ": " << piece.from << " to " << piece.to;
                // A little wider on either side (the margin and two units), the band leaves the cell or
                // comes within the margin of it.
                EXPECT_FALSE(boxClear(k.shape, piece.from - margin - 2, piece.to, y0, y0 + h, margin));
                EXPECT_FALSE(boxClear(k.shape, piece.from, piece.to + margin + 2, y0, y0 + h, margin));
            }
        }
        EXPECT_GT(bands, 3);
    }
}

TEST(CellOutline, ABandKeepsClearOfTheSignNumber) {
    const CellOutline cell = CellOutline::convex({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
    const Box number{45, 20, 10, 10};
    // A band across the number splits round it; a band below it keeps the cell's width.
    const auto split = cell.band(22, 33, 2, &number);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_DOUBLE_EQ(split[0].from, 2);
    EXPECT_DOUBLE_EQ(split[0].to, 43);
    EXPECT_DOUBLE_EQ(split[1].from, 57);
    EXPECT_DOUBLE_EQ(split[1].to, 98);
    const auto below = cell.band(34, 45, 2, &number);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_DOUBLE_EQ(below[0].length(), 96);
    // A band that leaves the cell has no room.
    EXPECT_TRUE(cell.band(55, 66, 2).empty());
}
