/*
 * Checks the transit forecast, the ashtakavarga introduction and caption, and the favourable
 * period sections. The results can depend on the current date, so content() gives Vendral a fixed
 * clock as well as the request and the scripted chart. The tests set the birth time in the chart
 * and the language, gender and marriage limit in the request, then compare the rows by position.
 * Together they pin which introduction file an age selects and which sentences follow the report
 * language.
 */
#include <gtest/gtest.h>

#include "report/LiteTemptSentences.h"
#include "report/Vendral.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RowGolden.h"

namespace hv {
namespace {

using test::Golden;
using testing::ScriptedAstroSource;

// The two fixed English sentences that point to the full edition.
const std::string kS1 =
    "The complete analysis of the favourable periods for career, business, house construction and marriage are "
    "available in the detailed version - Horavel with Remedies.";
// Unlike the first sentence, this one also mentions the transit of Jupiter; it closes the Jupiter
// part of a section, while the first closes the general part. Both are written out here so that
// the test does not take its expected text from the code it checks.
const std::string kS2 =
    "The complete analysis of the transit of Jupiter on various houses favourable periods for career, business, house "
    "construction and marriage are available in the detailed version - Horavel with Remedies.";

// The clock is fixed because the rows show today's date and the age is counted up to it; with the
// system clock the expected rows would go out of date.
Vendral content(const VendralInput& in, std::shared_ptr<testing::ScriptedChart> chart, const Calendar& now) {
    return Vendral(in, ScriptedAstroSource::factory(std::move(chart)), fixedClock(now));
}

TEST(TransitSections, TransitRowsOfAManOfFortySix) {
    auto chart = test::sampleChart();  // born 15 March 1980
    chart->rasi = 4;
    chart->star = 8;
    VendralInput in = test::sampleRequest();
    in.AyanamsaSetting = "1";
    // On this date the man is 46, which selects the JOCHAR introduction. The rasi, star and
    // ayanamsa set above return as the indexes in rZodiac[4], rStar[8] and rAyanamsa[1]. Month
    // keys count from one, so June is rMonth[6].
    const auto rows = content(in, chart, Calendar(2026, Calendar::JUNE, 7, 9, 0)).TransitForcast();
    ASSERT_EQ(rows.size(), 16u);
    test::expectRows(rows, {{"[TRAF_Name]", "RC", "rName"},
                            {"[TRAF_BirthRasi]", "RC", "rBirthRasi"},
                            {"[TRAF_BirthStar]", "RC", "rBirthStar"},
                            {"<TRAF_NameValue>", "RW", "Arun"},
                            {"[TRAF_Rasi]", "RC", "rZodiac[4]"},
                            {"[TRAF_Star]", "RC", "rStar[8]"},
                            {"[TRAF_Intro]", "DT", "TRANINTRO", "JOCHAR.MAT"},
                            {"[TRAF_GenderValue]", "RC", "rMale"},
                            {"[TRAF_TranPosPlanet]", "RC", "rTranPosPlanet"},
                            {"<TRAF_CurrentDate>", "RW", "7"},
                            {"[TRAF_CurrentMonth]", "RC", "rMonth[6]"},
                            {"<TRAF_CurrentYear>", "RW", "2026"},
                            {"[TRAF_Ayanamsa]", "RC", "rAyanamsa"},
                            {"[TRAF_AyanamsaValue]", "RC", "rAyanamsa[1]"},
                            {"[TRAF_TransitForecast]", "RC", "rTransitForecast"},
                            {"[TRAF_TEMPTATION]", "RW", LiteTemptSentences::TransitTempt("ENG")}});
}

TEST(TransitSections, IntroductionByAgeGroupAndGender) {
    const Calendar birth(2000, Calendar::MARCH, 15, 10, 30);
    struct Case {
        Calendar now;
        const char* gender;
        const char* file;
        const char* genderKey;
    };
    // The age in completed years chooses the file name and the gender its extension, .MAT or .FAT.
    // The eighth birthday is tested to the minute: 14 March 2008 at 23:59 still gives age 7 and
    // JOCHAX, while 15 March at 10:30 gives 8 and JOCHAY. Around the twentieth birthday the cases
    // lie a day to either side, and the thirty-second, at the birth minute, already gives JOCHAR.
    const Case cases[] = {
        {birth, "M", "JOCHAX.MAT", "rMale"},
        {Calendar(2008, Calendar::MARCH, 14, 23, 59), "M", "JOCHAX.MAT", "rMale"},
        {Calendar(2008, Calendar::MARCH, 15, 10, 30), "F", "JOCHAY.FAT", "rFemale"},
        {Calendar(2020, Calendar::MARCH, 14), "F", "JOCHAY.FAT", "rFemale"},
        {Calendar(2020, Calendar::MARCH, 16), "M", "JOCHAZ.MAT", "rMale"},
        {Calendar(2025, Calendar::JUNE, 1), "M", "JOCHAZ.MAT", "rMale"},
        {Calendar(2032, Calendar::MARCH, 15, 10, 30), "F", "JOCHAR.FAT", "rFemale"},
    };
    for (const Case& c : cases) {
        auto chart = test::sampleChart();
        chart->personal.CalendarBirthTime = birth;
        VendralInput in = test::sampleRequest();
        in.Gender = c.gender;
        const auto rows = content(in, chart, c.now).TransitForcast();
        // Row 6 is the introduction and row 7 the gender, in the order that the test above pins.
        EXPECT_EQ(rows[6].Ref, c.file) << c.now.debugString();
        EXPECT_EQ(rows[7].Value, c.genderKey) << c.now.debugString();
    }
}

TEST(TransitSections, AshtakavargaIntroductionAndCaption) {
    VendralInput in = test::sampleRequest();
    in.ReportLanguage = "MAL";
    Vendral v = content(in, test::sampleChart(), Calendar(2026, Calendar::JUNE, 1));
    const auto intro = v.AshtakaVargaPredictionIntroduction();
    ASSERT_EQ(intro.size(), 3u);
    // The text row has type DT: its value names an entry and its reference names the file that
    // holds the entry.
    test::expectRows(intro, {{"[ASHI_AshtakaVargaCaption]", "RC", "rAshtakavarga"},
                             {"[ASHI_AshtakaVargaText]", "DT", "KXPOINTER-ASHTA-INTRO", "ASHTAOWN.DAT"},
                             {"[ASHI_TEMPTATION]", "RW", LiteTemptSentences::AshtaVargaTempt("MAL")}});
    const auto caption = v.AshtakaVargaPredictions();
    ASSERT_EQ(caption.size(), 1u);
    test::expectRow(caption[0], {"[ASHV_AshtakaVargaCaption]", "RC", "rAshtaPred"}, "caption");
}

TEST(TransitSections, FavourablePeriodSectionsInATamilReport) {
    VendralInput in = test::sampleRequest();
    in.ReportLanguage = "TAM";
    // This limit becomes the end of the marriage span, "18,40". The other spans are fixed: 15 to
    // 60 for business and career, 15 to 80 for house construction.
    in.FavourablePeriodMarriageReqInYears = 40;
    Vendral v = content(in, test::sampleChart(), Calendar(2026, Calendar::JUNE, 1));
    test::expectRows(v.FavourablePerieds(), {{"[FVP_Heading]", "RC", "rFavourablePeriods"}});
    EXPECT_EQ(v.FavourablePerieds().size(), 1u);

    struct Case {
        std::vector<VendralOutput> rows;
        std::vector<Golden> golden;
    };
    // A section has six rows: heading, introduction, age span and closing sentence, then an
    // introduction and closing sentence for Jupiter. The report is in Tamil so that a section with
    // fixed English text can be told from one that looks its text up by language.
    const Case cases[] = {
        {v.FavourablePeriedsForBusiness(),
         {{"[FVPB_Heading]", "RC", "rFavBusinessHeading"},
          {"[FVPB_Logic]", "RC", "rFavBusinessIntro"},
          {"[FVPB_Favourable_Age_Span]", "ME", "rAnalysisFor", "", "15,60"},
          {"[FVPB_TEMPTATION]", "RW", kS1},
          {"[FVPBJT_Desc]", "RC", "rFavBusinessJTIntro"},
          {"[FVPBJT_TEMPTATION]", "RW", kS2}}},
        // Only the career section speaks the report's language.
        {v.FavourablePeriedsForCareer(),
         {{"[FVPC_Heading]", "RC", "rFavCareerHeading"},
          {"[FVPC_Logic]", "RC", "rFavCareerIntro"},
          {"[FVPC_Favourable_Age_Span]", "ME", "rAnalysisFor", "", "15,60"},
          {"[FVPC_TEMPTATION]", "RW", LiteTemptSentences::FavourableTempt("TAM", true)},
          {"[FVPCJT_Logic]", "RC", "rFavCareerJTIntro"},
          {"[FVPCJT_TEMPTATION]", "RW", LiteTemptSentences::JupiterFavourableTempt("TAM", true)}}},
        {v.FavourablePeriedsForHouseConstruction(),
         {{"[FVPH_Heading]", "RC", "rFavHouseHeading"},
          {"[FVPH_Logic]", "RC", "rFavHouseIntro"},
          {"[FVPH_Favourable_Age_Span]", "ME", "rAnalysisFor", "", "15,80"},
          {"[FVPH_TEMPTATION]", "RW", kS1},
          {"[FVPHJT_Logic]", "RC", "rFavBusinessJTIntro"},
          {"[FVPHJT_TEMPTATION]", "RW", kS2}}},
        {v.FavourablePeriedsForMarriage(),
         {{"[FVPM_Heading]", "RC", "rFavMarriageHeading"},
          {"[FVPM_Logic]", "RC", "rFavMarriageIntro"},
          {"[FVPM_Favourable_Age_Span]", "ME", "rAnalysisFor", "", "18,40"},
          {"[FVPM_TEMPTATION]", "RW", kS1},
          {"[FVPMJT_Logic]", "RC", "rFavMarriageJTIntro"},
          {"[FVPMJT_TEMPTATION]", "RW", kS2}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.rows.size(), 6u);
        test::expectRows(c.rows, c.golden, 0, c.golden[0].Key);
    }
    // If the Tamil sentence equalled the English one, the career case above would pass in either
    // language and prove nothing.
    EXPECT_NE(LiteTemptSentences::FavourableTempt("TAM", true), kS1);
}

}  // namespace
}  // namespace hv
