#pragma once
// The report text a reader sees: what the report viewer shows of it, the lines that rows commented
// out (nested markers included) removed. Test executables that use it link hv_viewer.
#include <string>
#include <string_view>

#include "platform/viewer/ReportPageHtml.h"

namespace hv::test {

inline std::string visibleText(std::string_view text) { return viewer::hideCommentedLines(text); }

}  // namespace hv::test
