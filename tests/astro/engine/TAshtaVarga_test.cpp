// Ashtakavarga over placed bodies: the texts with every contributor in one sign, the turned
// patterns, the fixed totals on real charts, the queries standing alone, and the two reductions.
#include <gtest/gtest.h>

#include <numeric>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/TAshtaVarga.h"
#include "foundation/Errors.h"
#include "tests/astro/chart/ChartFixtures.h"
#include "tests/astro/engine/MovingEphemeris.h"

namespace hv {
namespace {

using test::kochiAt;
using test::MovingSky;

const TkxJCoreInput kBirth = kochiAt(1995, 8, 10, 14, 0);

int digitSum(const std::string& digits) {
    int sum = 0;
    for (char c : digits) sum += c - '0';
    return sum;
}

// Moon to Saturn and the lagna in `sign`; Rahu and Ketu give no points wherever they are.
struct PlacedChart {
    explicit PlacedChart(int sign, std::map<int, double> others = {}) : sky(kBirth) {
        for (int b = 1; b <= 7; ++b) sky.sky->place(b, (sign - 1) * 30 + 2 + b);
        for (auto [b, lon] : others) sky.sky->place(b, lon);
        sky.sky->ascendantValue = (sign - 1) * 30 + 12;
        chart = std::make_unique<TkxJCore>(kBirth);
    }
    MovingSky sky;
    std::unique_ptr<TkxJCore> chart;
};

TEST(TAshtaVarga, WithEveryContributorInAriesTheRowsAreThePatterns) {
    PlacedChart placed(1);
    TAshtaVarga a(*placed.chart);
    EXPECT_EQ(a.BinAshtaVarga(1), "317345532781");
    EXPECT_EQ(a.SarvaAshtaVarga(), "242129252634192626365417");
    for (int p = 1; p <= 7; ++p) {
        TAsht table = TAshtaVarga::tableOf(p);
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(a.PrastharaAshtaVarga(p, c), table.S[c]) << p << "/" << c;
    }
}

// A contributor in sign 3 turns its pattern by two places.
TEST(TAshtaVarga, AContributorsPatternIsTurnedToItsSign) {
    PlacedChart placed(1, {{1, 65}});  // the Moon in Gemini
    TAshtaVarga a(*placed.chart);
    for (int p = 1; p <= 7; ++p) {
        std::string pattern = TAshtaVarga::tableOf(p).S[1];
        std::string row = a.PrastharaAshtaVarga(p, 1);
        EXPECT_EQ(row[2], pattern[0]) << p;   // sign 3: the pattern's first character
        EXPECT_EQ(row[0], pattern[10]) << p;  // sign 1: its eleventh
        EXPECT_EQ(row[1], pattern[11]) << p;  // sign 2: its twelfth
        EXPECT_EQ(row.substr(3), pattern.substr(1, 9)) << p;
    }
}

TEST(TAshtaVarga, RahuKetuAndTheEmptyEntryGiveNothing) {
    PlacedChart placed(4);
    TAshtaVarga a(*placed.chart);
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(a.PrastharaAshtaVarga(p, 8), "000000000000");
        EXPECT_EQ(a.PrastharaAshtaVarga(p, 9), "000000000000");
    }
    EXPECT_EQ(a.PrastharaAshtaVarga(0, 4), " ");
    EXPECT_EQ(a.BinAshtaVarga(0), a.SarvaAshtaVarga());
}

TEST(TAshtaVarga, QueriesOutsideTheTablesAreIndexErrors) {
    PlacedChart placed(1);
    TAshtaVarga a(*placed.chart);
    EXPECT_THROW(a.BinAshtaVarga(8), IndexError);
    EXPECT_THROW(a.BinAshtaVarga(-1), IndexError);
    EXPECT_THROW(a.PrastharaAshtaVarga(1, 11), IndexError);
    EXPECT_THROW(a.PrastharaAshtaVarga(1, -1), IndexError);
    EXPECT_THROW(a.TrikonaReductionAshtaVarga(0), IndexError);  // the reductions read one body's digits
    EXPECT_THROW(a.EkadipathyaReductionAshtaVarga(9), IndexError);
}

// What one query asked never changes the next one's answer.
TEST(TAshtaVarga, EveryQueryStandsAlone) {
    PlacedChart placed(1, {{1, 65}, {6, 200}});
    TAshtaVarga fresh(*placed.chart), used(*placed.chart);
    used.PrastharaAshtaVarga(2, 3);
    EXPECT_EQ(used.BinAshtaVarga(5), fresh.BinAshtaVarga(5));
    used.BinAshtaVarga(4);
    EXPECT_EQ(used.SarvaAshtaVarga(), fresh.SarvaAshtaVarga());
    used.PrastharaAshtaVarga(6, 1);
    EXPECT_EQ(used.TrikonaReductionAshtaVarga(3), fresh.TrikonaReductionAshtaVarga(3));
    EXPECT_EQ(used.param().intForPlanet, 0);
    EXPECT_EQ(used.param().intFromPlanet, 0);
}

// Whatever the signs, each body's points are fixed and the totals come to 337.
TEST(TAshtaVarga, RealChartsKeepTheFixedTotals) {
    const test::Birth births[] = {
        test::kKochi,
        test::kNewYork,
        test::kSydney,
        test::kBuenosAires,
    };
    const int totals[8] = {0, 49, 48, 54, 52, 39, 56, 39};
    for (const test::Birth& b : births) {
        TkxJCore chart(test::inputFor(b));
        TAshtaVarga a(chart);
        int sum = 0;
        std::string sarva = a.SarvaAshtaVarga();
        for (int p = 1; p <= 7; ++p) {
            std::string bhinna = a.BinAshtaVarga(p);
            ASSERT_EQ(bhinna.size(), 12u);
            EXPECT_EQ(digitSum(bhinna), totals[p]) << b.label << " " << p;
            sum += digitSum(bhinna);
            int rows = 0;
            for (int c = 1; c <= 10; ++c) rows += digitSum(a.PrastharaAshtaVarga(p, c));
            EXPECT_EQ(rows, totals[p]);
        }
        EXPECT_EQ(sum, 337);
        // The sarva text is the twelve sums written one after another.
        std::string joined;
        for (int k = 0; k < 12; ++k) {
            int s = 0;
            for (int p = 1; p <= 7; ++p) s += a.BinAshtaVarga(p)[k] - '0';
            joined += std::to_string(s);
        }
        EXPECT_EQ(sarva, joined) << b.label;
    }
}

TEST(TAshtaVargaReductions, TrikonaGroupsLoseTheirSmallest) {
    // Groups (1, 5, 9), (2, 6, 10), (3, 7, 11), (4, 8, 12) in sign order.
    struct Case {
        const char *in, *out;
    } cases[] = {
        // (0,3,5) stays, (2,0,0) clears, (3,3,3) clears, (4,2,5) -> (2,0,3)
        {"0234" "3032" "5035", "0002" "3000" "5003"},
        {"1111" "2222" "3333", "0000" "1111" "2222"},
        {"8000" "0800" "0080", "0000" "0000" "0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(TAshtaVarga::trikonaReduction(c.in), c.out) << c.in;
}

TEST(TAshtaVargaReductions, EkadhipatyaReducesTheFourPairsOfOneLord) {
    auto occupied = [](std::initializer_list<int> signs) {
        std::array<bool, 13> o{};
        for (int s : signs) o[s] = true;
        return o;
    };
    //                      signs 1-12
    // (4, 5) and (3, 6) keep whatever they hold.
    EXPECT_EQ(TAshtaVarga::ekadhipatyaReduction("003455000000", occupied({})), "003455000000");
    // Two empty signs: 3 and 5 both become 3 (pair 2, 7); 4 and 4 both become 0 (pair 1, 8).
    EXPECT_EQ(TAshtaVarga::ekadhipatyaReduction("430000544000", occupied({})), "030000304000");
    // Occupied 4 and empty 2 (pair 12, 9): 4 and 0; occupied 2 and empty 4 (pair 11, 10): 2 and 2.
    EXPECT_EQ(TAshtaVarga::ekadhipatyaReduction("000000002424", occupied({12, 11})), "000000000224");
    // A pair with a 0, or with both signs occupied, is left alone.
    EXPECT_EQ(TAshtaVarga::ekadhipatyaReduction("560000300000", occupied({2, 7})), "560000300000");
    EXPECT_EQ(TAshtaVarga::ekadhipatyaReduction("036000000000", occupied({})), "036000000000");
}

// The ekadhipatya reduction of a chart tests occupation by the Moon to Saturn only, and leaves
// the chart's houses counted as they were.
TEST(TAshtaVarga, EkadhipatyaOfAChartLeavesItsHouseNumbers) {
    PlacedChart placed(1, {{3, 100}, {8, 45}});
    TAshtaVarga a(*placed.chart);
    std::array<bool, 13> occupied{};
    for (int b = 1; b <= 7; ++b) occupied[(*placed.chart->PlanetRef)[b].Rasi] = true;
    TkxPlanetRefArray before = *placed.chart->PlanetRef;
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(a.EkadipathyaReductionAshtaVarga(p),
                  TAshtaVarga::ekadhipatyaReduction(a.TrikonaReductionAshtaVarga(p), occupied));
    for (int b = 0; b <= 11; ++b) EXPECT_EQ((*placed.chart->PlanetRef)[b].House, before[b].House) << b;
}

}  // namespace
}  // namespace hv
