#pragma once
// The fixed-sign square of East India: a 3 x 3 grid whose corner squares are halved by their
// diagonals; Aries is the top middle cell and the signs run anticlockwise. The centre square holds
// the centre texts when the chart has any.
#include "platform/viewer/ChartRenderer.h"

namespace hv::viewer {

class EastIndianChart : public ChartRenderer {
public:
    static constexpr double kSize = 300;
    // The outline of position 1 to 12: 1 the top middle cell, then anticlockwise.
    static Polygon position(int position);
    std::string render(const ChartModel& model) const override;
};

}  // namespace hv::viewer
