// The birth-detail, header, report-log and sunrise sections over a scripted chart.
#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/KXUtils.h"
#include "report/ProgramVersion.h"
#include "tests/report/SectionRowsExpect.h"

namespace hv {
namespace {

using testing::ScriptedAstroSource;
using testing::ScriptedChart;

// A man born on Saturday 15 March 1980 at 15:05:07 in Thiruvananthapuram; Aries rises at
// 12.5 degrees, the Moon stands at 10 degrees of Cancer (Pushya, third quarter), the Sun at
// 1 degree of Pisces.
std::shared_ptr<ScriptedChart> birthChart() {
    auto c = test::sampleChart();
    c->place(10, 1, 12.5);
    c->place(1, 4, 10.0);
    c->place(2, 12, 1.0);
    c->tithi = 20;
    c->personal.BirthYear = 1980, c->personal.BirthMonth = 3, c->personal.BirthDay = 15;
    c->personal.BirthHour = 15, c->personal.BirthMinute = 5, c->personal.BirthSecond = 7;
    c->personal.TimeZoneHour = 5, c->personal.TimeZoneMin = 30, c->personal.TimeZoneDir = "E";
    c->personal.LongDegree = 76, c->personal.LongMinute = 5, c->personal.LongDirection = "E";
    c->personal.LatDegree = 8, c->personal.LatMinute = 29, c->personal.LatDirection = "N";
    c->personal.Place = "Thiruvananthapuram";
    c->personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, 15, 5, 7);
    c->settings.Ayanamsa = " 1 ";
    c->settings.AyanamsaInDegrees = 23.85;
    return c;
}

VendralInput birthRequest() {
    VendralInput in = test::sampleRequest();
    in.ParentsName = "Gopal";
    in.AyanamsaName = "Mine";
    return in;
}

class PersonalSections : public test::ReportTest {
protected:
    Vendral content(std::shared_ptr<ScriptedChart> chart, const VendralInput& in = birthRequest()) {
        return Vendral(in, ScriptedAstroSource::factory(std::move(chart)));
    }
};

TEST_F(PersonalSections, PersonalDetailsGoldenRows) {
    test::installRegionalYear1980(box, "KxengCustomCalendar.dat");
    const auto rows = content(birthChart()).PersonalDetails();
    test::expectRows(
        rows,
        test::captions({{"[PERS_Name]", "rName"},
                        {"[PERS_Sex]", "rSex"},
                        {"[PERS_DateofBirth]", "rBirthDate"},
                        {"[PERS_Month]", "rMonth"},
                        {"[PERS_TimeofBirth]", "rBirthTime"},
                        {"[PERS_TimeZone]", "rTimeZone"},
                        {"[PERS_Latitude]", "rLatitude"},
                        {"[PERS_Ayanamsa]", "rAyanamsa"},
                        {"[PERS_Deg]", "rDeg"},
                        {"[PERS_Min]", "rMin"},
                        {"[PERS_Sec]", "rSec"},
                        {"[PERS_BirthStar]", "rBirthStar"},
                        {"[PERS_StarPada]", "rStarPada"},
                        {"[PERS_BirthRasi]", "rBirthRasi"},
                        {"[PERS_RasiLord]", "rRasiLord"},
                        {"[PERS_Lagna]", "rLagna"},
                        {"[PERS_LagnaLord]", "rLagnaLord"},
                        {"[PERS_Thidhi]", "rThidhi"},
                        {"[PERS_PlaceofBirth]", "rPlaceBirth"},
                        {"[PERS_Gender]", "rMale"},
                        {"[PERS_MonthVal]", "rMonth[3]"},
                        {"[PERS_Longitude]", "rLongitude"},
                        {"[PERS_weekday]", "rWeekday[7]"},
                        {"[PERS_TimeZondeDir]", "rEastGreen"},
                        {"[PERS_LatitudeDir]", "rNorth"},
                        {"[PERS_LongitudeDir]", "rEast"},
                        {"[PERS_LagnaValue]", "rZodiac[1]"},
                        {"[PERS_LagnaLordValue]", "rPlanet[5]"},
                        {"[PERS_RasiValue]", "rZodiac[4]"},
                        {"[PERS_RasiLordValue]", "rPlanet[1]"},
                        {"[PERS_AyanamsaVal]", "rAyanamsa[1]"},
                        {"[PERS_StarValue]", "rStar[8]"},
                        {"[PERS_Thidhivalue]", "rThithi[5]"},
                        {"[PERS_Paksha]", "rSuklaPaksha"}}) +
            std::vector<test::GoldenRow>{{"<PERS_DayVal>", "RW", "15"},
                                         {"<PERS_YearVal>", "RW", "1980"},
                                         {"<PERS_TimeVal>", "RW", "03:05:07 PM"},
                                         {"<PERS_TimeZoneVal>", "RW", "05:30"},
                                         {"<PERS_PlaceVal>", "RW", "Thiruvananthapuram"},
                                         {"<PERS_LongVal>", "RW", "76\u00B005'"},
                                         {"<PERS_LatVal>", "RW", "8\u00B029'"},
                                         {"<PERS_ADeg>", "RW", "23"},
                                         {"<PERS_AMin>", "RW", "51"},
                                         {"<PERS_ASec>", "RW", "0"},
                                         {"<PERS_StarPadaVal>", "RW", " 3"},
                                         {"[PERS_RegDateofBirth]", "RC", "rRegionalDate"},
                                         {"<PERS_NameVal>", "RW", "Arun Gopal"},
                                         {"<PERS_RegYearVal>", "RW", "1155"},
                                         {"[PERS_RegMonVal]", "RC", "rRegMonth[3]"},
                                         {"<PERS_RegDayVal>", "RW", "15"},
                                         {"<PERS_TimeCorr>", "RW", "Standard Time"},
                                         {"<PERS_AyanamsaName>", "CM", ""}});
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(PersonalSections, PersonalDetailsCases) {
    struct Case {
        const char* what;
        void (*change)(ScriptedChart&, VendralInput&);
        std::vector<test::GoldenRow> expected;  // the rows of those keys
    };
    const Case cases[] = {
        {"user-defined ayanamsa",
         [](ScriptedChart& c, VendralInput&) { c.settings.Ayanamsa = "4"; },
         {{"[PERS_AyanamsaVal]", "CM", "rAyanamsa[4]"}, {"<PERS_AyanamsaName>", "RW", "User Defined[Mine]"}}},
        {"woman born west and south",
         [](ScriptedChart& c, VendralInput&) {
             c.personal.Gender = "F";
             c.personal.TimeZoneDir = "W", c.personal.LatDirection = "S", c.personal.LongDirection = "W";
         },
         {{"[PERS_Gender]", "RC", "rFemale"},
          {"[PERS_TimeZondeDir]", "RC", "rWestGreen"},
          {"[PERS_LatitudeDir]", "RC", "rSouth"},
          {"[PERS_LongitudeDir]", "RC", "rWest"}}},
        {"any other gender text", [](ScriptedChart& c, VendralInput&) { c.personal.Gender = "m"; },
         {{"[PERS_Gender]", "RC", "rFemale"}}},
        // The hour after midnight and after noon shows as 12 on the 12-hour clock.
        {"after midnight",
         [](ScriptedChart& c, VendralInput&) {
             c.personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, 0, 40, 0);
             c.personal.BirthMinute = 40, c.personal.BirthSecond = 0;
         },
         {{"<PERS_TimeVal>", "RW", "12:40:00 AM"}}},
        {"after noon",
         [](ScriptedChart& c, VendralInput&) {
             c.personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, 12, 30, 9);
             c.personal.BirthMinute = 30, c.personal.BirthSecond = 9;
         },
         {{"<PERS_TimeVal>", "RW", "12:30:09 PM"}}},
        {"before noon",
         [](ScriptedChart& c, VendralInput&) { c.personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, 11, 5, 7); },
         {{"<PERS_TimeVal>", "RW", "11:05:07 AM"}}},
        // 23.51 degrees: 30.6 minutes round to 31, the seconds -24 borrow the minute back.
        {"negative seconds borrow", [](ScriptedChart& c, VendralInput&) { c.settings.AyanamsaInDegrees = 23.51; },
         {{"<PERS_ADeg>", "RW", "23"}, {"<PERS_AMin>", "RW", "30"}, {"<PERS_ASec>", "RW", "36"}}},
        {"new moon", [](ScriptedChart& c, VendralInput&) { c.tithi = 30; }, {{"[PERS_Thidhivalue]", "RC", "rThithi[16]"}}},
        {"first of the dark fortnight", [](ScriptedChart& c, VendralInput&) { c.tithi = 16; },
         {{"[PERS_Thidhivalue]", "RC", "rThithi[1]"}}},
        {"full moon", [](ScriptedChart& c, VendralInput&) { c.tithi = 15; }, {{"[PERS_Thidhivalue]", "RC", "rThithi[15]"}}},
        // Moon 100 degrees, Sun at 280: the elongation is exactly 180.
        {"dark fortnight", [](ScriptedChart& c, VendralInput&) { c.place(2, 10, 10.0); },
         {{"[PERS_Paksha]", "RC", "rKrishnaPaksha"}}},
        {"padded time zone, two-digit minutes of the place",
         [](ScriptedChart& c, VendralInput&) {
             c.personal.TimeZoneHour = 10, c.personal.TimeZoneMin = 0;
             c.personal.LongDegree = 7, c.personal.LongMinute = 50, c.personal.LatDegree = 51, c.personal.LatMinute = 0;
         },
         {{"<PERS_TimeZoneVal>", "RW", "10:00"}, {"<PERS_LongVal>", "RW", "7\u00B050'"}, {"<PERS_LatVal>", "RW", "51\u00B000'"}}},
        {"time correction", [](ScriptedChart&, VendralInput& in) { in.TimeCorrection = 3; },
         {{"<PERS_TimeCorr>", "RW", "War Time"}}},
        // Without a calendar the regional rows comment their template lines out.
        {"no regional date", [](ScriptedChart&, VendralInput& in) { in.CalendarMethod = 2; },
         {{"[PERS_RegDateofBirth]", "RW", "#cmt"},
          {"<PERS_RegYearVal>", "RW", "#cmt"},
          {"[PERS_RegMonVal]", "RW", "#cmt"},
          {"<PERS_RegDayVal>", "RW", "#cmt"}}},
    };
    test::installRegionalYear1980(box, "KxengCustomCalendar.dat");
    for (const Case& c : cases) {
        auto chart = birthChart();
        VendralInput in = birthRequest();
        c.change(*chart, in);
        const auto rows = content(chart, in).PersonalDetails();
        ASSERT_EQ(rows.size(), 52u) << c.what;
        for (const test::GoldenRow& g : c.expected) {
            const VendralOutput r = test::rowOf(rows, g.key);
            EXPECT_EQ(r.Type + " " + r.Value, g.type + " " + g.value) << c.what << " " << g.key;
        }
    }
    // The missing calendar of method 2 was reported once.
    EXPECT_EQ(messages->criticals(), (std::vector<std::string>{box.user() + "CALENDARS/KxengMethod2Calendar.dat not found!"}));
}

TEST_F(PersonalSections, ValuesOutsideTheTablesEndTheSection) {
    VendralInput in = birthRequest();
    in.TimeCorrection = 4;
    EXPECT_THROW(content(birthChart(), in).PersonalDetails(), IndexError);
    EXPECT_THROW(content(birthChart(), in).sunRiseDetails(), IndexError);

    in = birthRequest();
    in.ChartStyle = 6;
    EXPECT_THROW(content(birthChart(), in).PrepareHeader(), IndexError);
    in = birthRequest();
    in.ReportLanguage = "GUJ";
    EXPECT_THROW(content(birthChart(), in).PrepareHeader(), IndexError);
}

// Jupiter retrograde in its exaltation, Saturn in its fall, Mercury debilitated and combust; the
// nodes and Gulika carry no marks even where a sign exalts them.
std::shared_ptr<ScriptedChart> markedChart() {
    auto c = birthChart();
    c->place(3, 12, 5.25);
    c->place(6, 4, 20.5);
    c->bodies[6].retrograde = true;
    c->place(7, 1, 15.0);
    c->place(8, 3, 3.5);
    c->bodies[8].retrograde = true;
    c->place(9, 9, 3.5);
    c->bodies[9].retrograde = true;
    c->place(11, 9, 29.5);
    return c;
}

std::vector<test::GoldenRow> reportLogRows(const std::string& version, const std::string& time) {
    return {{"<RPLG_ReportType>", "RW", "Horavel Lite"},
            {"<RPLG_TimeCorr>", "RW", "0"},
            {"<RPLG_ProdcutName>", "RW", "Horavel12.5"},
            {"<RPLG_ProdcutVersion>", "RW", version},
            {"<RPLG_ProdcutEdition>", "RW", "Standard"},
            {"<RPLG_Name>", "RW", "Arun"},
            {"<RPLG_Gender>", "RW", "M"},
            {"<RPLG_ParentName>", "RW", "Gopal"},
            {"<RPLG_BirthPlace>", "RW", "Thiruvananthapuram"},
            {"<RPLG_BirthLong>", "RW", "76:57 E"},
            {"<RPLG_BirthLat>", "RW", "8:29 N"},
            {"<RPLG_BirthTime>", "RW", time},
            {"<RPLG_BirthMerd>", "RW", "March"},
            {"<RPLG_BirthDay>", "RW", "15"},
            {"<RPLG_BirthMonth>", "RW", "March"},
            {"<RPLG_BirthYear>", "RW", "1980"},
            {"<RPLG_TimeZone>", "RW", "5:30 E"},
            {"<RPLG_ControlCode>", "RW", "RESERVED"}};
}

TEST_F(PersonalSections, HeaderGoldenRowsCarryTheReportLog) {
    const auto rows = content(markedChart()).PrepareHeader();
    test::expectRows(rows,
                     std::vector<test::GoldenRow>{{"[HEDR_ChartStyle]", "RW", "csSouthIndian"},
                                                  {"<HEDR_FontName>", "RW", "Times New Roman"},
                                                  {"<HEDR_FontSize>", "RW", "11"},
                                                  {"<HEDR_FontStyleBold>", "RW", "B"},
                                                  {"<HEDR_ChartFontSize>", "RW", "10"},
                                                  {"<HEDR_MoonLong>", "RW", "10:0:0"},
                                                  {"[HEDR_MoonShort]", "RC", "rPlanetShort[1]"},
                                                  {"[HEDR_Upagraha1Short]", "RC", "rShortUpagraha[1]"},
                                                  {"<HEDR_SunLong>", "RW", "1:0:0"},
                                                  {"[HEDR_SunShort]", "RC", "rPlanetShort[2]"},
                                                  {"[HEDR_Upagraha2Short]", "RC", "rShortUpagraha[2]"},
                                                  {"<HEDR_MercuryLong>", "RW", "5:15:0(;"},
                                                  {"[HEDR_MercuryShort]", "RC", "rPlanetShort[3]"},
                                                  {"[HEDR_Upagraha3Short]", "RC", "rShortUpagraha[3]"},
                                                  {"<HEDR_VenusLong>", "RW", "15:0:0"},
                                                  {"[HEDR_VenusShort]", "RC", "rPlanetShort[4]"},
                                                  {"[HEDR_Upagraha4Short]", "RC", "rShortUpagraha[4]"},
                                                  {"<HEDR_MarsLong>", "RW", "15:0:0"},
                                                  {"[HEDR_MarsShort]", "RC", "rPlanetShort[5]"},
                                                  {"[HEDR_Upagraha5Short]", "RC", "rShortUpagraha[5]"},
                                                  {"<HEDR_JupiterLong>", "RW", "20:30:0?)"},
                                                  {"[HEDR_JupiterShort]", "RC", "rPlanetShort[6]"},
                                                  {"[HEDR_Upagraha6Short]", "RC", "rShortUpagraha[6]"},
                                                  {"<HEDR_SaturnLong>", "RW", "15:0:0("},
                                                  {"[HEDR_SaturnShort]", "RC", "rPlanetShort[7]"},
                                                  {"[HEDR_Upagraha7Short]", "RC", "rShortUpagraha[7]"},
                                                  {"<HEDR_RahuLong>", "RW", "3:30:0"},
                                                  {"[HEDR_RahuShort]", "RC", "rPlanetShort[8]"},
                                                  {"[HEDR_Upagraha8Short]", "RC", "rShortUpagraha[8]"},
                                                  {"<HEDR_KetuLong>", "RW", "3:30:0"},
                                                  {"[HEDR_KetuShort]", "RC", "rPlanetShort[9]"},
                                                  {"[HEDR_Upagraha9Short]", "RC", "rShortUpagraha[9]"},
                                                  {"<HEDR_LagnamLong>", "RW", "12:30:0"},
                                                  {"[HEDR_LagnamShort]", "RC", "rPlanetShort[10]"},
                                                  {"[HEDR_Upagraha10Short]", "RC", "rShortUpagraha[10]"},
                                                  {"<HEDR_GulikanLong>", "RW", "29:30:0"},
                                                  {"[HEDR_GulikanShort]", "RC", "rPlanetShort[11]"}} +
                         reportLogRows("1.1.1.0", "3:5 "));
}

TEST_F(PersonalSections, HeaderFollowsLanguageAndChartStyle) {
    struct Case {
        const char* language;
        int style;
        const char *drawing, *font, *size, *bold, *chartSize;
    };
    const Case cases[] = {
        {"ENG", 0, " ", "Times New Roman", "11", "B", "10"},  {"mal", 1, "csSouthIndian", "KX-Font-Mal1", "12", "B", "12"},
        {"TAM", 2, "csSouthIndian", "KX-Font-Tam1", "12", "B", "12"}, {"HIN", 3, "csNorthAntique", "KX-Font-Hin1", "15", "B", "12"},
        {"TEL", 4, "csEastIndian", "KX-Web-Tel1", "16", "B", "16"},  {"KAN", 5, "csSriLankan", "KX-Font-KanW", "14", "B", "14"},
        {"MAR", 1, "csSouthIndian", "KX-Web-Hin1", "14", "B", "12"}, {"BEN", 1, "csSouthIndian", "KX-Font-Ben1", "16", "N", "16"},
        {"ORI", 1, "csSouthIndian", "KX-Font-Ori1", "14", "B", "12"},
        // The bold flag compares the language exactly.
        {"ben", 1, "csSouthIndian", "KX-Font-Ben1", "16", "B", "16"},
    };
    for (const Case& c : cases) {
        VendralInput in = birthRequest();
        in.ReportLanguage = c.language;
        in.ChartStyle = c.style;
        const auto rows = content(birthChart(), in).PrepareHeader();
        test::expectRows({rows.begin(), rows.begin() + 5},
                         {{"[HEDR_ChartStyle]", "RW", c.drawing},
                          {"<HEDR_FontName>", "RW", c.font},
                          {"<HEDR_FontSize>", "RW", c.size},
                          {"<HEDR_FontStyleBold>", "RW", c.bold},
                          {"<HEDR_ChartFontSize>", "RW", c.chartSize}},
                         c.language);
    }
}

TEST_F(PersonalSections, ReportLogAndTheProgramVersion) {
    Vendral v = content(birthChart());
    test::expectRows(v.ReportLog(), reportLogRows("1.1.1.0", "3:5 "), "no version.info");

    struct Case {
        const char* firstLine;
        const char* version;
    };
    // A first line too short to read (empty file included) reads as the version of no file.
    for (const Case& c : {Case{"1110", "1.1.1.0"}, Case{"12345", "1.2.3.45"}, Case{"123", "1.2.3."},
                          Case{"12", "1.1.1.0"}, Case{"", "1.1.1.0"}}) {
        box.write("user/version.info", std::string(c.firstLine) + "\r\nsecond\r\n");
        EXPECT_EQ(ProgramVersion::getIntVersion(), c.version);
        EXPECT_EQ(test::rowOf(v.ReportLog(), "<RPLG_ProdcutVersion>").Value, c.version);
    }
    // The 12-hour clock shows 12 for the hour after midnight and after noon.
    box.write("user/version.info", "1110");
    for (int hour : {0, 12}) {
        auto chart = birthChart();
        chart->personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, hour, 7, 0);
        EXPECT_EQ(test::rowOf(content(chart).ReportLog(), "<RPLG_BirthTime>").Value, "12:7 ") << hour;
    }
}

// Sunrise 06:31, sunset 18:37, a day of 12 hours 5 minutes (30 nazhikas 12.5 vinazhikas, the half
// going to the even 12), local mean time 24 minutes behind.
std::shared_ptr<ScriptedChart> dayChart() {
    auto c = birthChart();
    c->astroDay = 7;
    c->sunRise = Calendar(1980, Calendar::MARCH, 15, 6, 31, 0);
    c->sunSet = Calendar(1980, Calendar::MARCH, 15, 18, 37, 0);
    c->dayDuration.h = 12, c->dayDuration.m = 5;
    c->lmtHours = -0.4;
    c->kalidinaSankhya = 1851234;
    return c;
}

TEST_F(PersonalSections, SunriseGoldenRows) {
    test::installRegionalYear1980(box, "KxengCustomCalendar.dat");
    test::expectRows(content(dayChart()).sunRiseDetails(),
                     test::captions({{"[SUNR_Sunrise]", "rSunRise"},
                                     {"[SUNR_Sunset]", "rSunSet"},
                                     {"[SUNR_Dinamana]", "rDinamana"},
                                     {"[SUNR_Nazhika]", "rGhati"},
                                     {"[SUNR_Vinazhika]", "rVinazhika"},
                                     {"[SUNR_LocalMeanTime]", "rLMT"},
                                     {"[SUNR_AstrologicalDayofBirth]", "rAstroDay"},
                                     {"[SUNR_DayofWeek]", "rWeekDay[7]"},
                                     {"[SUNR_DasaSystem]", "rDasaSystem"},
                                     {"[SUNR_KalidinaSankhya]", "rKalidina"},
                                     {"[SUNR_Years]", "rYear"},
                                     {"[SUNR_Days]", "rDay"}}) +
                         std::vector<test::GoldenRow>{{"<SUNR_sunRiseVal>", "RW", "06:31 AM"},
                                                      {"<SUNR_sunSetVal>", "RW", "06:37 PM"},
                                                      {"<SUNR_Hour>", "RW", "12"},
                                                      {"<SUNR_Minute>", "RW", "5"},
                                                      {"<SUNR_NazhikaVal>", "RW", "30"},
                                                      {"<SUNR_VinazhikaVal>", "RW", "12"},
                                                      {"<SUNR_LMTVal>", "RW", "- 24 Min."},
                                                      {"<SUNR_KalidinaVal>", "RW", "1851234"},
                                                      {"<SUNR_DasaYearVal>", "RW", "365.25"},
                                                      {"[SUNR_DasaValue]", "RC", "rVimshottari"},
                                                      {"<SUNR_RegYearVal>", "RW", "1155"},
                                                      {"[SUNR_RegMonVal]", "RC", "rRegMonth[3]"},
                                                      {"<SUNR_RegDayVal>", "RW", " 15"},
                                                      {"<SUNR_TimeCorr>", "RW", "Standard Time"}});
}

TEST_F(PersonalSections, SunriseCases) {
    test::installRegionalYear1980(box, "KxengCustomCalendar.dat");
    struct Case {
        const char* what;
        void (*change)(ScriptedChart&, VendralInput&);
        std::vector<test::GoldenRow> expected;
    };
    const Case cases[] = {
        // A birth before sunrise takes the regional date of the day before; the birth details
        // keep the calendar day.
        {"before sunrise",
         [](ScriptedChart& c, VendralInput&) {
             c.personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, 0, 40, 0);
             c.sunRise = Calendar(1980, Calendar::MARCH, 15, 6, 10, 0);
         },
         {{"<SUNR_RegDayVal>", "RW", " 14"}}},
        {"no regional date", [](ScriptedChart&, VendralInput& in) { in.CalendarMethod = 3; },
         {{"<SUNR_RegYearVal>", "RW", ""}, {"[SUNR_RegMonVal]", "CM", "rBlank"}, {"<SUNR_RegDayVal>", "RW", ""}}},
        // Sunrise and sunset in the hour after midnight and after noon show 12.
        {"twelve o'clock",
         [](ScriptedChart& c, VendralInput&) {
             c.sunRise = Calendar(1980, Calendar::MARCH, 15, 0, 5, 0);
             c.sunSet = Calendar(1980, Calendar::MARCH, 15, 12, 30, 0);
         },
         {{"<SUNR_sunRiseVal>", "RW", "12:05 AM"}, {"<SUNR_sunSetVal>", "RW", "12:30 PM"}}},
        // 13:13 is 793 minutes: 33 nazhikas and 1 minute, 2.5 vinazhikas rounded to the even 2;
        // 12:13 leaves 13 minutes, 32.5 vinazhikas to 32; 12:15 leaves 15, 37.5 to 38.
        {"vinazhika halves to even", [](ScriptedChart& c, VendralInput&) { c.dayDuration.h = 13, c.dayDuration.m = 13; },
         {{"<SUNR_NazhikaVal>", "RW", "33"}, {"<SUNR_VinazhikaVal>", "RW", "2"}}},
        {"32.5 vinazhikas", [](ScriptedChart& c, VendralInput&) { c.dayDuration.h = 12, c.dayDuration.m = 13; },
         {{"<SUNR_NazhikaVal>", "RW", "30"}, {"<SUNR_VinazhikaVal>", "RW", "32"}}},
        {"37.5 vinazhikas", [](ScriptedChart& c, VendralInput&) { c.dayDuration.h = 12, c.dayDuration.m = 15; },
         {{"<SUNR_NazhikaVal>", "RW", "30"}, {"<SUNR_VinazhikaVal>", "RW", "38"}}},
        {"dasa year of 360 days", [](ScriptedChart&, VendralInput& in) { in.DasaBaseYear = 360; },
         {{"<SUNR_DasaYearVal>", "RW", "360.0"}}},
        {"local mean time ahead", [](ScriptedChart& c, VendralInput&) { c.lmtHours = 1.25; },
         {{"<SUNR_LMTVal>", "RW", "+ 1 Hrs. 15 Min."}}},
        {"time correction", [](ScriptedChart&, VendralInput& in) { in.TimeCorrection = 1; },
         {{"<SUNR_TimeCorr>", "RW", "Summer Time"}}},
    };
    for (const Case& c : cases) {
        auto chart = dayChart();
        VendralInput in = birthRequest();
        c.change(*chart, in);
        Vendral v = content(chart, in);
        const auto rows = v.sunRiseDetails();
        ASSERT_EQ(rows.size(), 26u) << c.what;
        for (const test::GoldenRow& g : c.expected) {
            const VendralOutput r = test::rowOf(rows, g.key);
            EXPECT_EQ(r.Type + "|" + r.Value, g.type + "|" + g.value) << c.what << " " << g.key;
        }
        if (std::string(c.what) == "before sunrise") {
            EXPECT_EQ(test::rowOf(v.PersonalDetails(), "<PERS_RegDayVal>").Value, "15");
        }
    }
}

}  // namespace
}  // namespace hv
