#pragma once
// The Sri Lankan square: the cells of the East Indian grid, counted by houses; the ascendant's
// house is the top middle cell and the houses run anticlockwise, each showing its sign number.
#include "platform/viewer/ChartRenderer.h"

namespace hv::viewer {

class SriLankanChart : public ChartRenderer {
public:
    static constexpr double kSize = 300;
    std::string render(const ChartModel& model) const override;
};

}  // namespace hv::viewer
