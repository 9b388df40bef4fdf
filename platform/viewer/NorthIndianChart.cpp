/*
 * Divides a square into twelve fixed outlines and pairs each with a sign counted from the
 * ascendant. The drawing object gathers the cells first, then the ascendant's mark and the bodies,
 * and gives its SVG last.
 */
#include "platform/viewer/NorthIndianChart.h"

namespace hv::viewer {

// y grows downwards. T, R, Bm and L halve the sides, and P1 to P4 lie halfway from the corners to
// the centre O. With kSize 300, house 1 is (150,0), (225,75), (150,150), (75,75). Any number
// outside 1 to 11 gives house 12's outline.
Polygon NorthIndianChart::house(int h) {
    const double s = kSize, m = s / 2, q = s / 4, t = 3 * s / 4;
    const Point A{0, 0}, B{s, 0}, C{s, s}, D{0, s};
    const Point T{m, 0}, R{s, m}, Bm{m, s}, L{0, m}, O{m, m};
    const Point P1{q, q}, P2{t, q}, P3{t, t}, P4{q, t};
    switch (h) {
        case 1: return {T, P2, O, P1};
        case 2: return {A, T, P1};
        case 3: return {A, P1, L};
        case 4: return {L, P1, O, P4};
        case 5: return {L, P4, D};
        case 6: return {D, P4, Bm};
        case 7: return {Bm, P4, O, P3};
        case 8: return {Bm, P3, C};
        case 9: return {C, P3, R};
        case 10: return {R, P3, O, P2};
        case 11: return {R, P2, B};
        default: return {B, P2, T};
    }
}

std::string NorthIndianChart::render(const ChartModel& model) const {
    ChartDrawing drawing(model, kSize, kSize);
    // Without an ascendant the houses are counted from the first sign.
    const int asc = model.ascendantSign() ? model.ascendantSign() : 1;
    for (int h = 1; h <= 12; ++h) {
        ChartCell cell;
        cell.house = h;
        cell.sign = signOfHouse(asc, h);
        cell.shape = house(h);
        numberTowards(cell, {kSize / 2, kSize / 2});
        drawing.addCell(cell);
    }
    if (model.ascendantSign()) drawing.markAscendant(0, false);
    drawing.placeBySign(model.bodies);
    return drawing.svg();
}

}  // namespace hv::viewer
