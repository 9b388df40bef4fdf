/*
 * Builds 36 sectors, twelve for each of three rings, and places each ring's own list of bodies in
 * them. A ring's start sign decides which sign each house shows, while the angles depend on the
 * house alone. The ring's name ties cells and bodies together, since every sign occurs once in
 * each ring.
 */
#include "platform/viewer/SudarshanaChakra.h"

namespace hv::viewer {

void SudarshanaChakra::ringRadii(Ring ring, double& inner, double& outer) {
    // Neighbouring entries bound one ring, so rings share their edges: 30 to 100, 100 to 152, 152
    // to 196. The last leaves 4 units to the edge of the 400-unit square.
    static const double radii[4] = {kCentreRadius, 100, 152, 196};
    inner = radii[static_cast<int>(ring)];
    outer = radii[static_cast<int>(ring) + 1];
}

void SudarshanaChakra::houseAngles(int house, double& from, double& to) {
    // House 1 spans 75 to 105 degrees and house 4 spans 165 to 195. Angles are not wrapped: house
    // 12 spans 405 to 435.
    const double middle = 90.0 + 30.0 * (house - 1);
    from = middle - 15.0;
    to = middle + 15.0;
}

std::string SudarshanaChakra::render(const ChartModel& model) const {
    ChartDrawing drawing(model, kSize, kSize);
    const Point centre{kSize / 2, kSize / 2};
    for (Ring ring : {Ring::Lagna, Ring::Moon, Ring::Sun}) {
        const int start = model.ringStartSign(ring) ? model.ringStartSign(ring) : 1;
        double inner = 0, outer = 0;
        ringRadii(ring, inner, outer);
        for (int h = 1; h <= 12; ++h) {
            double from = 0, to = 0;
            houseAngles(h, from, to);
            ChartCell cell;
            cell.ring = ringName(ring);
            cell.house = h;
            cell.sign = signOfHouse(start, h);
            cell.shape = ringSector(centre, inner, outer, from, to);
            cell.sector = SectorShape{centre, inner, outer, from, to};
            cell.numbered = true;
            cell.numberAt = polar(centre, outer - 7, (from + to) / 2);
            drawing.addCell(cell);
        }
    }
    // Cell 0 is house 1 of the Lagna ring, so that ring has to stay first in the loop above.
    if (model.ascendantSign()) drawing.markAscendant(0, false);
    for (Ring ring : {Ring::Lagna, Ring::Moon, Ring::Sun}) drawing.placeBySign(model.bodiesOf(ring), ringName(ring));
    drawing.addCircle(centre, kCentreRadius);
    return drawing.svg();
}

}  // namespace hv::viewer
