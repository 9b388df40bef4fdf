// Raja yogas, cancelled debilitation and exchanges of lords: one logic line per finding, with
// the houses, planets and counts as parameters.
#include <gtest/gtest.h>

#include "tests/astro/engine/YogaFixture.h"

namespace hv {
namespace {

using test::absent;
using test::RuleCase;
using test::yoga;

// Runs the raja, cancellation and exchange rules from one table, where a row pairs a chart with a
// pointer to a rule and the result expected from it. The parameterised test hands the row to
// expectRuleCase, which builds a fresh yoga object, calls the rule through the pointer and
// compares presence, name, description, logic keys and parameter cells. Parameters run parallel to
// the logic keys, one inner list per key and {} for a line without any, so a key added to a row
// needs its inner list too. The small helpers build the long Taurus row.
std::vector<std::string> lines(int n, const std::string& key) { return std::vector<std::string>(n, key); }

// Taurus lagna with all seven planets in Gemini: every kendra-trikona pair of different lords
// is conjoined; houses 9 and 10 share their lord Saturn and add nothing.
const std::vector<std::vector<std::string>> kTaurusPairs = {
    {"rPosition[1]", "rPosition[4]"}, {"rPosition[1]", "rPosition[5]"},  {"rPosition[1]", "rPosition[7]"},
    {"rPosition[1]", "rPosition[9]"}, {"rPosition[1]", "rPosition[10]"}, {"rPosition[4]", "rPosition[5]"},
    {"rPosition[4]", "rPosition[9]"}, {"rPosition[5]", "rPosition[7]"},  {"rPosition[5]", "rPosition[10]"},
    {"rPosition[7]", "rPosition[9]"}, {}};

// Must stay in step with kTaurusPairs: ten link keys and one grading key here, ten pairs and a
// closing {} there. The ten come from joining kendras 1, 4, 7, 10 with trikonas 1, 5, 9, which
// gives eleven different pairs, less the pair 9 and 10 that Saturn owns alone.
std::vector<std::string> taurusLines() {
    std::vector<std::string> l = lines(10, "rRajaYogaLC");
    // The grading line comes last and once, however many links were found. In the table one link
    // grades as rHasRYoga, two as rBenRYoga and these ten as rExRajaYoga.
    l.push_back("rExRajaYoga");
    return l;
}

// Lagna sign, then the houses of Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu.
const RuleCase kRajaYogas[] = {
    {"Raja: only the lords of 1 and 5 aspect each other", &TkxYoga::RajaYoga, {1, {2, 9, 12, 5, 3, 6, 11, 1}},
     yoga("rRajaYoga", {"rRajaYogaLAE", "rHasRYoga"}, "rRajaYogaResult", {{"rPosition[1]", "rPosition[5]"}, {}})},
    {"Raja: lords of 1 and 5 opposite, lords of 7 and 9 in one sign", &TkxYoga::RajaYoga,
     {1, {2, 9, 12, 6, 3, 6, 11, 1}},
     yoga("rRajaYoga", {"rRajaYogaLAE", "rRajaYogaLC", "rBenRYoga"}, "rRajaYogaResult",
          {{"rPosition[1]", "rPosition[5]"}, {"rPosition[7]", "rPosition[9]"}, {}})},
    {"Raja: no links, three dignified planets in kendras", &TkxYoga::RajaYoga, {1, {2, 12, 12, 7, 10, 11, 7, 3}},
     yoga("rRajaYoga", {"rRajaYogaNote", "rYogaMoolaTrikona", "rYogaExalted", "rYogaExalted", "rStrongRYoga"},
          "rRajaYogaResult", {{"rNumber[3]"}, {"rPlanet[4]"}, {"rPlanet[5]"}, {"rPlanet[7]"}, {}})},
    // The Sun in Leo is in its own and its moolatrikona sign: the higher is named. The lords of 9
    // and 10, Mars and Venus, aspect each other.
    {"Raja: Leo, the Sun in its moolatrikona sign, Venus and Mars in their own, in kendras", &TkxYoga::RajaYoga,
     {5, {2, 1, 12, 10, 4, 6, 3, 8}},
     yoga("rRajaYoga", {"rRajaYogaLAE", "rRajaYogaNote", "rYogaMoolaTrikona", "rYogaOwnSign", "rYogaOwnSign", "rVStrongRYoga"},
          "rRajaYogaResult",
          {{"rPosition[9]", "rPosition[10]"}, {"rNumber[3]"}, {"rPlanet[2]"}, {"rPlanet[4]"}, {"rPlanet[5]"}, {}})},
    {"Raja: no links, two dignified planets in kendras", &TkxYoga::RajaYoga, {1, {2, 12, 12, 7, 9, 11, 7, 3}},
     absent()},
    {"Raja: Taurus, ten conjoined pairs give one grading line", &TkxYoga::RajaYoga, {2, {2, 2, 2, 2, 2, 2, 2, 5}},
     yoga("rRajaYoga", taurusLines(), "rRajaYogaResult", kTaurusPairs)},
    {"Neechabhanga: debilitated Moon, its dispositor Mars in a kendra from the lagna",
     &TkxYoga::NeechabhangaRajaYoga, {1, {8, 2, 3, 3, 1, 5, 6, 9}},
     yoga("rNeechaBangaYog", {"rNeechaHouseDebil", "rLordDebilLagnaKendra"}, "YOGNEECHABANGA",
          {{"rPlanet[1]"}, {}})},
    {"Neechabhanga: debilitated Moon without a cancellation", &TkxYoga::NeechabhangaRajaYoga,
     {1, {8, 2, 3, 3, 3, 5, 6, 9}}, absent()},
    {"Neechabhanga: Mars in Cancer, its dispositor the Moon in a kendra from the lagna",
     &TkxYoga::NeechabhangaRajaYoga, {1, {10, 5, 6, 12, 4, 2, 3, 8}},
     yoga("rNeechaBangaYog", {"rNeechaHouseDebil", "rLordDebilLagnaKendra"}, "YOGNEECHABANGA",
          {{"rPlanet[5]"}, {}})},
    {"Neechabhanga: Mars in Cancer with the Moon in Aries, an exchange of signs", &TkxYoga::NeechabhangaRajaYoga,
     {1, {1, 5, 6, 12, 4, 2, 3, 8}},
     yoga("rNeechaBangaYog", {"rNeechaHouseDebil", "rLordDebilLagnaKendra", "rDebilExchange"}, "YOGNEECHABANGA",
          {{"rPlanet[5]"}, {}, {}})},
    {"Neechabhanga: debilitated Moon and Saturn, one block each in planet order", &TkxYoga::NeechabhangaRajaYoga,
     {1, {8, 2, 3, 3, 1, 5, 1, 9}},
     yoga("rNeechaBangaYog",
          {"rNeechaHouseDebil", "rLordDebilLagnaKendra", "rNeechaHouseDebil", "rLordDebilLagnaKendra",
           "rExaltDebilMoonKendra"},
          "YOGNEECHABANGA", {{"rPlanet[1]"}, {}, {"rPlanet[7]"}, {}, {}})},
    {"Parivartana: lords of 5 and 9 exchanged", &TkxYoga::ParivartanaYoga, {1, {2, 9, 3, 7, 11, 5, 12, 4}},
     yoga("rParivartanaYoga", {"rParivartanaNote"}, "rParivartanaResult1", {{"rPosition[5]", "rPosition[9]"}})},
    {"Parivartana: lords of 6 and 8 exchanged (and of 11 and 12)", &TkxYoga::ParivartanaYoga,
     {1, {2, 10, 8, 7, 6, 11, 12, 4}}, absent()},
    {"Parivartana: exchanges of 1 and 2, 3 and 9, 4 and 10", &TkxYoga::ParivartanaYoga,
     {1, {10, 6, 9, 1, 2, 3, 4, 5}},
     yoga("rParivartanaYoga", {"rParivartanaNote", "rParivartanaNote"}, "rParivartanaResult1",
          {{"rPosition[1]", "rPosition[2]"}, {"rPosition[4]", "rPosition[10]"}})},
};

class RajaYogas : public ::testing::TestWithParam<RuleCase> {};

// The first two rows show how a case is read. With Aries rising, Mars (lord of 1) in house 3 and
// the Sun (lord of 5) in house 9 are opposite, which gives the pair 1 and 5. Moving Venus from
// house 5 to 6 puts the lord of 7 beside Jupiter, the lord of 9, and so adds the second pair and
// changes the grade.
TEST_P(RajaYogas, FindingsAsTheChartSays) { test::expectRuleCase(GetParam()); }

// RuleCaseName turns a label into a legal test name behind its row number, such as
// 0_RajaOnlyTheLordsOf1And5AspectEachOther. A row inserted in the middle therefore renames the
// later tests, which matters to saved test filters.
INSTANTIATE_TEST_SUITE_P(Table, RajaYogas, ::testing::ValuesIn(kRajaYogas), test::RuleCaseName());

}  // namespace
}  // namespace hv
