#pragma once
// Writes the dasa remedies: a main heading, the introduction, and for the earliest troubled dasa
// its heading, when it starts (or that it runs now), and the list of its troubles.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Calendar.h"
#include "foundation/KXUtils.h"
#include "report/AstroSource.h"
#include "report/ReportClock.h"

namespace hv {

class TDasaPariharamComposer {
public:
    // Reads the data and resource files and the four remedy templates (a failure is reported and
    // leaves the rest as it was), then runs DoReplacement in any case; what DoReplacement raises
    // leaves Process.
    void Process();
    // Composes the pieces into OutputList and returns them.
    std::vector<std::string> DoReplacement();
    // strTextTemplate with "[DREM_TEXT]" replaced by the text.
    std::string TextTemplateReplacement(const std::string& text) const;
    // The pieces joined without separator; empties OutputList.
    std::string ComposedOutput();

    DataBlockList DataList;
    hv::RCList RCList;
    std::string strHeadingMainTemplate;
    std::string strHeadingDasaTemplate;
    std::string strTextTemplate;
    std::string strDateTemplate;
    std::vector<std::string> OutputList;
    KXUtils kxutil;
    std::string ReportType = "REP";
    std::string ReportLanguage = "ENG";
    std::vector<std::string> DatFileList;
    std::vector<std::string> RCFileList;
    // Slots 1 to 9 by dasa position.
    std::array<int, 10> PariharamNeeded{};
    std::array<int, 10> DLordRasi{};
    std::array<int, 10> DLordBhava{};
    // Five marks per dasa: "S", "R", "B", "Y", "W" or a blank each.
    std::array<std::string, 10> ProblemString;
    int BirthStar = 0;
    std::shared_ptr<IDasaNode> DasaToProcess;
    std::string Gender;
    Calendar BirthDate;
    // "Now" for telling a coming dasa from a running one.
    ReportClock Clock = systemClock();
};

}  // namespace hv
