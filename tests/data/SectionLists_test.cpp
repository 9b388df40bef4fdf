// The section lists of the report run: the full-report list and the current working template.
#include <gtest/gtest.h>

#include "foundation/KXUtils.h"
#include "tests/data/DataSetFiles.h"

using namespace hv;
using namespace hv::test;

using SectionLists = ProgramData;

namespace {

// The section steps of the report facade.
const std::set<std::string>& steps() {
    static const std::set<std::string> names = {
        "Analysis", "AnalysisSummary", "AshtakaVargaPredictionIntroduction", "AshtakaVargaPredictions",
        "BasicCalculations", "BeneficMaleficPlanets", "BhavaChart", "Combustion", "DasaBhukti", "DasaBhuktiPredictions",
        "DasaIntro", "DasaPariharam", "DasaPeriods", "DasaPeriodsSummary", "DasaPredictionsReport", "Disclaimer",
        "FavourablePerieds", "FavourablePeriedsForBusiness", "FavourablePeriedsForCareer",
        "FavourablePeriedsForHouseConstruction", "FavourablePeriedsForMarriage", "FirstPage", "FivefldFrndChart",
        "FriendshipCharts", "Ganesha", "GeneralPredictions", "GrahaDosha", "GrahaYuddha", "Greetings", "Introduction",
        "JananeeSloka", "KujaDoshaCheck", "KujadoshaSpecial", "KujadoshaSpecialTemptation", "LordOfHouses",
        "NirayanaLongitudes", "PanchangaPredictionBirthStar", "PanchangaPredictionDayOfWeek", "PanchangaPredictionKarana",
        "PanchangaPredictionNithya", "PanchangaPredictionThidhi", "PanchangaPredictions", "Pariharam", "PermFrndChart",
        "PersonalDetails", "PlanetToHouseAspects", "PlanetToPlanetAspects", "PlanetoryConjunctions", "PositionalAnalysis",
        "PredHouse1", "PredIntro", "PrepareHeader", "RahuKetuDoshastTemptation", "RasiNavamsaCharts", "SayanaLongitudes",
        "StarPariharam", "StarQualities", "StarSubLord", "SudarshanaChakra", "SunriseDetails", "Support", "TempFrndChart",
        "TransitForcast", "Yogas", "YogiKarakaAruda"};
    return names;
}

// The sections of the eight tab files (PlanetStrengths of the analysis tab is no step).
const std::vector<std::string>& tabSections() {
    static const std::vector<std::string> names = {
        "PrepareHeader", "Introduction", "Ganesha", "JananeeSloka", "PanchangaPredictions", "PanchangaPredictionDayOfWeek",
        "PanchangaPredictionBirthStar", "PanchangaPredictionThidhi", "PanchangaPredictionKarana",
        "PanchangaPredictionNithya", "FirstPage", "PersonalDetails", "SunriseDetails", "StarQualities", "YogiKarakaAruda",
        "BasicCalculations", "SayanaLongitudes", "NirayanaLongitudes", "StarSubLord", "RasiNavamsaCharts", "BhavaChart",
        "SudarshanaChakra", "DasaPeriods", "DasaPeriodsSummary", "DasaBhukti", "Analysis", "PositionalAnalysis",
        "LordOfHouses", "PlanetoryConjunctions", "PlanetToPlanetAspects", "PlanetToHouseAspects", "BeneficMaleficPlanets",
        "FriendshipCharts", "PermFrndChart", "TempFrndChart", "FivefldFrndChart", "KujaDoshaCheck", "Combustion",
        "GrahaYuddha", "AnalysisSummary", "Yogas", "GeneralPredictions", "PredIntro", "PredHouse1",
        "DasaBhuktiPredictions", "DasaIntro", "DasaPredictionsReport", "GrahaDosha", "KujadoshaSpecialTemptation",
        "RahuKetuDoshastTemptation", "Pariharam", "StarPariharam", "DasaPariharam", "TransitForcast", "FavourablePerieds",
        "FavourablePeriedsForCareer", "FavourablePeriedsForMarriage", "FavourablePeriedsForBusiness",
        "FavourablePeriedsForHouseConstruction", "AshtakaVargaPredictions", "AshtakaVargaPredictionIntroduction"};
    return names;
}

}  // namespace

TEST_F(SectionLists, FullReportComputesEveryStepThatAFileUses) {
    const auto lines = KxTextFiles::readFileIntoList(kxConstants::kxWriteDataPath() + "/REP_TPL/HoravelFullHoroscope.ust");
    const std::set<std::string> listed(lines.begin(), lines.end());
    EXPECT_EQ(listed.size(), lines.size()) << "a section is listed twice";
    for (const std::string& name : lines) EXPECT_TRUE(steps().count(name)) << "no section step: \"" << name << "\"";
    for (const std::string& name : tabSections()) EXPECT_TRUE(listed.count(name)) << name;
    for (const char* name : {"Greetings", "Disclaimer", "Support"}) EXPECT_TRUE(listed.count(name)) << name;

    const auto working = KxTextFiles::readFileIntoList(kxConstants::kxWriteDataPath() + "/REP_TPL/CurrentWorkingTpl.ust");
    ASSERT_EQ(working.size(), 1u);
    const std::vector<std::string> fields = split(working[0], ",");
    ASSERT_GT(fields.size(), 10u);
    EXPECT_FALSE(steps().count(fields[0])) << "the first field is the template's name";
    for (size_t i = 1; i < fields.size(); ++i) {
        EXPECT_TRUE(steps().count(fields[i])) << fields[i];
        EXPECT_TRUE(listed.count(fields[i])) << fields[i] << " is printed but never computed";
        EXPECT_EQ(std::count(fields.begin(), fields.end(), fields[i]), 1) << fields[i];
    }
}
