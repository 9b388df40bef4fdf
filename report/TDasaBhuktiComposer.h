#pragma once
// Writes the dasa and bhukti table: one copy of the table-line template per period, with the
// lords' names from the language resources and the start and end texts.
#include <array>
#include <string>
#include <vector>

#include "foundation/KxResources.h"

namespace hv {

class TDasaBhuktiComposer {
public:
    // {dasa lord key, bhukti lord key, start text, end text}
    using Line = std::array<std::string, 4>;

    // Loads the language resources, then the chart-style resources, and the line template
    // "DASABHUKTITABLE". A failure is reported and leaves the rest as it was.
    void Process();
    // All table lines joined without separator; "" for an empty DasaApahara. A key the resources
    // lack gives the empty text ("rBlank" silently).
    std::string DasaBhuktiComposer() const;

    RCList DataList;
    std::string strAshTemp;
    std::string ReportLanguage = "ENG";
    std::string ReportType = "REP";
    int ChartStyle = 1;
    std::vector<Line> DasaApahara;
};

}  // namespace hv
