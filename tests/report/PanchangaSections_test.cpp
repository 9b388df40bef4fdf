// The panchanga sections over a scripted chart: the five limbs and the introduction.
#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "tests/report/SectionRowsExpect.h"

namespace hv {
namespace {

using testing::ScriptedAstroSource;
using testing::ScriptedChart;

// A man born on Saturday 15 March 1980 at 15:05, after sunrise: Aries rises at 12.5 degrees, the
// Moon at 10 degrees of Cancer (Pushya, third quarter, navamsa Libra), the Sun in Pisces,
// Jupiter in Cancer, Saturn in Aries; tithi 20, karana 30, nithya yoga 13; 21 nazhikas and 12
// vinazhikas after sunrise.
std::shared_ptr<ScriptedChart> panchangaChart() {
    // place takes a body, a sign from 1 to 12 and the degrees within it; body 10 is the ascendant,
    // 1 the Moon and 2 the Sun. The Moon's longitude is 3 * 30 + 10 = 100. At 13 degrees 20
    // minutes a star, that is halfway through the eighth; at 3 degrees 20 minutes a navamsa, it
    // opens the thirty-first, whose sign is 30 mod 12 + 1 = 7, Libra.
    auto c = test::sampleChart();
    c->place(10, 1, 12.5);
    c->place(1, 4, 10.0);
    c->place(2, 12, 1.0);
    c->place(6, 4, 20.0);
    c->place(7, 1, 3.0);
    c->star = 8;
    // The tithi is scripted, not derived from the places: Moon 100 and Sun 331 are 129 degrees
    // apart, which gives the bright fortnight, while tithi 20 gives the fifth of its fortnight.
    // Tests that move a body therefore leave the limb numbers as they are.
    c->tithi = 20;
    c->karana = 30;
    c->nithyaYoga = 13;
    c->astroDay = 7;
    // The fractions show that whole units are cut, not rounded: 21.6 appears as 21. The third
    // value tells the part of the day: 0 after sunrise, 1 after sunset, -1 before sunrise.
    c->nazhikaVinazhika = XYZ(21.6, 12.3, 0);
    c->personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, 15, 5, 0);
    return c;
}

class PanchangaSections : public test::ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // The bold style wraps its text, so the pieces it styles can be seen.
        box.write("program/DATA/TPL/TEMPLATES.REP",
                  KxTextFiles::Scramble(test::withCrLf("Report templates\n****\nSTYLE-BOLD-ENG\n<b><String></b>\n****\n")));
    }
    // Builds the content object directly, without the facade, so that exceptions reach the test.
    // CalendarMethod 1 goes with the Method1 in the names of the calendar files installed below.
    Vendral content(std::shared_ptr<ScriptedChart> chart, const std::string& language = "ENG") {
        VendralInput in = test::sampleRequest();
        in.ReportLanguage = language;
        in.CalendarMethod = 1;
        return Vendral(in, ScriptedAstroSource::factory(std::move(chart)));
    }
};

TEST_F(PanchangaSections, LimbsGoldenRows) {
    Vendral v = content(panchangaChart());
    test::expectRows(v.PanchangaPredictionBirthStar(), {{"[PANJ_StarCaption]", "RC", "rBirthStar"},
                                                        {"<PANJ_StarVal>", "RC", "rStar[8]"},
                                                        {"[PANJ_StarText]", "DT", "STAR8", "JOBORN.MAT"}});
    // Day 7 keeps its number in the caption value but takes text block 6, since the blocks start
    // at Monday. The two days of the footnote are equal here, and its row is of kind CM.
    test::expectRows(v.PanchangaPredictionDayOfWeek(),
                     {{"[PANJ_WeekDayCaption]", "RC", "rWeekDay"},
                      {"<PANJ_WeekDayVal>", "RC", "rWeekDay[7]"},
                      {"[PANJ_WeekDayText]", "DT", "KXPOINTER-DAY[6]", "JOGBIT.DAT"},
                      {"<PANJ_AsterixDesc>", "CM", "rAsterixDescAstroDay", "", "&rWeekDay[7],&rWeekDay[7]"}});
    test::expectRows(v.PanchangaPredictionKarana(), {{"[PANJ_KaranamCaption]", "RC", "rKaranam"},
                                                     {"<PANJ_KaranamVal>", "RC", "rKarana[9]"},
                                                     {"[PANJ_KaranaText]", "DT", "KXPOINTER-KARANA[9]", "JOGBIT.DAT"}});
    test::expectRows(v.PanchangaPredictionNithya(), {{"[PANJ_NithyaYogaCaption]", "RC", "rNithyaYoga"},
                                                     {"<PANJ_NithyaYogaVal>", "RC", "rNithyaYoga[13]"},
                                                     {"[PANJ_NithyaYogaText]", "DT", "NITHYA13", "JONITH.DAT"}});
    test::expectRows(v.PanchangaPredictionThidhi(), {{"[PANJ_ThidhiCaption]", "RC", "rThidhi"},
                                                     {"<PANJ_ThithiVal>", "RC", "rThithi[5]"},
                                                     {"[PANJ_TithiText]", "DT", "THIDHI5", "JOTHID.DAT"}});
}

TEST_F(PanchangaSections, LimbIndexes) {
    auto chart = panchangaChart();
    chart->personal.Gender = "F";
    EXPECT_EQ(content(chart).PanchangaPredictionBirthStar()[2].Ref, "JOBORN.FAT");

    // Weekday text blocks run Monday 1 to Sunday 7.
    for (auto [day, block] : {std::pair{1, 7}, {2, 1}, {7, 6}}) {
        // One chart is changed in place and a new content object is built for each value, so
        // earlier settings such as the gender stay in force.
        chart->astroDay = day;
        EXPECT_EQ(content(chart).PanchangaPredictionDayOfWeek()[2].Value, "KXPOINTER-DAY[" + std::to_string(block) + "]");
    }
    // The karana table: the fixed karanas at 1, 58 to 60, the moving ones repeating.
    for (auto [karana, value] : {std::pair{1, 11}, {2, 2}, {8, 7}, {29, 7}, {30, 9}, {31, 1}, {58, 6}, {59, 8}, {60, 10}}) {
        chart->karana = karana;
        const auto rows = content(chart).PanchangaPredictionKarana();
        // Name and text must use the same index, or a karana would be described by the text of
        // another: 30 gives 9 in both rows.
        EXPECT_EQ(rows[1].Value, "rKarana[" + std::to_string(value) + "]") << karana;
        EXPECT_EQ(rows[2].Value, "KXPOINTER-KARANA[" + std::to_string(value) + "]") << karana;
    }
    // Values outside the table throw instead of picking a neighbour, both in the limb and in the
    // introduction, which names the karana too.
    for (int karana : {-1, 61}) {
        chart->karana = karana;
        EXPECT_THROW(content(chart).PanchangaPredictionKarana(), IndexError) << karana;
        EXPECT_THROW(content(chart).PanchangaPredictions(), IndexError) << karana;
    }
    // The tithi within its fortnight.
    for (auto [tithi, t] : {std::pair{30, 16}, {16, 1}, {15, 15}, {1, 1}, {29, 14}}) {
        // Tithis 16 to 29 lose 15, so 29 gives 14, but 30 gives 16: the new moon has an entry of
        // its own, apart from the full moon at 15.
        chart->tithi = tithi;
        const auto rows = content(chart).PanchangaPredictionThidhi();
        EXPECT_EQ(rows[1].Value, "rThithi[" + std::to_string(t) + "]") << tithi;
        EXPECT_EQ(rows[2].Value, "THIDHI" + std::to_string(t)) << tithi;
    }
}

// Born at 02:00 on Tuesday 18 March 1980, before the sunrise at 06:10: the astrological day is
// Monday, counted from Monday's sunset.
std::shared_ptr<ScriptedChart> beforeSunrise() {
    // Starts from the Saturday chart and overrides what the new birth moment changes. The day, the
    // flag and the third nazhika value are set by hand, so they must be kept in agreement with the
    // birth time and the sunrise.
    auto c = panchangaChart();
    c->personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 18, 2, 0, 0);
    c->sunRise = Calendar(1980, Calendar::MARCH, 18, 6, 10, 0);
    c->astroDay = 2;
    c->afterMidnightBeforeSunrise = true;
    c->nazhikaVinazhika = XYZ(19.0, 5.0, -1);
    return c;
}

TEST_F(PanchangaSections, FootnoteOfABirthBeforeSunrise) {
    // The civil day, Tuesday as 3, comes first and the astrological day, Monday as 2, second. As
    // they differ, the row is of kind ME; with equal days it was CM.
    test::expectRows({content(beforeSunrise()).PanchangaPredictionDayOfWeek()[3]},
                     {{"<PANJ_AsterixDesc>", "ME", "rAsterixDescAstroDay", "", "&rWeekDay[3],&rWeekDay[2]"}});
}

const std::vector<test::GoldenRow> kIntroHead{{"[PANJ_NameCaption]", "RC", "rName"},
                                              {"<PANJ_NameVal>", "RW", "Arun"},
                                              {"<PANJ_GenderVal>", "RC", "rMale"},
                                              {"[PANJ_PanchangaPredictionsCaption]", "RC", "rPanchangaPredictions"}};

// Commas separate the pieces of a list and # joins the parts within one piece, which is what lets
// the later tests split on commas. The bold tags come from the STYLE-BOLD-ENG template written in
// SetUp.
const std::string kGhati = "<b>21</b>#&rGhati#<b>12</b>#&rVinazhika";
// The three signs match the Moon, its navamsa and the ascendant, and 12.5 degrees falls in the
// middle third of the sign. The space after rBoy is part of the expected text.
const std::string kThird = "&rNithyaYoga[13],&rZodiac[4],&rZodiac[7],&rZodiac[1],&rMiddle,&rBoy ";

TEST_F(PanchangaSections, EnglishIntroductionGoldenRows) {
    test::installRegionalYear1980(box, "KxengMethod1Calendar.dat");
    // English always gives the Gregorian date, even with a regional calendar at hand.
    test::expectRows(content(panchangaChart()).PanchangaPredictions(),
                     kIntroHead + std::vector<test::GoldenRow>{
                                      {"[PANJ_OmSriText]", "RC", "rSree"},
                                      {"[PANJ_PanchangaIntro1Text]", "ME", "rPanchangaIntro1", "",
                                       "&rUttarayana,&rZodiac[4],&rZodiac[1],15#&rMonth[3]#1980,&rWeekDay[7]," + kGhati},
                                      {"[PANJ_PanchangaIntro2Text]", "ME", "rPanchangaIntro2", "",
                                       "&rAfterSunrise,&rPosition[3],&rStar[8],&rSuklaPaksha,&rThithi[5],&rKarana[9]"},
                                      {"[PANJ_PanchangaIntro3Text]", "ME", "rPanchangaIntro3", "", kThird}});
}

TEST_F(PanchangaSections, RegionalIntroductionGoldenRows) {
    // The regional year's text ends in "Raudri:0", eight characters: the date counts as present
    // by the whole regional date text.
    test::installRegionalYear1980(box, "KxmalMethod1Calendar.dat");
    // Compared with English, the two lists trade a piece: the regional first list ends with the
    // part of the day, and the second one opens with the nazhikas.
    test::expectRows(content(panchangaChart(), "MAL").PanchangaPredictions(),
                     kIntroHead + std::vector<test::GoldenRow>{
                                      {"[PANJ_OmSriText]", "RC", "rSree"},
                                      {"[PANJ_PanchangaIntro1Text]", "ME", "rPanchangaIntro1", "",
                                       "&rUttarayana,&rZodiac[4],&rZodiac[1],&rRegCalendarName#<b>1155</b>#&rRegMonth[3]#"
                                       "<b>15</b>,&rWeekDay[7],&rAfterSunrise"},
                                      {"[PANJ_PanchangaIntro2Text]", "ME", "rPanchangaIntro2", "",
                                       kGhati + ",&rStar[8],&rPosition[3],&rSuklaPaksha,&rThithi[5],&rKarana[9]"},
                                      {"[PANJ_PanchangaIntro3Text]", "ME", "rPanchangaIntro3", "", kThird}});
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(PanchangaSections, IntroductionDates) {
    test::installRegionalYear1980(box, "KxtamMethod1Calendar.dat");
    struct Case {
        const char* what;
        std::shared_ptr<ScriptedChart> chart;
        const char* language;
        std::string date, weekday, sun;  // pieces D, W and SR
    };
    auto born1920 = panchangaChart();
    // The birth time is the one thing changed, so the weekday still comes from astroDay 7 and not
    // from the new date.
    born1920->personal.CalendarBirthTime = Calendar(1920, Calendar::MAY, 23, 15, 5, 0);
    auto notInCalendar = panchangaChart();
    // The installed calendar is for 1980, so a date in 1990 falls back to the Gregorian form,
    // while the list keeps its regional layout.
    notInCalendar->personal.CalendarBirthTime = Calendar(1990, Calendar::MAY, 23, 15, 5, 0);
    const Case cases[] = {
        // Both dates are those of the astrological day, Monday 17 March.
        {"before sunrise, English", beforeSunrise(), "ENG", "17#&rMonth[3]#1980", "#&rWeekDay[2]#(#&rAstroDay#)",
         "&rAfterSunset"},
        {"before sunrise, regional", beforeSunrise(), "TAM", "&rRegCalendarName#<b>1155</b>#&rRegMonth[3]#<b>17</b>",
         "#&rWeekDay[2]#(#&rAstroDay#)", "&rAfterSunset"},
        {"1925 and before: Gregorian", born1920, "TAM", "23#&rMonth[5]#1920", "&rWeekDay[7]", "&rAfterSunrise"},
        {"a day the calendar lacks", notInCalendar, "tam", "23#&rMonth[5]#1990", "&rWeekDay[7]", "&rAfterSunrise"},
    };
    for (const Case& c : cases) {
        const auto rows = content(c.chart, c.language).PanchangaPredictions();
        ASSERT_EQ(rows.size(), 8u) << c.what;
        // Row 5 is the first introduction list, after four head rows and the rSree row. The size
        // checks stop the test before an index could run past the end.
        const std::vector<std::string> v1 = split(rows[5].Extp, ",");
        ASSERT_EQ(v1.size(), 6u) << c.what;
        EXPECT_EQ(v1[3], c.date) << c.what;
        EXPECT_EQ(v1[4], c.weekday) << c.what;
        // English has the part of the day as the first piece of the second list, the regional
        // layout as the last piece of the first.
        const std::string sun = std::string(c.language) == "ENG" ? split(rows[6].Extp, ",")[0] : v1[5];
        EXPECT_EQ(sun, c.sun) << c.what;
    }
}

TEST_F(PanchangaSections, IntroductionPieces) {
    struct Case {
        const char* what;
        void (*change)(ScriptedChart&);
        int list, piece;  // V1 to V3, piece 0 to 5
        const char* expected;
    };
    // The cases sit on the borders: Sun signs 4 and 9 bound the Dakshinayana half, 10 and 3 the
    // other. The thirds of the ascendant's sign include their lower limit, so 9.99 is still the
    // beginning and 10.0 already the middle.
    const Case cases[] = {
        {"Sun in Cancer", [](ScriptedChart& c) { c.place(2, 4, 10.0); }, 1, 0, "&rDakshinayana"},
        {"Sun in Sagittarius", [](ScriptedChart& c) { c.place(2, 9, 10.0); }, 1, 0, "&rDakshinayana"},
        {"Sun in Gemini", [](ScriptedChart& c) { c.place(2, 3, 10.0); }, 1, 0, "&rUttarayana"},
        {"Sun in Capricorn", [](ScriptedChart& c) { c.place(2, 10, 10.0); }, 1, 0, "&rUttarayana"},
        {"ascendant at 9.99", [](ScriptedChart& c) { c.place(10, 1, 9.99); }, 3, 4, "&rBegining"},
        {"ascendant at 10", [](ScriptedChart& c) { c.place(10, 1, 10.0); }, 3, 4, "&rMiddle"},
        {"ascendant at 20", [](ScriptedChart& c) { c.place(10, 1, 20.0); }, 3, 4, "&rEnding"},
        {"girl", [](ScriptedChart& c) { c.personal.Gender = "F"; }, 3, 5, "&rGirl"},
        // Moon 100, Sun 280: an elongation of 180 is the dark fortnight.
        {"dark fortnight", [](ScriptedChart& c) { c.place(2, 10, 10.0); }, 2, 3, "&rKrishnaPaksha"},
        {"after sunset", [](ScriptedChart& c) { c.nazhikaVinazhika.z = 1; }, 2, 0, "&rAfterSunset"},
    };
    for (const Case& c : cases) {
        // A fresh chart for each case keeps one change from leaking into the next.
        auto chart = panchangaChart();
        c.change(*chart);
        const auto rows = content(chart).PanchangaPredictions();
        ASSERT_EQ(rows.size(), 8u) << c.what;
        const std::vector<std::string> pieces = split(rows[4 + c.list].Extp, ",");
        ASSERT_EQ(pieces.size(), 6u) << c.what;
        EXPECT_EQ(pieces[c.piece], c.expected) << c.what;
    }
}

TEST_F(PanchangaSections, OtherLanguagesHaveNoIntroduction) {
    for (const char* language : {"HIN", "TEL", "KAN", "BEN", "MAR", "ORI"}) {
        // These languages still give eight rows: the four head rows, two placeholders filled with
        // rBlank and two wholly empty rows between them. Code that reads rows by position thus
        // finds the same count as in English.
        test::expectRows(content(panchangaChart(), language).PanchangaPredictions(),
                         kIntroHead + std::vector<test::GoldenRow>{{"[PANJ_OmSriText]", "CM", "rBlank"},
                                                                   {"", "", ""},
                                                                   {"", "", ""},
                                                                   {"[PANJ_PanchangaIntro1Text]", "CM", "rBlank"}},
                         language);
    }
}

}  // namespace
}  // namespace hv
