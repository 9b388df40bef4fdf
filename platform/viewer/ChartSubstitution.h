#pragma once
// Puts the chart drawings into a report page: every chart element of the templates
// (<div class="kxchart">) is replaced by its SVG drawing, made with the style, names and marks of
// the page's header chart data (<div class="kxchartdata">). README.md gives the form.
#include <string>
#include <string_view>

#include "platform/viewer/ChartModel.h"

namespace hv::viewer {

// The chart data of the first header in the page; the fixed-sign style and no bodies when the
// page has none.
ChartHeader findChartHeader(std::string_view html);

// The page with each chart element replaced by <div class="kxchart" data-kind="..."><svg ...></div>.
// An element whose data-kind names no chart is left as it stands.
std::string replaceChartElements(std::string_view html);

}  // namespace hv::viewer
