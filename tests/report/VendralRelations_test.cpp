/*
 * Checks the rows that Vendral builds for friendships, house lords, benefics and malefics,
 * combustion, aspects, conjunctions and planetary war. A scripted chart with hand-placed planets
 * stands in for real astronomy, so the expected rows can be worked out on paper. A test adjusts
 * the chart, passes it to content(), calls a section method and compares the rows with Golden
 * entries by position or key. Planets go by number: 1 Moon, 2 Sun, 3 Mercury, 4 Venus, 5 Mars, 6
 * Jupiter, 7 Saturn, 8 Rahu, 9 Ketu, and 10 for the ascendant.
 */
#include <gtest/gtest.h>

#include "report/Vendral.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RowGolden.h"

namespace hv {
namespace {

using test::Golden;
using testing::ScriptedAstroSource;

// The shared pointer is taken by value, so a test that passes its own handle keeps it and can move
// planets again for a later call.
Vendral content(std::shared_ptr<testing::ScriptedChart> chart, const VendralInput& in = test::sampleRequest()) {
    return Vendral(in, ScriptedAstroSource::factory(std::move(chart)));
}

// Ascendant Aries. The Sun in Aries, the Moon in Taurus, Saturn in Aries with the Sun, Mars in
// Capricorn, Jupiter in Aries, Venus in Pisces, Mercury in Gemini, Rahu in Virgo, Ketu in Pisces.
std::shared_ptr<testing::ScriptedChart> relationsChart() {
    // With the ascendant in sign 1, house numbers equal sign numbers: Capricorn, sign 10, is the
    // tenth house. The expected house lists below depend on this.
    auto c = test::sampleChart();
    c->place(10, 1);
    // Indexed by planet number, so slot 0 is a filler and the loop starts at 1. Slot 5 holds 10,
    // which puts Mars in Capricorn.
    const int signs[10] = {0, 2, 1, 3, 12, 10, 1, 1, 6, 12};
    for (int b = 1; b <= 9; ++b) c->place(b, signs[b]);
    return c;
}

TEST(RelationSections, FriendshipChartsMapEachRelationToItsKeyTypeAndStyle) {
    Vendral v = content(relationsChart());
    const auto perm = v.PermFrndChart();
    const auto temp = v.TempFrndChart();
    const auto five = v.FivefldFrndChart();
    // A chart is one caption and then, for the planets from Moon to Saturn, a name row and seven
    // cells: 1 + 7 * 8 = 57. The five-fold chart has a legend row at position 1 as well, hence 58.
    // The sizes are asserted first because the checks below read at fixed positions.
    ASSERT_EQ(perm.size(), 57u);
    ASSERT_EQ(temp.size(), 57u);
    ASSERT_EQ(five.size(), 58u);
    // Golden lists key, type, value, reference, extra and style; short forms leave the last ones
    // out. A planet's relation with itself is a literal "..." of type RW, while a key such as
    // rFriend has type RC.
    test::expectRows(perm, {{"[PERM_PermFrndChartCaption]", "RC", "rPermFrndChart"},
                            {"[PERM_MoonShortCaption]", "RC", "rPlanetShort[1]"},
                            {"[PERM_MoonMoon]", "RW", "...", "", "", "CL_BLACK"},
                            {"[PERM_MoonSun]", "RC", "rFriend", "", "", "CL_GREEN"}});
    test::expectRows(temp, {{"[TEMP_TempFrndChartCaption]", "RC", "rTempFrndChart"}});
    test::expectRows(five, {{"[FIVE_FiveFldFrndChartCaption]", "RC", "rFiveFldFrndChart"},
                            {"[FIVE_MithramAthiMithramCaption]", "RW", "#cmt"},
                            {"[FIVE_MoonShortCaption]", "RC", "rPlanetShort[1]"}});
    // The last planet is Saturn; its last cell is Saturn with itself.
    test::expectRows(perm, {{"[PERM_SaturnShortCaption]", "RC", "rPlanetShort[7]"}}, 49);
    // Saturn's block starts at 1 + 6 * 8 = 49, and its seventh cell is 49 + 7 = 56, the last row.
    test::expectRows(perm, {{"[PERM_SaturnSaturn]", "RW", "...", "", "", "CL_BLACK"}}, 56);

    struct Cell {
        const std::vector<VendralOutput>* rows;
        std::string key, value, style;
    };
    // The five-fold value combines the other two charts: the Sun to Saturn is rEnemy in both and
    // becomes rBitterEnemy.
    const Cell cells[] = {
        {&perm, "[PERM_SunSaturn]", "rEnemy", "CL_RED"},
        {&perm, "[PERM_SaturnMercury]", "rFriend", "CL_GREEN"},
        {&perm, "[PERM_JupiterSaturn]", "rFNeutral", "CL_CYAN"},
        // The Moon is in the second from the Sun: temporary friends; Saturn beside the Sun is a
        // temporary enemy.
        {&temp, "[TEMP_SunMoon]", "rFriend", "CL_GREEN"},
        {&temp, "[TEMP_SunSaturn]", "rEnemy", "CL_RED"},
        {&five, "[FIVE_SunMoon]", "rIntimate", "CL_BLUE"},
        {&five, "[FIVE_SunSaturn]", "rBitterEnemy", "CL_MGN"},
        {&five, "[FIVE_MarsMars]", "...", "CL_BLACK"},
    };
    for (const Cell& c : cells) {
        const VendralOutput* r = test::findRow(*c.rows, c.key);
        // A missing key must end the test here, since the next lines dereference the row.
        ASSERT_NE(r, nullptr) << c.key;
        EXPECT_EQ(r->Value, c.value) << c.key;
        EXPECT_EQ(r->Style, c.style) << c.key;
        EXPECT_EQ(r->Type, c.value == "..." ? "RW" : "RC") << c.key;
    }
}

TEST(RelationSections, FiveFoldLegendOnlyInTamilMalayalamAndTelugu) {
    // Lower-case "tam" shows that the language code is matched by exact case: it gets the same
    // #cmt row as ENG and HIN.
    for (const char* language : {"ENG", "TAM", "MAL", "TEL", "HIN", "tam"}) {
        VendralInput in = test::sampleRequest();
        in.ReportLanguage = language;
        const std::string l = language;
        const bool legend = l == "TAM" || l == "MAL" || l == "TEL";
        test::expectRows(content(relationsChart(), in).FivefldFrndChart(),
                         {legend ? Golden{"[FIVE_MithramAthiMithramCaption]", "RC", "rLegend"}
                                 : Golden{"[FIVE_MithramAthiMithramCaption]", "RW", "#cmt"}},
                         1, language);
    }
}

TEST(RelationSections, LordsOfTheHousesFromAnAriesAscendant) {
    const auto rows = content(relationsChart()).LordOfHouses();
    std::vector<Golden> golden{{"[LOHO_Header]", "RC", "rLordsHouses"}};
    // Indexed by house, with slot 0 unused. House 1 is Aries and gives Mars (5), house 4 is Cancer
    // and gives the Moon (1), house 5 is Leo and gives the Sun (2). The other planets rule two
    // houses, such as Saturn (7) with 10 and 11.
    const int lords[13] = {0, 5, 4, 3, 1, 2, 3, 4, 5, 6, 7, 7, 6};
    for (int h = 1; h <= 12; ++h) {
        golden.push_back({"[LOHO_Num" + std::to_string(h) + "]", "RC", "rPosition[" + std::to_string(h) + "]"});
        golden.push_back({"[LOHO_Plan" + std::to_string(h) + "]", "RC", "rPlanet[" + std::to_string(lords[h]) + "]"});
    }
    golden.insert(golden.end(), {{"[LOHO_Bhava]", "RC", "rBhavaLord"},
                                 {"[LOHO_Kendra]", "RC", "rKendra"},
                                 {"[LOHO_Panaparam]", "RC", "rPanaparam"},
                                 {"[LOHO_Apoklima]", "RC", "rApoklima"},
                                 {"[LOHO_Trikonam]", "RC", "rTrikonam"}});
    // One header, twelve pairs of house and lord, and five closing captions make 30.
    ASSERT_EQ(rows.size(), 30u);
    test::expectRows(rows, golden);
}

TEST(RelationSections, BeneficsMaleficsAndLordshipsOfAnAriesAscendant) {
    auto chart = relationsChart();
    chart->place(3, 1);  // Mercury with the Sun turns malefic
    const auto rows = content(chart).BeneficMaleficPlanets();
    ASSERT_EQ(rows.size(), 55u);
    // A tithi spans 12 degrees, so a distance of 30 gives 30 / 12 = 2.5, which falls in the third.
    test::expectRows(rows, {{"[BAMP_Header]", "RC", "rBenMalPlanets"},
                            {"[BAMP_Text1]", "RC", "rAreNaturalBenefics"},
                            {"[BAMP_Text2]", "RC", "rHasPakshaBala"},
                            // The Moon 30 degrees from the Sun: the third tithi, without paksha bala.
                            {"[BAMP_Text3]", "RC", "rWithoutPaksha"},
                            {"[BAMP_Text4]", "RC", "rMerTurnMalefic"},
                            {"[BAMP_Text5]", "RC", "rMerMalefic"},
                            {"[BAMP_Planet1]", "RC", "rPlanet[1]"}});
    // The Type rows give the natural character. The Moon is malefic here for want of paksha bala,
    // and Mercury because it shares the Sun's sign.
    test::expectRows(rows, {{"[BAMP_Planet9]", "RC", "rPlanet[9]"},
                            {"[BAMP_Type1]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Type2]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Type3]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Type4]", "RC", "rBenefic", "", "", "CL_GREEN"},
                            {"[BAMP_Type5]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Type6]", "RC", "rBenefic", "", "", "CL_GREEN"},
                            {"[BAMP_Type7]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Type8]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Type9]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_AnalHead]", "RC", "rBenMalAnalysis"},
                            {"[BAMP_Exp1]", "RC", "rBenMalExpl1"}},
                     14);
    // A lordship key holds the planet number and, for a planet with two houses, a running digit:
    // Lordship31 and Lordship32 are Mercury's houses 3 and 6. The Nature rows depend on the
    // ascendant and can differ from the Type rows: Venus is benefic in Type4 but malefic in
    // Nature4.
    test::expectRows(rows, {{"[BAMP_Exp8]", "RC", "rBenMalExpl8"},
                            {"[BAMP_Lordship1]", "RW", "4"},
                            {"[BAMP_Lordship2]", "RW", "5"},
                            {"[BAMP_Lordship31]", "RW", "3"},
                            {"[BAMP_Lordship32]", "RW", "6"},
                            {"[BAMP_Lordship41]", "RW", "2"},
                            {"[BAMP_Lordship42]", "RW", "7"},
                            {"[BAMP_Lordship51]", "RW", "1"},
                            {"[BAMP_Lordship52]", "RW", "8"},
                            {"[BAMP_Lordship61]", "RW", "9"},
                            {"[BAMP_Lordship62]", "RW", "12"},
                            {"[BAMP_Lordship71]", "RW", "10"},
                            {"[BAMP_Lordship72]", "RW", "11"},
                            {"[BAMP_Planet]", "RC", "rPlanet"},
                            {"[BAMP_Lordship]", "RC", "rLordships"},
                            {"[BAMP_Nature]", "RC", "rNature"},
                            // "MMNBNMMBNMMB", "BBMNBNMBBNBM", ... at letter 1.
                            {"[BAMP_Nature1]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Nature2]", "RC", "rBenefic", "", "", "CL_GREEN"},
                            {"[BAMP_Nature3]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Nature4]", "RC", "rMalefic", "", "", "CL_RED"},
                            {"[BAMP_Nature5]", "RC", "rBenefic", "", "", "CL_GREEN"},
                            {"[BAMP_Nature6]", "RC", "rBenefic", "", "", "CL_GREEN"},
                            {"[BAMP_Nature7]", "RC", "rMalefic", "", "", "CL_RED"}},
                     32);
}

TEST(RelationSections, FunctionalNatureFollowsTheAscendantSign) {
    struct Case {
        int ascendant;
        std::vector<std::string> natures;  // Moon .. Saturn
    };
    // The natures can be read from the letter strings quoted in the test above, one letter for
    // each ascendant sign. The Moon's "MMNBNMMBNMMB" has B at letters 4 and 12; the Sun's
    // "BBMNBNMBBNBM" has N at letter 4 and M at letter 12.
    const Case cases[] = {
        {12, {"rBenefic", "rMalefic", "rMalefic", "rMalefic", "rBenefic", "rNeutral", "rMalefic"}},
        {4, {"rBenefic", "rNeutral", "rMalefic", "rMalefic", "rBenefic", "rBenefic", "rNeutral"}},
    };
    const std::map<std::string, std::string> style{{"rBenefic", "CL_GREEN"}, {"rMalefic", "CL_RED"}, {"rNeutral", "CL_CYAN"}};
    for (const Case& c : cases) {
        auto chart = relationsChart();
        chart->place(10, c.ascendant);
        const auto rows = content(chart).BeneficMaleficPlanets();
        // The Nature caption is row 47, so planet j stands at 47 + j. The natures vector counts
        // from 0, hence j - 1.
        for (int j = 1; j <= 7; ++j)
            test::expectRow(rows[47 + j],
                            {"[BAMP_Nature" + std::to_string(j) + "]", "RC", c.natures[j - 1], "", "", style.at(c.natures[j - 1])},
                            "ascendant " + std::to_string(c.ascendant));
    }
}

TEST(RelationSections, CombustionNamesEachCombustPlanetAndNeverTheSun) {
    auto chart = relationsChart();
    chart->place(6, 9);  // Jupiter and Saturn away from the Sun
    chart->place(7, 11);
    const auto none = content(chart).Combustion();
    // Two captions, seven planet rows and a closing result make ten, so planet n stands at n + 1.
    // Jupiter and Saturn had to move first because the base chart puts them in the Sun's sign.
    ASSERT_EQ(none.size(), 10u);
    test::expectRows(none, {{"[COMB_MoudhyamCheck]", "RC", "rMoudhyamCheck"},
                            {"[COMB_MoudhyamExpl]", "RC", "rMoudhyamExpl"},
                            {"[COMB_MoonMoudhyamResult]", "RW", "#cmt"},
                            {"[COMB_SunMoudhyamResult]", "RW", "#cmt"},
                            {"[COMB_MercuryMoudhyamResult]", "RW", "#cmt"},
                            {"[COMB_VenusMoudhyamResult]", "RW", "#cmt"},
                            {"[COMB_MarsMoudhyamResult]", "RW", "#cmt"},
                            {"[COMB_JupiterMoudhyamResult]", "RW", "#cmt"},
                            {"[COMB_SaturnMoudhyamResult]", "RW", "#cmt"},
                            {"[COMB_MoudhyamResult]", "RC", "rNoMoudhyam"}});

    // Mars 2 degrees from the Sun, Jupiter 10 degrees behind it; Saturn 16 degrees behind it is
    // outside its orb.
    chart->place(5, 1, 17);
    // The third argument is the degree within the sign, and the Sun stands at 15 of Aries. Jupiter
    // at 5 is therefore 10 away. Saturn at 29 of Pisces has 1 degree left in its sign plus 15 in
    // the next, so 16: the distance runs across the sign boundary.
    chart->place(6, 1, 5);
    chart->place(7, 12, 29);
    const auto some = content(chart).Combustion();
    test::expectRows(some, {{"[COMB_SunMoudhyamResult]", "RW", "#cmt"}}, 3);
    // A combust planet gets a row of type ME whose extra field names it after a "#&" prefix. The
    // rNoMoudhyam row is not dropped: it keeps its place at row 9 and its type turns from RC to
    // CM.
    test::expectRows(some, {{"[COMB_MarsMoudhyamResult]", "ME", "rIsInMoudhyam", "", "#&rPlanet[5]"},
                            {"[COMB_JupiterMoudhyamResult]", "ME", "rIsInMoudhyam", "", "#&rPlanet[6]"},
                            {"[COMB_SaturnMoudhyamResult]", "RW", "#cmt"},
                            {"[COMB_MoudhyamResult]", "CM", "rNoMoudhyam"}},
                     6);
}

TEST(RelationSections, HouseAspectListsJoinTheHousesAndLeaveTheTailEmpty) {
    const auto rows = content(relationsChart()).PlanetToHouseAspects();
    // A header, seven pairs of planet and list, and a closing caption fill rows 0 to 15; eight
    // empty rows complete the 24.
    ASSERT_EQ(rows.size(), 24u);
    // The Moon in house 2 aspects the seventh house counted from its own: 2 + 6 = 8.
    test::expectRows(rows, {{"[PTHA_Header]", "RC", "rPlanToHouseAspects"}, {"[PTHA_Planet1]", "RC", "rPlanet[1]"},
                            {"[PTHA_List1]", "RC", "rPosition[8]"}});
    // Jupiter in the first house aspects the fifth, seventh and ninth.
    test::expectRows(rows, {{"[PTHA_Planet6]", "RC", "rPlanet[6]"},
                            {"[PTHA_List6]", "RC", "rPosition[5],rPosition[7],rPosition[9]"}},
                     11);
    test::expectRow(rows[15], {"[PTHA_Aspect]", "RC", "rAspects"}, "closing");
    for (size_t i = 16; i < rows.size(); ++i) test::expectRow(rows[i], {"", "", ""}, "tail " + std::to_string(i));
}

TEST(RelationSections, PlanetWithoutAspectOrConjunctionIsCommentedOut) {
    auto chart = relationsChart();
    // A planet that stands alone has its name row set to #cmt, but its list row stays with an
    // empty value, so the pair still fills two positions. A planet is left out of its own list.
    const auto conj = content(chart).PlanetoryConjunctions();
    ASSERT_EQ(conj.size(), 20u);
    // The Moon stands alone; the Sun is with Saturn, Jupiter and the ascendant.
    test::expectRows(conj, {{"[PCON_Header]", "RC", "rPlanConjunction"},
                            {"[PCON_Planet1]", "RW", "#cmt"},
                            {"[PCON_List1]", "RC", ""},
                            {"[PCON_Planet2]", "RC", "rPlanet[2]"},
                            {"[PCON_List2]", "RC", "rPlanet[6],rPlanet[7],rPlanet[10]"}});
    test::expectRow(conj[15], {"[PCON_Conjunct]", "RC", "rConjuncts"}, "closing");
    for (size_t i = 16; i < conj.size(); ++i) test::expectRow(conj[i], {"", "", ""}, "tail " + std::to_string(i));

    // Of the three signs that Mars reaches, Aries alone is occupied, so the list names its
    // occupants in number order. The pair of planet 5 begins at 1 + 2 * 4 = 9.
    const auto asp = content(chart).PlanetToPlanetAspects();
    ASSERT_EQ(asp.size(), 24u);
    test::expectRow(asp[0], {"[PTPA_Header]", "RC", "rPlanToPlanAspects"}, "header");
    test::expectRow(asp[15], {"[PTPA_Aspect]", "RC", "rAspects"}, "closing");
    // Mars in Capricorn aspects Aries (4th), Cancer (7th) and Leo (8th): the Sun, Jupiter,
    // Saturn and the ascendant.
    test::expectRows(asp, {{"[PTPA_Planet5]", "RC", "rPlanet[5]"},
                           {"[PTPA_List5]", "RC", "rPlanet[2],rPlanet[6],rPlanet[7],rPlanet[10]"}},
                     9);
}

TEST(RelationSections, PlanetaryWarWonLostOrNone) {
    auto chart = relationsChart();
    const auto none = content(chart).GrahaYuddha();
    ASSERT_EQ(none.size(), 12u);
    std::vector<Golden> golden{{"[GRAH_GrahaYuddha]", "RC", "rGrahaYuddha"},
                               {"[GRAH_YuddhaExpl1]", "RC", "rYuddhaExpl1"},
                               {"[GRAH_YuddhaExpl2]", "RC", "rYuddhaExpl2"},
                               {"[GRAH_YuddhaExpl5]", "RC", "rYuddhaExpl5"}};
    for (const char* p : {"Moon", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn"})
        golden.push_back({std::string("[GRAH_") + p + "GrahaYuddhaResult]", "RW", "#cmt"});
    golden.push_back({"[GRAH_GrahaYuddhaResult]", "RC", "rNoYuddha"});
    test::expectRows(none, golden);

    // The sign of yudhaBala decides the outcome: positive wins, negative loses, and planets left
    // untouched keep their #cmt rows. Four fixed rows come first, so planet n stands at n + 3 and
    // the comparison starts with Venus at 7.
    chart->yudhaBala[5] = 0.75;
    chart->yudhaBala[4] = -0.75;
    const auto war = content(chart).GrahaYuddha();
    test::expectRows(war, {{"[GRAH_VenusGrahaYuddhaResult]", "ME", "rPlanetLoses", "", "#&rPlanet[4]"},
                           {"[GRAH_MarsGrahaYuddhaResult]", "ME", "rPlanetWins", "", "#&rPlanet[5]"},
                           {"[GRAH_JupiterGrahaYuddhaResult]", "RW", "#cmt"},
                           {"[GRAH_SaturnGrahaYuddhaResult]", "RW", "#cmt"},
                           {"[GRAH_GrahaYuddhaResult]", "CM", "rNoYuddha"}},
                     7);
}

}  // namespace
}  // namespace hv
