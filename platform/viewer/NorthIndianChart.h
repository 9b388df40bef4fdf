#pragma once
// The diamond of houses: the ascendant's house is the top diamond and the houses run
// anticlockwise; each house shows the number of its sign, counted from the ascendant's sign.
#include "platform/viewer/ChartRenderer.h"

namespace hv::viewer {

class NorthIndianChart : public ChartRenderer {
public:
    static constexpr double kSize = 300;
    // The outline of house 1 to 12 in a square of kSize.
    static Polygon house(int house);
    std::string render(const ChartModel& model) const override;
};

}  // namespace hv::viewer
