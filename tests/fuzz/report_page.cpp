// The viewer's page transform of a whole report file: comments, charts, mark-up, fonts, head.
#include "platform/viewer/ReportPageHtml.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const std::string bytes = fuzz::text(data, size);
    viewer::prepareReportPage(bytes, {"https://example.invalid/x", "file:///tmp/HVCALC1.tmp"});
    // Hiding commented lines never adds text.
    fuzz::check(viewer::hideCommentedLines(bytes).size() <= bytes.size());
    return 0;
}
