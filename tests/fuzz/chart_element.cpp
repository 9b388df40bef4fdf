// The chart element and the header's chart data, drawn in a style the input's length picks (one
// drawing per input: drawing is the slow part).
#include "platform/viewer/ChartElement.h"
#include "platform/viewer/ChartRenderer.h"
#include "platform/viewer/ChartSubstitution.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv::viewer;
    const std::string html = hv::fuzz::text(data, size);
    const ChartHeader header = findChartHeader(html);
    Tag tag;
    if (findTag(html, 0, "div", tag) && !tag.closing) {
        ChartModel model;
        if (readChartElement(html, tag, header, model)) {
            static const ChartStyle kStyles[] = {ChartStyle::SouthIndian, ChartStyle::NorthIndian,
                                                 ChartStyle::EastIndian, ChartStyle::SriLankan};
            model.style = kStyles[size % 4];
            renderChartSvg(model);
        }
    }
    return 0;
}
