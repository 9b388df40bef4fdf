#pragma once
// Wraps texts in a style template of the report template file: the section StyleType holds the
// template, "<String>" marks where the text goes.
#include <string>

namespace hv {

class TStyleComposer {
public:
    // Loads strTemp: the trimmed section StyleType of "TEMPLATES." + ReportType. A failure is
    // reported and leaves strTemp as it was.
    void Process();
    // strTemp with every "<String>" replaced by the text; the template itself is kept.
    std::string StyleComposer(const std::string& text) const;

    std::string strTemp;
    std::string ReportType = "REP";
    std::string StyleType = "STYLE-NORMAL-ENG";
};

}  // namespace hv
