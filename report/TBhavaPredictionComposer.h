#pragma once
// Fills the house-prediction repeater: one copy of the template "PREDHOUSEREPETER" per
// prediction, with its text from the resources ("RC" entries) or the data files (pointers).
#include <array>
#include <string>
#include <vector>

#include "foundation/KxResources.h"

namespace hv {

class TBhavaPredictionComposer {
public:
    // {row type, key or pointer}
    using Prediction = std::array<std::string, 2>;

    // Reads the data and resource files and the repeater template; a failure is reported and
    // leaves the rest as it was.
    void Process();
    // Appends one filled repeater per prediction to BackupBhavaPredList, then empties
    // BhavaPredList, DatFileList and DataList (a second call adds nothing). Returns "".
    std::string DoReplacement();
    // The filled repeaters joined without separator.
    std::string BhavaPredictionComposer() const;

    DataBlockList DataList;
    hv::RCList RCList;
    std::vector<std::string> BackupBhavaPredList;
    std::string strAshTemp;
    std::array<std::string, 13> SectionIds{
        "",
        "Lagna (Ascendant)",
        "Second House (Wealth)",
        "Third House (Siblings)",
        "Fourth House (Property, Education..)",
        "Fifth House (Behaviour, Popularity..)",
        "Sixth House (Illness,Enemy..)",
        "Seventh House (Marriage..)",
        "Eighth House (Longevity ..)",
        "Ninth House (Fortune, Prosperity..)",
        "Tenth House (Profession ..)",
        "Eleventh House (Income..)",
        "Twelfth House (Expenditure..)"};
    std::string ReportLanguage = "ENG";
    std::string ReportType = "REP";
    std::vector<Prediction> BhavaPredList;
    std::vector<std::string> DatFileList;
    std::vector<std::string> RCFileList;
};

}  // namespace hv
