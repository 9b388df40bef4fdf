/*
 * Draws the twelve signs at fixed places on a square of 300 units, then marks the ascendant's
 * cell, places the bodies by sign and writes the centre texts.
 */
#include "platform/viewer/SouthIndianChart.h"

namespace hv::viewer {

void SouthIndianChart::cellOf(int sign, int& column, int& row) {
    // Indexed by the sign itself, so entry 0 is only a filler and `sign` must not exceed 12. Sign
    // 5 gives column 3, row 2, a cell from (225, 150) to (300, 225).
    static const int cells[13][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                                     {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}};
    column = cells[sign][0];
    row = cells[sign][1];
}

std::string SouthIndianChart::render(const ChartModel& model) const {
    ChartDrawing drawing(model, kSize, kSize);
    const double u = kSize / 4;
    for (int sign = 1; sign <= 12; ++sign) {
        int c = 0, r = 0;
        cellOf(sign, c, r);
        ChartCell cell;
        cell.sign = sign;
        cell.shape = {{c * u, r * u}, {(c + 1) * u, r * u}, {(c + 1) * u, (r + 1) * u}, {c * u, (r + 1) * u}};
        drawing.addCell(cell);
    }
    if (int asc = drawing.cellOfSign(model.ascendantSign()); asc >= 0) drawing.markAscendant(asc, true);
    drawing.placeBySign(model.bodies);
    // The inner 2 x 2 cells are free: with u = 75 the box starts at 81 and is 138 wide, 6 units
    // clear of the cells on each side.
    drawing.writeCentre({u + 6, u + 6, 2 * u - 12, 2 * u - 12}, model.centre);
    return drawing.svg();
}

}  // namespace hv::viewer
