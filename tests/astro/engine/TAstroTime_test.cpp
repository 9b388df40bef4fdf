// The panchanga of a birth moment over placed Moon and Sun: tithi, paksha, karana, nithya yoga,
// burnt signs, Angadithyan, the birth dasa and its balance, and the change-time search on
// bodies that move along set polynomials.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/TAstroTime.h"
#include "foundation/Errors.h"
#include "tests/astro/engine/MovingEphemeris.h"

namespace hv {
namespace {

using test::kochiAt;
using test::MovingSky;

const TkxJCoreInput kBirth = kochiAt(2000, 1, 1, 10, 20, 30);

struct Placement {
    double moon, sun;
    int tithi, paksha, karana, yoga;
    std::vector<int> dagdha;
};

void PrintTo(const Placement& p, std::ostream* os) { *os << "Moon " << p.moon << ", Sun " << p.sun; }

class PanchangaOfPlacements : public ::testing::TestWithParam<Placement> {};

TEST_P(PanchangaOfPlacements, NumbersTheLunarDayAndItsHalves) {
    const Placement& c = GetParam();
    MovingSky sky(kBirth);
    sky.sky->place(1, c.moon);
    sky.sky->place(2, c.sun);
    TkxJCore chart(kBirth);
    TAstroTime t(chart);
    EXPECT_EQ(t.Tithi(), c.tithi);
    EXPECT_EQ(t.Paksha(), c.paksha);
    EXPECT_EQ(t.Karana(), c.karana);
    EXPECT_EQ(t.NithyaYoga(), c.yoga);
    EXPECT_EQ(t.DagdhaRasis(), c.dagdha);
}

INSTANTIATE_TEST_SUITE_P(
    Elongations, PanchangaOfPlacements,
    ::testing::Values(
        // Exactly 6 degrees ahead: the boundary belongs to the first half.
        Placement{106, 100, 1, 1, 1, 16, {7, 10, 0, 0}},
        Placement{106.5, 100, 1, 1, 31, 16, {7, 10, 0, 0}},
        // 10 degrees behind (350): tithi 30, 2 degrees into it, so the first half (30).
        Placement{90, 100, 30, 3, 30, 15, {0, 0, 0, 0}},
        Placement{97, 100, 30, 3, 60, 15, {0, 0, 0, 0}},
        // A hair behind the Sun is a full circle, that is tithi 1, not a 31st.
        Placement{10, 10.00000000000001, 1, 1, 1, 2, {7, 10, 0, 0}},
        Placement{265, 100, 14, 1, 44, 1, {3, 6, 9, 12}},
        Placement{270, 100, 15, 3, 15, 1, {0, 0, 0, 0}},
        Placement{283, 100, 16, 2, 16, 2, {7, 10, 0, 0}},
        Placement{85, 200, 21, 2, 21, 22, {1, 5, 0, 0}}));

TEST(TAstroTime, AngadithyanClassesTheDistanceOfTheMoonsStarFromTheSuns) {
    struct Case {
        double moon, sun;
        int cls;
    } cases[] = {
        {5, 5, 1},        // same star
        {5, 15, 5},       // one star behind: n = 27
        {5 + 2 * 13.33, 5, 1},    // n = 3
        {5 + 3 * 13.34, 5, 2},    // n = 4
        {5 + 10 * 13.34, 5, 3},   // n = 11
        {5 + 11 * 13.34, 5, 4},   // n = 12
        {5 + 18 * 13.34, 5, 4},   // n = 19
        {5 + 19 * 13.34, 5, 5},   // n = 20
    };
    for (const Case& c : cases) {
        MovingSky sky(kBirth);
        sky.sky->place(1, c.moon);
        sky.sky->place(2, c.sun);
        TkxJCore chart(kBirth);
        EXPECT_EQ(TAstroTime(chart).Angadithyan(), c.cls) << c.moon << " " << c.sun;
    }
}

TEST(TAstroTime, BirthDasaAndItsBalanceFollowTheMoonsStar) {
    struct Case {
        double moon;
        double dasaYear;
        int lord;
        double balance;  // years, by the Moon's star view
        XYZ ymd;
    } cases[] = {
        {0.0, 365.25, 9, 7, {7, 0, 0}},  // the start of a star: the lord's full years
        {40.0, 0, 1, 10, {10, 0, 0}},    // Rohini; a year length of 0 is read as 365.25
        // 750' of 800' in Ashwini: 0.4375 years = 5 months and 7.6 days.
        {12.5, 365.25, 9, 0.4375, {0, 5, 7}},
        // A 360-day year scales the balance by 365.25 / 360 before it is split.
        {12.5, 360, 9, 0.4375, {0, 5, 9}},
    };
    for (const Case& c : cases) {
        TkxJCoreInput in = kBirth;
        in.DasaBaseYear = c.dasaYear;
        MovingSky sky(in);
        sky.sky->place(1, c.moon);
        TkxJCore chart(in);
        TAstroTime t(chart);
        EXPECT_EQ(t.DasaLord(), c.lord) << c.moon;
        EXPECT_DOUBLE_EQ(t.Dasabalance(), c.balance) << c.moon;
        XYZ ymd = t.DasabalanceInYearMonthDays();
        EXPECT_EQ(ymd.x, c.ymd.x) << c.moon << " " << c.dasaYear;
        EXPECT_EQ(ymd.y, c.ymd.y) << c.moon << " " << c.dasaYear;
        EXPECT_EQ(ymd.z, c.ymd.z) << c.moon << " " << c.dasaYear;
    }
}

TEST(TAstroTime, StarAndSignAreTheMoons) {
    MovingSky sky(kBirth);
    sky.sky->place(1, 100);  // Cancer, star 8 (Pushya)
    TkxJCore chart(kBirth);
    TAstroTime t(chart);
    EXPECT_EQ(t.Star(), 8);
    EXPECT_EQ(t.Rasi(), 4);
}

TEST(TAstroTime, DayBirthLiesBetweenSunriseAndSunset) {
    for (int hour : {2, 12, 22}) {
        TkxJCoreInput in = kochiAt(2000, 1, 1, hour, 0);
        MovingSky sky(in);
        TkxJCore chart(in);
        const LongitudeArray& n = chart.NirayanaLongitudesArray();
        ASSERT_LT(n[41], 12);
        ASSERT_GT(n[42], 12);
        EXPECT_EQ(TAstroTime(chart).IsDayTime(), hour == 12) << hour;
    }
}

// The caller's chart keeps its house numbers: the panchanga counts houses on its own chart.
TEST(TAstroTime, LeavesTheCallersChartAlone) {
    MovingSky sky(kBirth);
    sky.sky->move(1, 100, 13);
    sky.sky->move(2, 280, 1);
    TkxJCore chart(kBirth);
    chart.FromPos(1);
    TkxPlanetRefArray before = *chart.PlanetRef;
    TAstroTime t(chart);
    t.Star();
    t.Rasi();
    t.DasabalanceInYearMonthDays();
    t.GetStarChangeTime();
    for (int b = 0; b <= 21; ++b) EXPECT_EQ((*chart.PlanetRef)[b].House, before[b].House) << b;
}

TEST(TAstroTime, WithoutAChartOnlyTheCodesAreSet) {
    TAstroTime t;
    EXPECT_EQ(t.aT_Star, 1);
    EXPECT_EQ(t.aT_Tithi, 2);
    EXPECT_EQ(t.aT_Karana, 3);
    EXPECT_EQ(t.aT_Nithyayoga, 4);
    EXPECT_THROW(t.Tithi(), MissingObjectError);
}

// ---- Change times ---------------------------------------------------------------------------

int64_t minutesAfter(const Calendar& from, const Calendar& to) {
    int64_t ms = to.getTimeInMillis() - from.getTimeInMillis();
    EXPECT_EQ(ms % 60000, 0) << "whole minutes after the birth moment";
    return ms / 60000;
}

// Uniform motion: the speed over the first hour is the speed, so the first estimate m is the
// crossing itself. Beyond an hour the second step reads the chart at the estimate cut to the
// minute, trunc(m), but divides by m, so it gives m x m / trunc(m) minutes, cut to the minute and
// carrying the birth's seconds.
TEST(ChangeTime, UniformMotionGivesTheCrossingCutToTheMinute) {
    MovingSky sky(kBirth);
    sky.sky->move(1, 10.0025, 12);  // 0.5' a minute
    sky.sky->place(2, 0);
    TkxJCore chart(kBirth);
    TAstroTime t(chart);
    Calendar born = chart.PersonalData().CalendarBirthTime.value();
    // Star 1 ends at 800': 199.85' away, 399.7 minutes; 399.7 x 399.7 / 399 = 400.4.
    EXPECT_EQ(minutesAfter(born, t.GetStarChangeTime()), 400);
    // Tithi 1 ends at 720': 119.85' away (239.7 minutes); the Moon is in the tithi's second
    // half, which ends with it. 239.7 x 239.7 / 239 = 240.4.
    EXPECT_EQ(minutesAfter(born, t.GetTithiChangeTime()), 240);
    EXPECT_EQ(minutesAfter(born, t.GetKaranaChangeTime()), 240);
    EXPECT_EQ(minutesAfter(born, t.GetNithyaYogaChangeTime()), 400);
    Calendar c = t.GetStarChangeTime();
    EXPECT_EQ(c.second(), 30);
    EXPECT_EQ(c.millisecond(), 0);
}

TEST(ChangeTime, WithinTheHourTheFirstEstimateStands) {
    MovingSky sky(kBirth);
    sky.sky->move(1, 5.7525, 12);  // 345.15': karana 1 ends at 360', 14.85' away: 29.7 minutes
    sky.sky->place(2, 0);
    TkxJCore chart(kBirth);
    TAstroTime t(chart);
    Calendar born = chart.PersonalData().CalendarBirthTime.value();
    EXPECT_EQ(t.Karana(), 1);
    EXPECT_EQ(minutesAfter(born, t.GetKaranaChangeTime()), 29);

    sky.sky->move(1, 13.0025, 12);  // 19.85' before the end of star 1: 39.7 minutes
    TkxJCore near(kBirth);
    EXPECT_EQ(minutesAfter(born, TAstroTime(near).GetStarChangeTime()), 39);
}

// Accelerated motion: the second step divides the arc by the mean speed over the first estimate
// (the chart read at the estimate cut to the minute), and no further refinement is made.
TEST(ChangeTime, TheSecondStepUsesTheMeanSpeedOverTheEstimate) {
    const double a = 10.0025, v = 12, acc = 6;  // degrees, per day, per day squared
    MovingSky sky(kBirth);
    sky.sky->move(1, a, v, acc);
    sky.sky->place(2, 0);
    TkxJCore chart(kBirth);
    Calendar born = chart.PersonalData().CalendarBirthTime.value();
    auto moved = [&](double minutes) {  // arc-minutes run after `minutes`
        double t = minutes / 1440;
        return (v * t + acc * t * t) * 60;
    };
    double B = 800 - a * 60;
    double m = B / (moved(60) / 60);
    double m2 = B / (moved(std::floor(m)) / m);
    double exact = m2;
    for (int i = 0; i < 50; ++i) exact = B / (moved(exact) / exact);  // the crossing itself
    ASSERT_GT(m, 60);
    ASSERT_GE(std::fabs(std::floor(m2) - std::floor(exact)), 1) << "the case must tell the steps apart";
    EXPECT_EQ(minutesAfter(born, TAstroTime(chart).GetStarChangeTime()), static_cast<int64_t>(m2));
}

// A property that does not move, or an unknown code, gives the birth moment instead of a
// division by zero.
TEST(ChangeTime, NoMotionOrAnUnknownCodeGivesTheBirthMoment) {
    MovingSky sky(kBirth);
    sky.sky->place(1, 50);
    sky.sky->place(2, 20);
    TkxJCore chart(kBirth);
    TAstroTime t(chart);
    Calendar born = chart.PersonalData().CalendarBirthTime.value();
    for (int code = 0; code <= 5; ++code) EXPECT_EQ(t.GetMoonPropertyChangeTime(code), born) << code;

    sky.sky->move(1, 50, 13);
    TkxJCore moving(kBirth);
    EXPECT_EQ(TAstroTime(moving).GetMoonPropertyChangeTime(5), born);
    EXPECT_EQ(TAstroTime(moving).GetMoonPropertyChangeTime(0), born);
}

}  // namespace
}  // namespace hv
