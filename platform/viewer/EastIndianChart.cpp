/*
 * Draws the twelve signs into fixed cells of a 300 by 300 square, where position numbers equal
 * sign numbers. The cells go in first, because marking the ascendant and placing the bodies depend
 * on finding cells by sign.
 */
#include "platform/viewer/EastIndianChart.h"

namespace hv::viewer {

Polygon EastIndianChart::position(int p) {
    // Grid lines fall at 0, 100, 200 and 300, so position 2 is the triangle (0, 0), (100, 0),
    // (100, 100).
    const double u = kSize / 3, v = 2 * kSize / 3, s = kSize;
    switch (p) {
        case 1: return {{u, 0}, {v, 0}, {v, u}, {u, u}};
        case 2: return {{0, 0}, {u, 0}, {u, u}};
        case 3: return {{0, 0}, {u, u}, {0, u}};
        case 4: return {{0, u}, {u, u}, {u, v}, {0, v}};
        case 5: return {{0, v}, {u, v}, {0, s}};
        case 6: return {{u, v}, {u, s}, {0, s}};
        case 7: return {{u, v}, {v, v}, {v, s}, {u, s}};
        case 8: return {{v, v}, {s, s}, {v, s}};
        case 9: return {{v, v}, {s, v}, {s, s}};
        case 10: return {{v, u}, {s, u}, {s, v}, {v, v}};
        case 11: return {{s, 0}, {s, u}, {v, u}};
        default: return {{v, 0}, {s, 0}, {v, u}};
    }
}

std::string EastIndianChart::render(const ChartModel& model) const {
    ChartDrawing drawing(model, kSize, kSize);
    for (int sign = 1; sign <= 12; ++sign) {
        ChartCell cell;
        cell.sign = sign;
        cell.shape = position(sign);
        drawing.addCell(cell);
    }
    // A chart without an ascendant asks for sign 0, finds no cell and stays unshaded.
    if (int asc = drawing.cellOfSign(model.ascendantSign()); asc >= 0) drawing.markAscendant(asc, false);
    drawing.placeBySign(model.bodies);
    const double u = kSize / 3;
    // Six units of margin on each side leave a box of 88 by 88 at (106, 106).
    drawing.writeCentre({u + 6, u + 6, u - 12, u - 12}, model.centre);
    return drawing.svg();
}

}  // namespace hv::viewer
