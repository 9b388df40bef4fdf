#pragma once
// The fixed-sign square of Kerala and South India: twelve cells round a 4 x 4 grid, Pisces in the
// top-left corner and the signs running clockwise; the centre holds the rasi chart's centre texts.
// The ascendant's cell is shaded and crossed at its top-left corner.
#include "platform/viewer/ChartRenderer.h"

namespace hv::viewer {

class SouthIndianChart : public ChartRenderer {
public:
    static constexpr double kSize = 300;
    // Column and row (0 to 3) of a sign's cell.
    static void cellOf(int sign, int& column, int& row);
    std::string render(const ChartModel& model) const override;
};

}  // namespace hv::viewer
