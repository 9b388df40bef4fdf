// The chart and position sections over a scripted chart, and what they hand the chart drawings.
#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/KXUtils.h"
#include "foundation/kxConstants.h"
#include "report/LiteTemptSentences.h"
#include "tests/report/SectionRowsExpect.h"

namespace hv {
namespace {

using testing::ScriptedAstroSource;
using testing::ScriptedChart;

// Each call builds a fresh Vendral over the given chart. The pointer is shared, so a test may
// change the chart and call this again to see the new rows. The ayanamsa name set here is the one
// that comes back as UserDefined[Mine] in the longitude rows.
Vendral content(std::shared_ptr<ScriptedChart> chart, int style = 1) {
    VendralInput in = test::sampleRequest();
    in.ChartStyle = style;
    in.AyanamsaName = "Mine";
    return Vendral(in, ScriptedAstroSource::factory(std::move(chart)));
}

// Every body in a sign of its own: Leo rises; the Moon in Cancer, the Sun in Pisces, Mercury in
// Aquarius, Venus in Aries, Mars in Scorpio, Jupiter in Gemini, Saturn in Virgo, Rahu in Taurus,
// Ketu in Scorpio, Gulika in Capricorn.
std::shared_ptr<ScriptedChart> positionChart() {
    // The index is the body number and slot 0 is only filler, so the loop starts at 1. Each body
    // stands 2.0 * b degrees into its sign: the Lagna, body 10, is at 20 degrees of Leo, and
    // Jupiter, body 6, at 12 degrees of Gemini. The star lord and header tests rest on these
    // degrees.
    auto c = test::sampleChart();
    const int signs[12] = {0, 4, 12, 11, 1, 8, 3, 6, 2, 8, 5, 10};
    for (int b = 1; b <= 11; ++b) c->place(b, signs[b], 2.0 * b);
    c->star = 8;
    c->dasaLordAtBirth = 7;
    // The fractions are there on purpose. The dasa balance rows expect 12, 3 and 21, so the
    // section must cut each part down to a whole number; rounding would give 13 and 4 for the
    // first two.
    c->dasaBalance = XYZ(12.9, 3.7, 21.2);
    c->personal.BirthYear = 1980, c->personal.BirthMonth = 3, c->personal.BirthDay = 15;
    c->personal.BirthHour = 15;
    // The hour is held twice, in BirthHour and in this calendar, and the two must agree. 15:05:07
    // is the moment the chart centre prints as 03:05:07 PM.
    c->personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, 15, 5, 7);
    c->personal.LongDegree = 76, c->personal.LongMinute = 57, c->personal.LongDirection = "E";
    c->personal.LatDegree = 8, c->personal.LatMinute = 9, c->personal.LatDirection = "N";
    c->settings.Ayanamsa = "1";
    // The minutes come from 0.8547 * 60 = 51.282 and the seconds from 0.282 * 60 = 16.92. The
    // expected 16 shows that the last part is cut, not rounded to 17.
    c->settings.AyanamsaInDegrees = 23.8547;
    return c;
}

TEST(ChartSections, NirayanaGoldenRows) {
    // The head, captions and tail are kept apart because both halves of the test share them. Only
    // the ayanamsa rows between them, and the last field of the third head row, depend on the
    // chosen ayanamsa.
    const std::vector<test::GoldenRow> head{{"[NLNG_NirayanaLongitude]", "RC", "rNirayanHeader"},
                                            {"[NLNG_NirayanaDesc]", "RC", "rNirayanExpl"},
                                            {"[NLNG_AyanamsaCalc]", "ME", "rNirayanAyan", "", "&rAyanamsa[1]"}};
    const std::vector<test::GoldenRow> captions = test::captions({{"[NLNG_Deg]", "rDeg"},
                                                                  {"[NLNG_Min]", "rMin"},
                                                                  {"[NLNG_Sec]", "rSec"},
                                                                  {"[NLNG_Planet]", "rPlanet"},
                                                                  {"[NLNG_Longitude]", "rLongitude"},
                                                                  {"[NLNG_Rasi]", "rRasi"},
                                                                  {"[NLNG_LongInRasi]", "rLongInRasi"},
                                                                  {"[NLNG_Star]", "rStar"},
                                                                  {"[NLNG_Pada]", "rPada"},
                                                                  {"[NLNG_DegMinSec]", "rDegMinSec"}});
    // 23.8547 degrees are 23 degrees 51 minutes 16 seconds.
    const std::vector<test::GoldenRow> tail{{"<AyanamsaDeg>", "RW", "23"},
                                            {"<AyanamsaMin>", "RW", "51"},
                                            {"<AyanamsaSec>", "RW", "16"},
                                            {"[NLNG_TEMPTATION]", "RW", LiteTemptSentences::NirayanaTempt("ENG")}};
    // With a built-in ayanamsa the type row is a live resource row and the name row is marked CM,
    // the type that the rasi chart also gives to texts it leaves out. The name is still filled in
    // on the CM row, so its value must match too.
    test::expectRows(content(positionChart()).NirayanaLongitudes(),
                     head + captions +
                         std::vector<test::GoldenRow>{{"<AyanamsaType>", "RC", "rAyanamsa[1]"},
                                                      {"<AyanamsaName>", "CM", "UserDefined[Mine]"}} +
                         tail);

    // The user-defined ayanamsa shows its name in place of the resource name.
    auto chart = positionChart();
    // The leading blank is part of the case: the setting must still resolve to rAyanamsa[4], so
    // the section has to ignore the blank when it reads the number.
    chart->settings.Ayanamsa = " 4";
    // The types swap compared with the built-in case: now the type row is CM and the name row is
    // RW. Exactly one of the two is live in each case, while both keep their values. Head rows 0
    // and 1 are reused because they do not depend on the setting.
    test::expectRows(content(chart).NirayanaLongitudes(),
                     std::vector<test::GoldenRow>{head[0], head[1], {"[NLNG_AyanamsaCalc]", "ME", "rNirayanAyan", "", "&rAyanamsa[4]"}} +
                         captions +
                         std::vector<test::GoldenRow>{{"<AyanamsaType>", "CM", "rAyanamsa[4]"},
                                                      {"<AyanamsaName>", "RW", "UserDefined[Mine]"}} +
                         tail,
                     "user-defined");
}

TEST(ChartSections, SayanaGoldenRows) {
    auto chart = positionChart();
    // Slots 1 to 7 and 10 follow the body numbers, 12 to 14 hold Uranus, Neptune and Pluto, and
    // the Node row prints slot 8. Slots 26 to 28 hold the daily motions of the three outer
    // planets, chosen as one negative, one zero and one positive value to test the retrograde rule
    // on both sides of zero.
    const std::pair<int, double> slots[] = {{10, 36.5},   {1, 123.75}, {2, 275.0},  {3, 280.25}, {4, 300.5},  {5, 10.0},
                                            {6, 200.0},   {7, 45.0},   {12, 60.5},  {13, 270.25}, {14, 210.75}, {8, 150.5},
                                            {26, -0.02}, {27, 0.0},   {28, 0.01}};
    for (auto [slot, value] : slots) chart->sayana[slot] = value;
    // Mercury and the Node get their retrograde mark from the flag on the body, whereas Uranus,
    // Neptune and Pluto get it from the sign of their motion slot. A change to one route does not
    // cover the other.
    chart->bodies[3].retrograde = true;
    chart->bodies[8].retrograde = true;
    // Longitudes print as degrees:minutes:seconds without padding, over the full circle and not
    // within a sign: 123.75 gives 123:45:0 and 275.0 gives 275:0:0. The zodiac row follows the
    // Sun: 275 / 30 is 9 whole signs, so the Sun is in sign 10.
    test::expectRows(
        content(chart).SayanaLongitudes(),
        test::captions({{"[SLNG_SayanaLongitude]", "rSayanaHeader"},
                        {"[SLNG_SayanaDesc]", "rSayanaExpl"},
                        {"[SLNG_ZodiacDesc]", "rZodiacAsPer"},
                        {"[SLNG_Planet]", "rPlanet"},
                        {"[SLNG_Longitude]", "rLongitude"},
                        {"[SLNG_DegMinSec]", "rDegMinSec"},
                        {"[SLNG_Lagnam]", "rPlanet[10]"},
                        {"[SLNG_Moon]", "rPlanet[1]"},
                        {"[SLNG_Sun]", "rPlanet[2]"},
                        {"[SLNG_Mercury]", "rPlanet[3]"},
                        {"[SLNG_Venus]", "rPlanet[4]"},
                        {"[SLNG_Mars]", "rPlanet[5]"},
                        {"[SLNG_Jupiter]", "rPlanet[6]"},
                        {"[SLNG_Saturn]", "rPlanet[7]"},
                        {"[SLNG_Uranus]", "rPlanet[12]"},
                        {"[SLNG_Neptune]", "rPlanet[13]"},
                        {"[SLNG_Pluto]", "rPlanet[14]"},
                        {"[SLNG_Node]", "rPlanet[15]"},
                        {"[SLNG_NirayanaDesc]", "rNirayanTrail"},
                        {"<ZodiacValue>", "rSunSign[10]"}}) +
            std::vector<test::GoldenRow>{{"<LagVal>", "RW", "36:30:0"},   {"<MoonVal>", "RW", "123:45:0"},
                                         {"<SunVal>", "RW", "275:0:0"},   {"<MerVal>", "RW", "280:15:0"},
                                         {"<VenVal>", "RW", "300:30:0"},  {"<MarVal>", "RW", "10:0:0"},
                                         {"<JupVal>", "RW", "200:0:0"},   {"<SatVal>", "RW", "45:0:0"},
                                         {"<UraVal>", "RW", "60:30:0"},   {"<NepVal>", "RW", "270:15:0"},
                                         {"<PluVal>", "RW", "210:45:0"},  {"<NodVal>", "RW", "150:30:0"}} +
            test::captions({{"[SLNG_LagRetro]", "rBlank"},
                            {"[SLNG_MoonRetro]", "rBlank"},
                            {"[SLNG_SunRetro]", "rBlank"},
                            {"[SLNG_MerRetro]", "rRetro"},
                            {"[SLNG_VenRetro]", "rBlank"},
                            {"[SLNG_MarRetro]", "rBlank"},
                            {"[SLNG_JupRetro]", "rBlank"},
                            {"[SLNG_SatRetro]", "rBlank"},
                            // Only a strictly negative motion is retrograde.
                            {"[SLNG_UraRetro]", "rRetro"},
                            {"[SLNG_NepRetro]", "rBlank"},
                            {"[SLNG_PluRetro]", "rBlank"},
                            {"[SLNG_NodRetro]", "rRetro"}}));

    // These are the edges of the sign count, which is the whole part of longitude / 30, plus 1.
    // 29.999 must stay in sign 1, 30.0 must already be sign 2, and 359.99 must be sign 12 and not
    // run on to 13.
    for (auto [sun, sign] : {std::pair{0.0, 1}, {29.999, 1}, {30.0, 2}, {359.99, 12}}) {
        chart->sayana[2] = sun;
        // Row 19 is the zodiac value: it follows the 19 caption rows numbered 0 to 18. A row added
        // before it in the section moves this index.
        EXPECT_EQ(content(chart).SayanaLongitudes()[19].Value, "rSunSign[" + std::to_string(sign) + "]") << sun;
    }
}

// These signs repeat the table in positionChart as text, in body order from the Moon to Gulika. If
// a body is moved there, this list, the Sudarshana signs and the filled rasi element below must
// change with it.
const std::vector<test::GoldenRow> kRasiSigns{{"<RCNC_moonrasi>", "RW", "4"},     {"<RCNC_sunrasi>", "RW", "12"},
                                              {"<RCNC_mercuryrasi>", "RW", "11"}, {"<RCNC_venusrasi>", "RW", "1"},
                                              {"<RCNC_marsrasi>", "RW", "8"},     {"<RCNC_jupiterrasi>", "RW", "3"},
                                              {"<RCNC_saturnrasi>", "RW", "6"},   {"<RCNC_rahurasi>", "RW", "2"},
                                              {"<RCNC_keturasi>", "RW", "8"},     {"<RCNC_lagnarasi>", "RW", "5"},
                                              {"<RCNC_gulikarasi>", "RW", "10"}};

// An empty type lets each row keep its natural type, RC for a resource key and RW for a ready
// value. A type that is not empty replaces the type of all ten rows but leaves their values alone,
// so the section must compute the texts even for styles that do not show them.
std::vector<test::GoldenRow> rasiCentre(const std::string& type) {
    return {{"[RCNC_Star]", type.empty() ? "RC" : type, "rStar[8]"},
            {"<RCNC_DateVal>", type.empty() ? "RW" : type, "15"},
            {"[RCNC_Month]", type.empty() ? "RC" : type, "rMonth[3]"},
            {"<RCNC_YearVal>", type.empty() ? "RW" : type, "1980"},
            {"<RCNC_TimeVal>", type.empty() ? "RW" : type, "03:05:07 PM"},
            {"[RCNC_RasiCaption]", type.empty() ? "RC" : type, "rRasi"},
            {"[RCNC_LongitudeCaption]", type.empty() ? "RC" : type, "rLongitude"},
            {"<RCNC_LongitudeVal>", type.empty() ? "RW" : type, "76\u00B057'"},
            {"[RCNC_LatitudeCaption]", type.empty() ? "RC" : type, "rLatitude"},
            {"<RCNC_LatitudeVal>", type.empty() ? "RW" : type, "8\u00B009'"}};
}

// The planet is number 7 because positionChart sets dasaLordAtBirth to 7. The title is passed in
// since it is the one row of this block that depends on the chart style.
std::vector<test::GoldenRow> dasaBalance(const std::string& title) {
    return {{"[RCNC_DasaBalBirthCaption]", "RC", "rDasaBalBirth"},
            {"[RCNC_DasaPanet]", "RC", "rPlanet[7]"},
            {"<RCNC_Dasayears>", "RW", "12"},
            {"[RCNC_YearsCaption]", "RC", "rYear"},
            {"<RCNC_Dasamonths>", "RW", "3"},
            {"[RCNC_MonthsCaption]", "RC", "rMonth"},
            {"<RCNC_Dasadays>", "RW", "21"},
            {"[RCNC_DaysCaption]", "RC", "rDay"},
            {"[RCNC_RasiTitleCaption]", "RC", title}};
}

// The sides of the place, in words of the report language.
std::vector<test::GoldenRow> rasiSides(const std::string& type) {
    // These two rows come last in the section, after 10 centre rows, 11 sign rows and 9 dasa
    // balance rows. They therefore sit at indexes 30 and 31, which the time and place test below
    // uses directly.
    return {{"[RCNC_LongitudeDir]", type.empty() ? "RC" : type, "rEast"},
            {"[RCNC_LatitudeDir]", type.empty() ? "RC" : type, "rNorth"}};
}

TEST(ChartSections, RasiChartGoldenRows) {
    // Kerala and South Indian squares print the centre texts; the other styles leave them out.
    for (int style : {1, 2})
        test::expectRows(content(positionChart(), style).RasiNavamsaCharts(),
                         rasiCentre("") + kRasiSigns + dasaBalance("rBlank") + rasiSides(""), "style " + std::to_string(style));
    // Besides marking the centre texts CM, these styles put the rRasi title in the title row,
    // where the first two styles leave it blank. The signs and the dasa balance are the same for
    // all five styles.
    for (int style : {3, 4, 5})
        test::expectRows(content(positionChart(), style).RasiNavamsaCharts(),
                         rasiCentre("CM") + kRasiSigns + dasaBalance("rRasi") + rasiSides("CM"), "style " + std::to_string(style));
}

TEST(ChartSections, RasiCentreTimeAndPlace) {
    struct Case {
        int hour, minute;
        const char* time;
    };
    // The clock shows 12 for the hour after noon and after midnight.
    for (const Case& c : {Case{12, 5, "12:05:00 PM"}, Case{11, 59, "11:59:00 AM"}, Case{0, 30, "12:30:00 AM"},
                          Case{23, 1, "11:01:00 PM"}}) {
        auto chart = positionChart();
        // Both copies of the hour are changed together, so that the case holds whichever of them
        // the section reads. Hour 0 must print as 12 AM and hour 23 as 11 PM, with two digits for
        // minutes and seconds.
        chart->personal.BirthHour = c.hour;
        chart->personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, c.hour, c.minute, 0);
        EXPECT_EQ(content(chart).RasiNavamsaCharts()[4].Value, c.time);
    }
    auto chart = positionChart();
    // Single-digit minutes keep their zero (13 degrees 5 minutes never reads as 13.5); the side is
    // a word, not a sign.
    chart->personal.LongDirection = "W";
    chart->personal.LatDirection = "S";
    // Zero degrees and zero minutes test the padding rule at its lowest value: the degrees are not
    // padded and give a single 0, while the minutes always take two digits and give 00.
    chart->personal.LongDegree = 0, chart->personal.LongMinute = 0;
    chart->personal.LatDegree = 13, chart->personal.LatMinute = 5;
    // Rows 7 and 9 are the longitude and latitude values of the centre block, and rows 30 and 31
    // are the two side words at the end. The indexes depend on the row order fixed by the golden
    // rows above.
    const auto rows = content(chart).RasiNavamsaCharts();
    EXPECT_EQ(rows[7].Value, "0\u00B000'");
    EXPECT_EQ(rows[9].Value, "13\u00B005'");
    EXPECT_EQ(rows[30].Value, "rWest");
    EXPECT_EQ(rows[31].Value, "rSouth");
}

TEST(ChartSections, BhavaChartGoldenRows) {
    auto chart = positionChart();
    // Venus in the ninth sign from Leo stands in the tenth bhava; Saturn in the twelfth.
    chart->bhava[4] = 10;
    chart->bhava[7] = 12;
    // The sign shown is that of the bhava, counted from the Lagna with the Lagna's own sign as 1.
    // From Leo, sign 5, bhava 10 gives 5 + 10 - 1 = 14, less 12, so Venus shows 2 although it
    // stands in sign 1. Saturn gives 5 + 12 - 1 = 16, less 12, so 4 in place of 6.
    const std::vector<test::GoldenRow> signs{
        {"<BHVC_MoonVal>", "RW", "4"},   {"<BHVC_SunVal>", "RW", "12"},    {"<BHVC_MercuryVal>", "RW", "11"},
        {"<BHVC_VenusVal>", "RW", "2"},  {"<BHVC_MarsVal>", "RW", "8"},    {"<BHVC_JupiterVal>", "RW", "3"},
        {"<BHVC_SaturnVal>", "RW", "4"}, {"<BHVC_RahuVal>", "RW", "2"},    {"<BHVC_KetuVal>", "RW", "8"},
        {"<BHVC_LagnamVal>", "RW", "5"}, {"<BHVC_GulikanVal>", "RW", "10"}};
    // The section has two places for the chart name and uses one at a time. Style 2 names the
    // chart in the first row and leaves the last one blank; style 3 does the reverse. The signs
    // between them do not change.
    test::expectRows(content(chart, 2).BhavaChart(),
                     std::vector<test::GoldenRow>{{"[BHVC_BhavaChartCaption]", "RC", "rBhavaChart"}} + signs +
                         std::vector<test::GoldenRow>{{"[BHVC_BhavaChartTitleCaption]", "RC", "rBlank"}});
    test::expectRows(content(chart, 3).BhavaChart(),
                     std::vector<test::GoldenRow>{{"[BHVC_BhavaChartCaption]", "RC", "rBlank"}} + signs +
                         std::vector<test::GoldenRow>{{"[BHVC_BhavaChartTitleCaption]", "RC", "rBhavaChart"}});

    // The ends of the sign count: bhava 12 from Pisces is Aquarius, bhava 1 from Aries is Aries.
    auto pisces = test::sampleChart();
    // 12 + 12 - 1 = 23, less 12, is 11. Row 1 is the Moon, since row 0 is the caption.
    pisces->place(10, 12);
    pisces->bhava[1] = 12;
    EXPECT_EQ(content(pisces).BhavaChart()[1].Value, "11");
    auto aries = test::sampleChart();
    aries->place(10, 1);
    // 1 + 1 - 1 = 1 needs no wrap. Together with the Pisces case this catches a count that is one
    // off at either end, or one that yields 0 for a full circle.
    aries->bhava[1] = 1;
    EXPECT_EQ(content(aries).BhavaChart()[1].Value, "1");
}

TEST(ChartSections, StarLordsOfEveryBody) {
    auto chart = positionChart();
    // This second source reads the same chart as the section. It lets the test work out the
    // expected star and lords of each body instead of listing them, so the golden rows follow any
    // change of position.
    ScriptedAstroSource source(chart);
    std::vector<test::GoldenRow> golden = test::captions({{"[SLOD_Heading]", "rStarLordHeader"},
                                                          {"[SLOD_Planet]", "rPlanet"},
                                                          {"[SLOD_Star]", "rStar"},
                                                          {"[SLOD_StarLord]", "rStarLord"},
                                                          {"[SLOD_Sub]", "rSubLord1"},
                                                          {"[SLOD_Subsub]", "rSubSubLord1"},
                                                          {"[SLOD_Lagnam]", "rPlanet[10]"},
                                                          {"[SLOD_Chandra]", "rPlanet[1]"},
                                                          {"[SLOD_Surya]", "rPlanet[2]"},
                                                          {"[SLOD_Budha]", "rPlanet[3]"},
                                                          {"[SLOD_Shukra]", "rPlanet[4]"},
                                                          {"[SLOD_Kuja]", "rPlanet[5]"},
                                                          {"[SLOD_Guru]", "rPlanet[6]"},
                                                          {"[SLOD_Sani]", "rPlanet[7]"},
                                                          {"[SLOD_Rahu]", "rPlanet[8]"},
                                                          {"[SLOD_Ketu]", "rPlanet[9]"},
                                                          {"[SLOD_Maandi]", "rPlanet[11]"}});
    // The star view of each body decides its four values; the keys keep their own spellings.
    const std::pair<int, std::vector<std::string>> bodies[] = {
        {10, {"<SLOD_LagStar>", "<SLOD_LagLord>", "<SLOD_LagSubLord>", "<SLOD_LagSubSubLord>"}},
        {1, {"<SLOD_MoonStar>", "<SLOD_MoonLord>", "<SLOD_MoonSubLord>", "<SLOD_MoonSubSubLord>"}},
        {2, {"<SLOD_SunStar>", "<SLOD_SunLord>", "<SLOD_SunSubLord>", "<SLOD_SunSubSubLord>"}},
        {3, {"<SLOD_MerStar>", "<SLOD_MerLord>", "<SLOD_MerSubLord>", "<SLOD_MerSubSubLord>"}},
        {4, {"<SLOD_VenusStar>", "<SLOD_VenLord>", "<SLOD_VenSubLord>", "<SLOD_VenSubSubLord>"}},
        {5, {"<SLOD_MarsStar>", "<SLOD_MarsLord>", "<SLOD_MarsSubLord>", "<SLOD_MarsSubSubLord>"}},
        {6, {"<SLOD_JupStar>", "<SLOD_JupLord>", "<SLOD_JupSubLord>", "<SLOD_JupSubSubLord>"}},
        {7, {"<SLOD_SatStar>", "<SLOD_SatLord>", "<SLOD_SatSubLord>", "<SLOD_SatSubSubLord>"}},
        {8, {"<SLOD_RahuStar>", "<SLOD_RahuLord>", "<SLOD_RahuSubLord>", "<SLOD_RahuSubSubLord>"}},
        {9, {"<SLOD_KetStar>", "<SLOD_KetLord>", "<SLOD_KetuSubLord>", "<SLOD_KetuSubSubLord>"}},
        {11, {"<SLOD_GulStar>", "<SLOD_GulLord>", "<SLOD_GulSubLord>", "<SLOD_GulSubSubLord>"}}};
    // The rows come in the order of this table, the Lagna first and Gulika last, with four rows
    // for each body. The order is that of the captions above, not that of the body numbers.
    for (const auto& [b, keys] : bodies) {
        const TkxStar star = source.PlanetOf(b).Star();
        // The star and the three lords are numbers that index two resource lists: rStar for the
        // star itself and rPlanet for its lord, sub lord and sub-sub lord.
        golden = golden + test::captions({{keys[0], "rStar[" + std::to_string(star.Value()) + "]"},
                                          {keys[1], "rPlanet[" + std::to_string(star.Lord().Value()) + "]"},
                                          {keys[2], "rPlanet[" + std::to_string(star.subLord().Value()) + "]"},
                                          {keys[3], "rPlanet[" + std::to_string(star.subsubLord().Value()) + "]"}});
    }
    golden = golden + test::captions({{"[SLOD_Lord]", "rSubLord2"}});
    test::expectRows(content(chart).StarSubLord(), golden);
    // Leo at 20 degrees is Purva Phalguni (star 11, ruled by Venus).
    EXPECT_EQ(content(chart).StarSubLord()[17].Value, "rStar[11]");
    // This check and the one before it use fixed numbers because the loop above takes its expected
    // values from the same star view that the section may use. The Lagna is at 120 + 20 = 140
    // degrees, and star 11 runs from 133 degrees 20 minutes to 146 degrees 40 minutes. Rows 17 and
    // 18 are the first two after the 17 captions.
    EXPECT_EQ(content(chart).StarSubLord()[18].Value, "rPlanet[4]");
}

TEST(ChartSections, SudarshanaChakraGoldenRows) {
    std::vector<test::GoldenRow> golden{{"[SDCK_SudarshanaChakraCaption]", "RC", "rSudarshanaChakra"}};
    // The same signs as in positionChart, written as text because the rows carry text. The empty
    // first entry keeps the index equal to the body number.
    const char* const signs[12] = {"", "4", "12", "11", "1", "8", "3", "6", "2", "8", "5", "10"};
    for (int b = 1; b <= 11; ++b) {
        const std::string n = std::to_string(b);
        // Each body gives three rows in a fixed order: full name, short name and sign. The first
        // two keys carry the body number and the third carries the body's name, so for the Moon
        // the number 1 appears only in the first two.
        golden = golden + std::vector<test::GoldenRow>{
                              {"[SDCK_Planet" + n + "]", "RC", "rPlanet[" + n + "]"},
                              {"[SDCK_Planet" + n + "Short]", "RC", "rPlanetShort[" + n + "]"},
                              {"<SDCK_" + kxConstants::kxPlanetName[b] + "Rasi>", "RW", signs[b]}};
    }
    // The section closes with a row whose fields are all empty. It is part of the expected output,
    // so the total is 1 + 3 * 11 + 1 = 35 rows.
    golden.push_back({"", "", ""});
    test::expectRows(content(positionChart()).SudarshanaChakra(), golden);
}

// The chart elements as the templates mark them, filled with the sections' rows: the drawing
// reads each body's sign from data-sign, the style and marks from the header's chart data.
TEST(ChartSections, ChartElementsReceiveSignsStyleAndMarks) {
    auto chart = positionChart();
    chart->bodies[6].retrograde = true;  // Jupiter retrograde in Gemini
    chart->bhava[4] = 10;
    // One Vendral serves all four section calls below, so the test also shows that filling one
    // section does not disturb the next. Style 3 is the one the header is expected to name
    // csNorthAntique.
    Vendral v = content(chart, 3);
    std::string rasi = "<div class=\"kxchart\" data-kind=\"rasi\">", bhava = "<div class=\"kxchart\" data-kind=\"bhava\">",
                sudarshana = "<div class=\"kxchart\" data-kind=\"sudarshana\">";
    // The rasi keys are spelled in lower case and so need a table of their own, while the bhava
    // and chakra keys are built from kxPlanetName. A spelling that differs from the section's rows
    // would leave its key standing in the filled text.
    const char* const rasiKeys[12] = {"",         "moon",  "sun",  "mercury", "venus", "mars",
                                      "jupiter", "saturn", "rahu", "ketu",    "lagna", "gulika"};
    for (int b = 1; b <= 11; ++b) {
        const std::string span = "<span data-body=\"" + std::to_string(b) + "\" data-sign=\"";
        rasi += span + "<RCNC_" + rasiKeys[b] + "rasi>\"></span>";
        bhava += span + "<BHVC_" + kxConstants::kxPlanetName[b] + "Val>\"></span>";
        sudarshana += span + "<SDCK_" + kxConstants::kxPlanetName[b] + "Rasi>\"></span>";
    }
    const std::string header = "<div class=\"kxchartdata\" data-style=\"[HEDR_ChartStyle]\"><span data-body=\"6\" "
                               "data-long=\"<HEDR_JupiterLong>\"></span></div>";

    // ReplaceContent takes the rows and a list of template lines, and the filled line comes back
    // with a carriage return and line feed at its end. This exact comparison covers all eleven
    // signs; the two charts below are checked only in part.
    EXPECT_EQ(KXUtils::ReplaceContent(v.RasiNavamsaCharts(), {rasi + "</div>"}, "REP"),
              "<div class=\"kxchart\" data-kind=\"rasi\"><span data-body=\"1\" data-sign=\"4\"></span><span data-body=\"2\" "
              "data-sign=\"12\"></span><span data-body=\"3\" data-sign=\"11\"></span><span data-body=\"4\" "
              "data-sign=\"1\"></span><span data-body=\"5\" data-sign=\"8\"></span><span data-body=\"6\" "
              "data-sign=\"3\"></span><span data-body=\"7\" data-sign=\"6\"></span><span data-body=\"8\" "
              "data-sign=\"2\"></span><span data-body=\"9\" data-sign=\"8\"></span><span data-body=\"10\" "
              "data-sign=\"5\"></span><span data-body=\"11\" data-sign=\"10\"></span></div>\r\n");
    const std::string bhavaFilled = KXUtils::ReplaceContent(v.BhavaChart(), {bhava + "</div>"}, "REP");
    // Body 4 shows sign 2 here but sign 1 in the rasi chart above, because the bhava chart counts
    // bhava 10 from Leo. This shows that the two drawings get their signs from different rows.
    EXPECT_NE(bhavaFilled.find("<span data-body=\"4\" data-sign=\"2\">"), std::string::npos) << bhavaFilled;
    // No key with this prefix may be left over. As the template was built from kxPlanetName, this
    // proves that all eleven names match the keys the section writes.
    EXPECT_EQ(bhavaFilled.find("<BHVC_"), std::string::npos);
    // The three rings count from the Lagna, Moon and Sun, whose signs the chakra's rows carry.
    const std::string chakra = KXUtils::ReplaceContent(v.SudarshanaChakra(), {sudarshana + "</div>"}, "REP");
    for (auto [body, sign] : {std::pair{10, 5}, {1, 4}, {2, 12}})
        EXPECT_NE(chakra.find("data-body=\"" + std::to_string(body) + "\" data-sign=\"" + std::to_string(sign) + "\""),
                  std::string::npos)
            << chakra;
    EXPECT_EQ(chakra.find("<SDCK_"), std::string::npos);
    // Jupiter stands 2.0 * 6 = 12 degrees into its sign, hence 12:0:0, which is a longitude within
    // the sign and not over the full circle. The mark after it is expected with the retrograde
    // flag set above.
    EXPECT_EQ(KXUtils::ReplaceContent(v.PrepareHeader(), {header}, "REP"),
              "<div class=\"kxchartdata\" data-style=\"csNorthAntique\"><span data-body=\"6\" "
              "data-long=\"12:0:0?\"></span></div>\r\n");
}

}  // namespace
}  // namespace hv
