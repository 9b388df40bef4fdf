// The report files: eight tab files with fixed section lists and the final report, whose list is
// printPreview. A file is the plain concatenation of its stored section texts, byte for byte
// (regional texts stay UTF-8), with nothing of the writer's own before, between or after them.
#include <map>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "report/Horavel.h"

namespace hv {

// Returns a reference to static data, so the pointer the tab writers take from it stays valid
// throughout the write. A writer name without a list gets the empty one and so produces an empty
// file, not an error.
const std::vector<std::string>& Horavel::tabSections(const std::string& writer) {
    // The order of names is the order of the texts in the file, and each list opens with
    // PrepareHeader so that every tab file carries the header. A name must equal the key its text
    // is stored under in reportList_.
    static const std::map<std::string, std::vector<std::string>> lists{
        {"IntroductionTab", {"PrepareHeader", "Introduction", "Ganesha", "JananeeSloka"}},
        {"CalculationTab",
         {"PrepareHeader", "PanchangaPredictions", "PanchangaPredictionDayOfWeek", "PanchangaPredictionBirthStar",
          "PanchangaPredictionThidhi", "PanchangaPredictionKarana", "PanchangaPredictionNithya", "FirstPage",
          "PersonalDetails", "SunriseDetails", "StarQualities", "YogiKarakaAruda", "BasicCalculations",
          "SayanaLongitudes", "NirayanaLongitudes", "StarSubLord", "RasiNavamsaCharts", "BhavaChart",
          "SudarshanaChakra", "DasaPeriods", "DasaPeriodsSummary", "DasaBhukti"}},
        // PlanetStrengths has no step of its own, so that place stays empty.
        {"AnalysisTab",
         {"PrepareHeader", "Analysis", "PositionalAnalysis", "LordOfHouses", "PlanetoryConjunctions",
          "PlanetToPlanetAspects", "PlanetToHouseAspects", "BeneficMaleficPlanets", "FriendshipCharts",
          "PermFrndChart", "TempFrndChart", "FivefldFrndChart", "PlanetStrengths", "KujaDoshaCheck", "Combustion",
          "GrahaYuddha", "AnalysisSummary", "Yogas"}},
        {"PredictionsTab", {"PrepareHeader", "GeneralPredictions", "PredIntro", "PredHouse1"}},
        {"DasaPredictionsTab",
         {"PrepareHeader", "DasaBhuktiPredictions", "DasaIntro", "DasaPredictionsReport", "GrahaDosha",
          "KujadoshaSpecialTemptation", "RahuKetuDoshastTemptation", "Pariharam", "StarPariharam", "DasaPariharam"}},
        {"TransitForecastTab", {"PrepareHeader", "TransitForcast"}},
        {"FavourablePeriedsTab",
         {"PrepareHeader", "FavourablePerieds", "FavourablePeriedsForCareer", "FavourablePeriedsForMarriage",
          "FavourablePeriedsForBusiness", "FavourablePeriedsForHouseConstruction"}},
        {"AshtakaVargaPredictionTab", {"PrepareHeader", "AshtakaVargaPredictions", "AshtakaVargaPredictionIntroduction"}},
    };
    // Static as well, since a local vector would be destroyed before the caller could use the
    // reference.
    static const std::vector<std::string> none;
    const auto it = lists.find(writer);
    return it == lists.end() ? none : it->second;
}

// A null names means that there is no list at all, which is an error; an empty list is valid and
// gives an empty file. Errors derived from std::exception end here as a message, so the caller can
// go on to the next file.
void Horavel::writeSections(const std::string& path, const std::vector<std::string>* names, bool finalReport) {
    try {
        // The file in one write: the section texts joined first.
        std::vector<const std::string*> texts;
        // Summed while collecting, so that content is allocated once. The collected pointers refer
        // to texts inside reportList_, which must not change until they are joined.
        size_t size = 0;
        if (names)
            for (const std::string& name : *names) {
                // The final report passes over blank entries; the lookup takes the entry as written.
                if (finalReport && trim(name).empty()) continue;
                // The entry is not trimmed for the lookup: " Yogas" is not blank, but it does not
                // find a text stored as "Yogas" and is left out.
                const auto it = reportList_.find(name);
                // A section without a stored text is passed over silently. This covers
                // PlanetStrengths as well as steps the run skipped, such as TransitForcast. A name
                // listed twice is written twice.
                if (it == reportList_.end()) continue;
                texts.push_back(&it->second);
                size += it->second.size();
            }
        std::string content;
        content.reserve(size);
        for (const std::string* text : texts) content += *text;
        // Comes before the check for a missing list, so that in this case too the file is first
        // written, with empty content, and the error is shown afterwards.
        files::writeInPlace(path, content);
        if (!names) throw MissingObjectError("The final report has no section list");
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

// In the tab writers the quoted name is the key into the lists of tabSections. The compiler does
// not check it, and a misspelt one would give an empty file without a message.
void Horavel::IntroductionTab(const std::string& path) { writeSections(path, &tabSections("IntroductionTab"), false); }
void Horavel::CalculationTab(const std::string& path) { writeSections(path, &tabSections("CalculationTab"), false); }
void Horavel::AnalysisTab(const std::string& path) { writeSections(path, &tabSections("AnalysisTab"), false); }
void Horavel::PredictionsTab(const std::string& path) { writeSections(path, &tabSections("PredictionsTab"), false); }
void Horavel::DasaPredictionsTab(const std::string& path) {
    writeSections(path, &tabSections("DasaPredictionsTab"), false);
}
void Horavel::TransitForecastTab(const std::string& path) {
    writeSections(path, &tabSections("TransitForecastTab"), false);
}
void Horavel::FavourablePeriedsTab(const std::string& path) {
    writeSections(path, &tabSections("FavourablePeriedsTab"), false);
}
void Horavel::AshtakaVargaPredictionTab(const std::string& path) {
    writeSections(path, &tabSections("AshtakaVargaPredictionTab"), false);
}

// Unlike the tabs, the list comes from printPreview, which ReportRun::writeReport sets beforehand.
// It is tested first because an unset one must not be dereferenced; null then tells writeSections
// that the list is missing.
void Horavel::WriteFinalReport(const std::string& path) {
    writeSections(path, printPreview ? &*printPreview : nullptr, true);
}

}  // namespace hv
