#pragma once
// The sudarshana chakra: three rings of twelve houses round one centre, counted from the ascendant
// (inner ring), the Moon (middle ring) and the Sun (outer ring). House 1 of every ring stands at
// the top and the houses run anticlockwise; each sector shows its sign number at its outer edge.
#include "platform/viewer/ChartRenderer.h"

namespace hv::viewer {

class SudarshanaChakra : public ChartRenderer {
public:
    // 400 units across, so that each sector holds its bodies at a legible size in print. The inner
    // ring is the widest: its sectors narrow towards the centre.
    static constexpr double kSize = 400;
    static constexpr double kCentreRadius = 30;
    // Inner and outer radius of a ring, and the angles (degrees, anticlockwise from the right) of a
    // house's sector.
    static void ringRadii(Ring ring, double& inner, double& outer);
    static void houseAngles(int house, double& from, double& to);
    std::string render(const ChartModel& model) const override;
};

}  // namespace hv::viewer
