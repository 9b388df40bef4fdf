// The prediction sections of the report content: the introduction and headings, and the
// prediction of the first house composed from text blocks the chart chooses.
#include <cmath>

#include "foundation/MathUtils.h"
#include "report/LiteTemptSentences.h"
#include "report/SectionRows.h"
#include "report/TBhavaPredictionComposer.h"
#include "report/Vendral.h"

namespace hv {

Vendral::Rows Vendral::PredHouse1() {
    TBhavaPredictionComposer c;
    const int ascendant = engine().PlanetOf(10).House().Rasi().Value();
    const TkxPlanet lord = engine().HouseOf(1).Rasi().Lord();
    const int lordHouse = lord.House().Value();

    Rows rows{sectionRow("<PRDH_House_Number>", "RW", "1"), sectionRow("<PRDH_House_Caption>", "RW", c.SectionIds[1]),
              sectionRow("[PRDH_House_Head]", "RC", "rBhavaPredHeadHouse1")};

    auto block = [&c](const std::string& pointer) { c.BhavaPredList.push_back({"DT", pointer}); };
    block("KXPOINTER-HOUSE1-INTRO");
    c.DatFileList.push_back("JOGBIT.DAT");
    block("LAGN" + std::to_string(ascendant));
    c.DatFileList.push_back("JOLAGN.DAT");
    // The drekkana of the ascendant: its first, second or third ten degrees.
    const double degree = MathUtils::roundToDecimals(std::fmod(engine().PlanetOf(10).Longitude(), 30.0), 11);
    block("DREKA" + std::to_string(ascendant) + (degree < 10 ? "A" : degree < 20 ? "B" : "C"));
    c.DatFileList.push_back("JODREK.DAT");
    block("BLORD1/" + std::to_string(lordHouse));
    c.DatFileList.push_back("JOBLOD.DAT");
    bool anyOccupant = false;
    for (int i = 1; i <= 9; ++i) {
        if (!engine().HouseOf(1).OccupiedBy(i)) continue;
        block("PLANET" + std::to_string(i) + "/01");
        anyOccupant = true;
    }
    if (anyOccupant) c.DatFileList.push_back("JOPLAN.DAT");

    // Venus and Jupiter must both stand in the seventh house.
    const bool venusAndJupiterInSeventh = engine().HouseOf(7).OccupiedBy(4) && engine().HouseOf(7).OccupiedBy(6);
    // The lord in the first house is said once: its block there already says that it stands in
    // its own sign, and the first house, both a kendra and a trikona, gives the kendra line only.
    const bool lordInFirst = lordHouse == 1;
    const bool bits[13] = {false,
                           lord.IsAspectingAHouse(1),
                           lord.IsInKendra() && venusAndJupiterInSeventh,
                           lord.IsInTrikona() && !lordInFirst && venusAndJupiterInSeventh,
                           lord.IsExalted(),
                           lord.IsInOwnHouse() && !lordInFirst,
                           engine().PlanetOf(2).IsAspectingAHouse(1),
                           engine().PlanetOf(1).IsAspectingAHouse(1),
                           engine().PlanetOf(5).IsAspectingAHouse(1),
                           engine().PlanetOf(3).IsAspectingAHouse(1),
                           engine().PlanetOf(6).IsAspectingAHouse(1),
                           engine().PlanetOf(4).IsAspectingAHouse(1),
                           engine().PlanetOf(7).IsAspectingAHouse(1)};
    for (int n = 1; n <= 12; ++n)
        if (bits[n]) block(std::string("KXPOINTER-HOUSE1-BIT") + (n < 10 ? "0" : "") + std::to_string(n));

    c.ReportLanguage = input().ReportLanguage;
    c.ReportType = input().ReportType;
    c.Process();
    c.DoReplacement();
    rows.push_back(sectionRow("<PRDH_HousePrediction>", "RW", c.BhavaPredictionComposer()));
    rows.push_back(sectionRow("[PRDH_TEMPTATION]", "RW", LiteTemptSentences::BhavaPredTempt(input().ReportLanguage)));
    return rows;
}

Vendral::Rows Vendral::PredIntro() { return {sectionRow("[PRDI_PredictionIntro]", "DT", "PREDINTRO", "JOAMUK.DAT")}; }

Vendral::Rows Vendral::GeneralPredictions() { return {sectionRow("[GNPR_BhavaPredictions]", "RC", "rBhavaPredictions")}; }

Vendral::Rows Vendral::Pariharam() { return {sectionRow("[REMD_HEADING]", "RC", "rPariharam")}; }

}  // namespace hv
