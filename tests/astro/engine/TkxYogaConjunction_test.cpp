// Conjunction yogas: one result per house of the lagna holding two or more of the seven planets.
#include <gtest/gtest.h>

#include <string>

#include "tests/astro/engine/YogaFixture.h"

namespace hv {
namespace {

using test::Placement;
using test::yoga;

// One row of the conjunction table. The chart gives the lagna sign and then the houses of eight
// bodies, and house names the single entry of the result array that must carry expected. A row
// fits the loop in the test only if its chart has exactly one house with two or more of the seven
// planets, because every other entry is compared with an absent yoga.
struct ConjunctionCase {
    const char* label;
    Placement chart;
    int house;  // the one house with a conjunction
    test::Expected expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ConjunctionCase. Without it a failing row would be printed as raw bytes instead of its label.
void PrintTo(const ConjunctionCase& c, std::ostream* os) { *os << c.label; }

// Lagna sign, then the houses of Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu.
const ConjunctionCase kConjunctions[] = {
    {"Sun and Mercury in house 10, Rahu with Venus in house 2", {1, {1, 10, 10, 2, 3, 4, 5, 2}}, 10,
     yoga("rDwigrahaYoga", {"rGrahaYogaNote", "rConjuctionNote"}, "KXPOINTER[23]",
          {{"rNumber[2]"}, {"rPlanet[2]@rPlanet[3]", "rPosition[10]"}})},
    {"Moon, Mercury and Jupiter in house 5 of a Leo lagna", {5, {5, 1, 5, 2, 3, 5, 7, 5}}, 5,
     yoga("rTrigrahaYoga", {"rGrahaYogaNote", "rConjuctionNote"}, "KXPOINTER[136]",
          {{"rNumber[3]"}, {"rPlanet[1]@rPlanet[3]@rPlanet[6]", "rPosition[5]"}})},
    {"All seven in house 1", {1, {1, 1, 1, 1, 1, 1, 1, 7}}, 1,
     yoga("rSaptagrahaYoga", {"rGrahaYogaNote", "rConjuctionNote"}, "KXPOINTER[1234567]",
          {{"rNumber[7]"},
           {"rPlanet[1]@rPlanet[2]@rPlanet[3]@rPlanet[4]@rPlanet[5]@rPlanet[6]@rPlanet[7]", "rPosition[1]"}})},
    {"Six in house 12, Saturn alone", {1, {12, 12, 12, 12, 12, 12, 1, 3}}, 12,
     yoga("rShashtagrahaYoga", {"rGrahaYogaNote", "rConjuctionNote"}, "KXPOINTER[123456]",
          {{"rNumber[6]"}, {"rPlanet[1]@rPlanet[2]@rPlanet[3]@rPlanet[4]@rPlanet[5]@rPlanet[6]", "rPosition[12]"}})},
};

class ConjunctionYogas : public ::testing::TestWithParam<ConjunctionCase> {};

TEST_P(ConjunctionYogas, OneResultInTheHouseOfTheConjunction) {
    const ConjunctionCase& c = GetParam();
    TkxGrahaYogaResult r = test::yogaFor(c.chart)->GrahaYoga();
    // Houses count from 1, and entry 0 is checked too and must be absent. In the first row entry
    // 10 holds Sun and Mercury, while entry 2 must be absent although Venus and Rahu share that
    // house, since Rahu is not counted.
    for (int n = 0; n <= 12; ++n)
        test::expectResult(r.GrahaYoga[n], n == c.house ? c.expected : test::absent(),
                           std::string(c.label) + ", house " + std::to_string(n));
}

INSTANTIATE_TEST_SUITE_P(Table, ConjunctionYogas, ::testing::ValuesIn(kConjunctions),
                         [](const auto& info) { return test::caseName(info.param.label, info.index); });

TEST(ConjunctionYogaNames, FourAndFivePlanetsAreNamedByTheirCount) {
    // Four in house 3, then five in house 3 of another chart.
    TkxGrahaYogaResult four = test::yogaFor({1, {3, 3, 3, 3, 5, 6, 7, 8}})->GrahaYoga();
    EXPECT_EQ(four.GrahaYoga[3].Name, "rChaturgrahaYoga");
    // The count is the first item of the first dash list, the place where the table rows have
    // rNumber[2] or rNumber[7]. Both indexes start at 1.
    EXPECT_EQ(four.GrahaYoga[3].LogicDash[1][1], "rNumber[4]");
    TkxGrahaYogaResult five = test::yogaFor({1, {3, 3, 3, 3, 3, 6, 7, 8}})->GrahaYoga();
    EXPECT_EQ(five.GrahaYoga[3].Name, "rPanchagrahaYoga");
    // The digits are the planet numbers in ascending order: Moon 1, Sun 2, Mercury 3, Venus 4 and
    // Mars 5 share house 3 here, which gives 12345.
    EXPECT_EQ(five.GrahaYoga[3].Description, "KXPOINTER[12345]");
}

}  // namespace
}  // namespace hv
