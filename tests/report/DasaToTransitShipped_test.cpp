// The dasa, relationship, dosha, yoga, prediction, ashtakavarga and transit sections over the
// engine and the shipped English data: every section step fills its template without a missing
// text or an unfilled key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "foundation/JavaText.h"
#include "foundation/Paths.h"
#include "report/EngineAstroSource.h"
#include "tests/report/ShippedDataTest.h"
#include "tests/support/VisibleText.h"
#include "tests/report/ReportTestSupport.h"

namespace hv {
namespace {

// These names are both the steps to run and the keys under which the facade files the finished
// text. Their spelling must match the facade's exactly, odd as some of them look.
const char* const kSteps[] = {"DasaBhukti",
                              "DasaBhuktiPredictions",
                              "DasaIntro",
                              "DasaPariharam",
                              "DasaPeriodsSummary",
                              "DasaPredictionsReport",
                              "FavourablePerieds",
                              "FavourablePeriedsForBusiness",
                              "FavourablePeriedsForCareer",
                              "FavourablePeriedsForHouseConstruction",
                              "FavourablePeriedsForMarriage",
                              "PermFrndChart",
                              "TempFrndChart",
                              "FivefldFrndChart",
                              "LordOfHouses",
                              "BeneficMaleficPlanets",
                              "Combustion",
                              "PlanetToHouseAspects",
                              "PlanetToPlanetAspects",
                              "PlanetoryConjunctions",
                              "GrahaYuddha",
                              "KujaDoshaCheck",
                              "KujadoshaSpecial",
                              "KujadoshaSpecialTemptation",
                              "RahuKetuDoshastTemptation",
                              "GrahaDosha",
                              "Yogas",
                              "YogiKarakaAruda",
                              "PredHouse1",
                              "PredIntro",
                              "GeneralPredictions",
                              "Pariharam",
                              "AshtakaVargaPredictionIntroduction",
                              "AshtakaVargaPredictions",
                              "TransitForcast"};

using DasaToTransitShipped = test::ShippedDataTest;
using test::visibleText;

TEST_F(DasaToTransitShipped, EverySectionFillsItsTemplate) {
    // The second request changes the gender, the chart style and the birth moment, so that the
    // sections are also tried with other texts and another chart. The language is set to match the
    // shipped data.
    VendralInput woman = test::sampleRequest();
    woman.BirthYear = 1991, woman.BirthMonth = 7, woman.BirthDay = 4, woman.BirthHour = 21, woman.BirthMinute = 5;
    woman.Gender = "F";
    woman.ChartStyle = 2;
    woman.ReportLanguage = "ENG";
    for (const VendralInput& in : {test::sampleRequest(), woman}) {
        SCOPED_TRACE(std::to_string(in.BirthYear));
        // A new facade for each request keeps the texts of the first birth from standing in for a
        // missing section of the second.
        Horavel h;
        const std::string err = test::runEngineSteps(h, in, kSteps);
        EXPECT_EQ(err.find("Exception"), std::string::npos) << err;
        // The message after the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(messages->criticals().empty()) << messages->criticals().front();

        // Finds a key left in the text by its opening bracket, section prefix and underscore, such
        // as [DSBK_ or <TRAF_. The pattern FVP[A-Z]* covers the several sections on favourable
        // periods. A step added to the list above needs its prefix here too, or its leftover keys
        // go unnoticed.
        const std::regex unfilled(
            "[\\[<](DSBK|DBPH|DBPI|DREM|DPSM|DBPD|FVP[A-Z]*|PERM|TEMP|FIVE|LOHO|BAMP|COMB|PTHA|PTPA|PCON|GRAH|KUJA|KUJS|"
            "RKDS|RAHU|KETU|GRDS|YOGA|AKYA|PRDH|PRDI|GNPR|REMD|ASHI|ASHV|TRAF)_");
        for (const char* step : kSteps) {
            // No remedy section when no coming dasa is troubled, no marriage periods past the age
            // the request asks for.
            const std::string name = step;
            // The two sections are excused only when they are absent. If one is present, it is
            // checked like the rest.
            if ((name == "DasaPariharam" || name == "FavourablePeriedsForMarriage") && !h.ReportList().count(step)) continue;
            // The text is kept in a named variable because the match result below points into it.
            const std::string text = visibleText(h.ReportList()[step]);
            EXPECT_FALSE(trim(text).empty()) << step;
            std::smatch m;
            EXPECT_FALSE(std::regex_search(text, m, unfilled)) << step << ": " << m.str() << " in\n" << text;
        }
        // The dasa table and the first-house prediction are composed from the shipped texts.
        EXPECT_NE(h.ReportList()["DasaBhukti"].find("<tr"), std::string::npos);
        // These two checks read the raw markup, not the visible text, since the first looks for a
        // table tag.
        EXPECT_NE(h.ReportList()["PredHouse1"].find("Lagna (Ascendant)"), std::string::npos);
    }
}

}  // namespace
}  // namespace hv
