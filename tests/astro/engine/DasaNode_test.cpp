// The Vimshottari tree of charts with the Moon placed: the birth dasa, the nine major periods,
// the sub-periods and deeper levels, the year lengths, the lookups by date and the cursor's
// limits. Spans are whole milliseconds on the calendar's fixed-offset timeline.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/DasaNode.h"
#include "foundation/Errors.h"
#include "tests/astro/engine/MovingEphemeris.h"

namespace hv {
namespace {

using test::kochiAt;
using test::MovingSky;

constexpr int64_t kDay = 86400000;
constexpr int kCycle[10] = {0, 9, 4, 2, 1, 5, 8, 6, 7, 3};  // Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury
constexpr double kYears[10] = {0, 10, 6, 17, 20, 7, 16, 19, 18, 7};

struct DasaChart {
    explicit DasaChart(double moon, double dasaYear = 365.25, TkxJCoreInput in = kochiAt(1990, 5, 17, 6, 30, 15))
        : input([&] {
              in.DasaBaseYear = dasaYear;
              return in;
          }()),
          sky(input) {
        sky.sky->place(1, moon);
        chart = std::make_unique<TkxJCore>(input);
        born = chart->PersonalData().CalendarBirthTime.value();
    }
    TkxJCoreInput input;
    MovingSky sky;
    std::unique_ptr<TkxJCore> chart;
    Calendar born;
};

int64_t ms(const Calendar& c) { return c.getTimeInMillis(); }
// trunc(days x 24 x 60 x 60 x 1000): a period's span on the timeline.
int64_t span(double days) { return static_cast<int64_t>(days * 24 * 60 * 60 * 1000); }

TEST(DasaNode, AtTheStartOfAStarTheBirthDasaBeginsAtBirth) {
    DasaChart c(0.0);  // Ashwini, lord Ketu
    DasaNode node(*c.chart);
    TkxDasa first = node.subDasa(1).getTimeDuration();
    EXPECT_EQ(first.Lord, 9);
    EXPECT_EQ(first.StartTime, c.born);
    EXPECT_DOUBLE_EQ(first.DurationDays, 7 * 365.25);
    EXPECT_EQ(ms(first.EndTime) - ms(first.StartTime), span(7 * 365.25));
    EXPECT_EQ(first.StartTime.millisecond(), 0);
}

TEST(DasaNode, NineMajorPeriodsFollowTheCycleEndToStart) {
    DasaChart c(100.0);  // Pushya (star 8), lord Saturn, half run
    DasaNode node(*c.chart);
    TkxDasa previous = node.subDasa(1).getTimeDuration();
    EXPECT_EQ(previous.Lord, 7);
    int position = 8;  // Saturn's place in the cycle
    int64_t total = ms(previous.EndTime) - ms(previous.StartTime);
    for (int i = 2; i <= 9; ++i) {
        TkxDasa d = node.subDasa(i).getTimeDuration();
        position = position % 9 + 1;
        EXPECT_EQ(d.Lord, kCycle[position]) << i;
        EXPECT_EQ(d.StartTime, previous.EndTime) << i;
        EXPECT_EQ(ms(d.EndTime) - ms(d.StartTime), span(kYears[d.Lord] * 365.25)) << i;
        total += ms(d.EndTime) - ms(d.StartTime);
        previous = d;
    }
    EXPECT_NEAR(static_cast<double>(total), 120 * 365.25 * kDay, 9);
}

// The sub-periods of a period begin with its own lord, follow the cycle and divide it in the
// proportions of the lords' years; the same holds at every level down to the sixth.
TEST(DasaNode, EveryLevelDividesItsParentInTheLordsProportions) {
    DasaChart c(200.0);  // Vishakha, lord Jupiter
    DasaNode node(*c.chart);
    TkxDasa bhukti = node.subDasa(1).subDasa(1).getTimeDuration();
    EXPECT_EQ(bhukti.Lord, 6);
    EXPECT_NEAR(bhukti.DurationDays, 16.0 * 16 / 120 * 365.25, 1e-9);

    // Level by level along the chain 3, 5, 2, 9, 4, 7.
    const int chain[6] = {3, 5, 2, 9, 4, 7};
    TkxDasa parent;
    for (int depth = 1; depth <= 6; ++depth) {
        for (int i = 0; i < depth - 1; ++i) node.subDasa(chain[i]);
        parent = node.subDasa(chain[depth - 1]).getTimeDuration();
        if (depth == 6) break;
        int64_t sum = 0;
        int lord = parent.Lord;
        Calendar expectedStart = parent.StartTime;
        for (int j = 1; j <= 9; ++j) {
            for (int i = 0; i < depth; ++i) node.subDasa(chain[i]);
            TkxDasa child = node.subDasa(j).getTimeDuration();
            EXPECT_EQ(child.Lord, lord) << depth << "/" << j;
            EXPECT_EQ(child.StartTime, expectedStart) << depth << "/" << j;
            EXPECT_NEAR(child.DurationDays, parent.DurationDays * kYears[lord] / 120, 1e-9 * parent.DurationDays);
            EXPECT_EQ(ms(child.EndTime) - ms(child.StartTime), span(child.DurationDays));
            sum += ms(child.EndTime) - ms(child.StartTime);
            expectedStart = child.EndTime;
            lord = DasaNode::DasaSequence[lord];
        }
        EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(ms(parent.EndTime) - ms(parent.StartTime)), 9) << depth;
    }
}

TEST(DasaNode, ADasaYearOf360DaysShortensEveryPeriod) {
    DasaChart year365(47.0), year360(47.0, 360), unset(47.0, 0);
    DasaNode a(*year365.chart), b(*year360.chart), z(*unset.chart);
    for (int i = 1; i <= 9; ++i) {
        TkxDasa d365 = a.subDasa(i).subDasa(4).getTimeDuration();
        TkxDasa d360 = b.subDasa(i).subDasa(4).getTimeDuration();
        EXPECT_EQ(d360.Lord, d365.Lord);
        EXPECT_NEAR(d360.DurationDays, d365.DurationDays * 360 / 365.25, 1e-9);
        EXPECT_DOUBLE_EQ(z.subDasa(i).subDasa(4).getTimeDuration().DurationDays, d365.DurationDays);
    }
}

// The Moon's longitude is cut to four decimals through the shared helper, which keeps short
// decimals (0.0 and 12.5) as they are.
TEST(DasaNode, BalanceAndBirthDasaStartFromTheMoonCutToFourDecimals) {
    struct Case {
        double moon, dasaYear, balance;
        int lord;
    } cases[] = {
        {0.0, 365.25, 7, 9},
        {12.5, 365.25, 0.4375, 9},
        {12.5, 360, 0.4375 * 365.25 / 360, 9},
        {40.0, 365.25, 10, 1},
        {41.23456789, 365.25, 10 - (41.2345 * 60 - 2400) * 10 / 800, 1},  // cut, not rounded
    };
    for (const Case& k : cases) {
        DasaChart c(k.moon, k.dasaYear);
        DasaNode node(*c.chart);
        EXPECT_NEAR(node.GetDasaBalanceInYears(*c.chart), k.balance, 1e-12) << k.moon;
        TkxDasa birth = node.subDasa(1).getTimeDuration();
        EXPECT_EQ(birth.Lord, k.lord);
        // The birth dasa began the elapsed part of its length before birth.
        double days = (kYears[k.lord] - (k.dasaYear == 360 ? 0.4375 : k.balance)) * k.dasaYear;
        EXPECT_NEAR(static_cast<double>(ms(c.born) - ms(birth.StartTime)), days * kDay, 1) << k.moon;
    }
}

TEST(DasaNode, GetDasaBalanceInYearsLeavesTheChartCountedFromTheLagna) {
    DasaChart c(12.5);
    DasaNode node(*c.chart);
    c.chart->FromPos(1);
    node.GetDasaBalanceInYears(*c.chart);
    EXPECT_EQ((*c.chart->PlanetRef)[0].House, 10);
}

// A date equal to a period's start lies in that period; before the birth dasa or after the ninth
// major period nothing holds it.
TEST(DasaNode, LookupsByDateIncludeThePeriodsStart) {
    DasaChart c(100.0);
    DasaNode node(*c.chart);
    TkxDasa birthDasa = node.subDasa(1).getTimeDuration();
    TkxDasa third = node.subDasa(3).getTimeDuration();
    TkxDasa thirdFifth = node.subDasa(3).subDasa(5).getTimeDuration();
    TkxDasa ninth = node.subDasa(9).getTimeDuration();

    EXPECT_EQ(node.GetDasaLordByDate(birthDasa.StartTime), birthDasa.Lord);
    EXPECT_EQ(node.GetBhuktiLordByDate(birthDasa.StartTime), birthDasa.Lord);
    EXPECT_EQ(node.GetDasaLordByDate(third.StartTime), third.Lord);
    EXPECT_EQ(node.GetBhuktiLordByDate(thirdFifth.StartTime), thirdFifth.Lord);
    Calendar inside = thirdFifth.StartTime;
    inside.add(Calendar::DATE, 3);
    EXPECT_EQ(node.GetDasaLordByDate(inside), third.Lord);
    EXPECT_EQ(node.GetBhuktiLordByDate(inside), thirdFifth.Lord);

    Calendar before = birthDasa.StartTime;
    before.add(Calendar::MILLISECOND, -1);
    EXPECT_EQ(node.GetDasaLordByDate(before), 0);
    EXPECT_EQ(node.GetBhuktiLordByDate(before), 0);
    EXPECT_EQ(node.GetDasaLordByDate(ninth.EndTime), 0);
    EXPECT_EQ(node.GetBhuktiLordByDate(ninth.EndTime), 0);
}

TEST(DasaNode, TheCursorRewindsAfterEveryReading) {
    DasaChart c(100.0);
    DasaNode node(*c.chart);
    TkxDasa once = node.subDasa(2).subDasa(3).getTimeDuration();
    EXPECT_EQ(node.Level, 0);
    TkxDasa again = node.subDasa(2).subDasa(3).getTimeDuration();
    EXPECT_EQ(again.StartTime, once.StartTime);
    EXPECT_EQ(again.Lord, once.Lord);
}

// A node that goes on from its last chain (siblings forward and back, other branches, edited
// tables) reads every period as a fresh node does.
TEST(DasaNode, ChainsInAnyOrderReadAsFromAFreshNode) {
    DasaChart c(100.0);
    DasaNode node(*c.chart);
    auto read = [](DasaNode& n, const std::vector<int>& chain) {
        for (int k : chain) n.subDasa(k);
        return n.getTimeDuration();
    };
    const std::vector<std::vector<int>> chains = {{3, 4, 5}, {3, 4, 6}, {3, 4, 9}, {3, 4, 2}, {3, 5}, {3, 5, 1, 7},
                                                  {3, 4, 6}, {8, 9, 9, 9, 9, 9}, {8, 9, 9, 9, 9, 1}, {1}, {3, 4, 6}};
    for (bool edited : {false, true}) {
        if (edited) node.DasaDuration[4] = 11;
        for (const auto& chain : chains) {
            DasaNode fresh(*c.chart);
            fresh.DasaDuration = node.DasaDuration;
            const TkxDasa want = read(fresh, chain), got = read(node, chain);
            EXPECT_EQ(got.StartTime, want.StartTime) << chain.size() << " edited " << edited;
            EXPECT_EQ(got.EndTime, want.EndTime);
            EXPECT_EQ(got.Lord, want.Lord);
            EXPECT_EQ(got.DurationDays, want.DurationDays);
        }
    }
}

// The walk that descends from a computed period reads every period as its chain from the top
// does: the whole tree to the fourth level and one branch to the sixth, with the shipped and with
// edited tables.
TEST(DasaNode, TheDescendingWalkReadsEveryPeriodAsItsChain) {
    DasaChart c(100.0);
    DasaNode node(*c.chart);
    int checked = 0;
    std::vector<int> chain;
    auto walk = [&](auto& self, const DasaPeriod& parent, int depth, bool branchOnly) -> void {
        const std::array<DasaPeriod, 9> inside = node.periodsIn(parent);
        for (int n = 1; n <= 9; ++n) {
            if (branchOnly && n != 1 + (parent.level * 4) % 9) continue;
            chain.push_back(n);
            for (int k : chain) node.subDasa(k);
            const TkxDasa want = node.getTimeDuration();
            const DasaPeriod& got = inside[n - 1];
            ASSERT_EQ(got.level, static_cast<int>(chain.size()));
            ASSERT_EQ(got.period.StartTime, want.StartTime) << checked;
            ASSERT_EQ(got.period.EndTime, want.EndTime) << checked;
            ASSERT_EQ(got.period.Lord, want.Lord) << checked;
            ASSERT_EQ(got.period.DurationDays, want.DurationDays) << checked;
            ++checked;
            if (got.level < depth) self(self, got, depth, branchOnly);
            chain.pop_back();
        }
    };
    for (int edit = 0; edit < 3; ++edit) {
        if (edit == 1) node.DasaDuration[4] = 11;
        if (edit == 2) node.BaseYear = 360;
        checked = 0;
        walk(walk, node.tree(), 4, false);
        EXPECT_EQ(checked, 9 + 81 + 729 + 6561);
        walk(walk, node.tree(), 6, true);
        EXPECT_EQ(checked, 9 + 81 + 729 + 6561 + 6);
    }
    DasaPeriod sixth = node.tree();
    for (int level = 1; level <= 6; ++level) sixth = node.periodsIn(sixth)[2];
    EXPECT_THROW(node.periodsIn(sixth), InvalidArgumentError);
}

// Six levels at most, and periods are numbered from 1: anything else is refused before the
// cursor moves.
TEST(DasaNode, RefusesALevelBeyondTheSixthAndPeriodsBelowOne) {
    DasaChart c(100.0);
    DasaNode node(*c.chart);
    for (int level = 1; level <= 6; ++level) node.subDasa(2);
    TkxDasa sixth = node.getTimeDuration();
    for (int level = 1; level <= 6; ++level) node.subDasa(2);
    EXPECT_THROW(node.subDasa(1), InvalidArgumentError);
    EXPECT_EQ(node.Level, 6);
    TkxDasa kept = node.getTimeDuration();
    EXPECT_EQ(kept.Lord, sixth.Lord);
    EXPECT_EQ(kept.StartTime, sixth.StartTime);
    EXPECT_THROW(node.subDasa(0), InvalidArgumentError);
    EXPECT_THROW(node.subDasa(-3), InvalidArgumentError);
    EXPECT_EQ(node.Level, 0);
}

// Periods lie on the fixed-offset timeline of the default zone: the same birth clock time gives
// the same clock times of every period whatever the offset, with no summer-time jumps.
TEST(DasaNode, PeriodsKeepTheirClockTimesInAnyFixedZone) {
    const TimeZone saved = TimeZone::getDefault();
    auto clock = [](const Calendar& c) { return c.debugString().substr(0, 23); };
    std::vector<std::string> times[2];
    const TimeZone zones[2] = {TimeZone(330, "IST"), TimeZone(-300, "EST")};
    for (int z = 0; z < 2; ++z) {
        TimeZone::setDefault(zones[z]);
        DasaChart c(100.0);
        DasaNode node(*c.chart);
        for (int i = 1; i <= 9; ++i)
            for (int j = 1; j <= 9; ++j) times[z].push_back(clock(node.subDasa(i).subDasa(j).getTimeDuration().EndTime));
    }
    TimeZone::setDefault(saved);
    EXPECT_EQ(times[0], times[1]);
}

TEST(DasaNode, ANodeWithoutAChartHasEmptyTables) {
    DasaNode node;
    EXPECT_EQ(node.DasaDuration[6], 0);
    EXPECT_EQ(node.subDasa(1).getTimeDuration().DurationDays, 0);
}

}  // namespace
}  // namespace hv
