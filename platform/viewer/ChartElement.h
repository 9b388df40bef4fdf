#pragma once
// Reads the chart element of a template and the chart data of the report header (their form is in
// README.md) into the chart model.
#include <string_view>

#include "platform/viewer/ChartModel.h"
#include "platform/viewer/HtmlText.h"

namespace hv::viewer {

// The header's <div class="kxchartdata" data-style="..."> with one <span data-body data-short
// data-long> per body. `open` is the div's opening tag within `html`.
ChartHeader readChartHeader(std::string_view html, const Tag& open);

// A <div class="kxchart" data-kind="..."> with one <span data-body data-sign [data-ring]> per body
// and, for the rasi chart, a <div class="kxcentre">. A body without a sign of 1 to 12 (a
// placeholder left unfilled) is left out; its label is the header's short name, else the span's
// own text, else the English short name. False when data-kind names no chart.
bool readChartElement(std::string_view html, const Tag& open, const ChartHeader& header, ChartModel& model);
// The same, with the element's end (elementEnd) known already.
bool readChartElement(std::string_view html, const Tag& open, size_t end, const ChartHeader& header,
                      ChartModel& model);

}  // namespace hv::viewer
