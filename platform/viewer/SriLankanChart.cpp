/*
 * Draws twelve house cells that keep their places while the signs shown in them turn with the
 * ascendant, then places the bodies by sign and fills the centre.
 */
#include "platform/viewer/SriLankanChart.h"

#include "platform/viewer/EastIndianChart.h"

namespace hv::viewer {

std::string SriLankanChart::render(const ChartModel& model) const {
    ChartDrawing drawing(model, kSize, kSize);
    // Without an ascendant (0) the signs are counted from sign 1, and no cell is marked below.
    const int asc = model.ascendantSign() ? model.ascendantSign() : 1;
    for (int h = 1; h <= 12; ++h) {
        ChartCell cell;
        cell.house = h;
        cell.sign = signOfHouse(asc, h);
        cell.shape = EastIndianChart::position(h);
        numberTowards(cell, {kSize / 2, kSize / 2});
        drawing.addCell(cell);
    }
    // Index 0 is house 1, because the loop adds that cell first.
    if (model.ascendantSign()) drawing.markAscendant(0, false);
    drawing.placeBySign(model.bodies);
    const double u = kSize / 3;
    drawing.writeCentre({u + 6, u + 6, u - 12, u - 12}, model.centre);
    return drawing.svg();
}

}  // namespace hv::viewer
