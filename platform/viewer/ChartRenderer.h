#pragma once
// One renderer per chart style draws the chart model as SVG. The rasi and bhava charts take the
// renderer of the header's style; the sudarshana chakra has one drawing for every style.
#include <memory>
#include <string>

#include "platform/viewer/ChartDrawing.h"
#include "platform/viewer/ChartModel.h"

namespace hv::viewer {

class ChartRenderer {
public:
    virtual ~ChartRenderer() = default;
    virtual std::string render(const ChartModel& model) const = 0;
};

std::unique_ptr<ChartRenderer> rendererFor(const ChartModel& model);
// The SVG drawing of the model by its renderer.
std::string renderChartSvg(const ChartModel& model);

// The cell nearest to `centre` gets its sign number near that vertex (styles counted by houses).
void numberTowards(ChartCell& cell, Point centre);

}  // namespace hv::viewer
