// Directional and temporal strength: day and night, the parts of the day, the weekday, year,
// month and hour lords, declination and planetary war.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/engine/TkxShadbala.h"
#include "tests/astro/engine/StrengthFixture.h"

namespace hv {
namespace {

using test::handWorkedChart;
using test::withSidereal;

// The hand-worked chart with sunrise 06:00 and sunset 18:00 (a 12-hour day and night), born on
// the given date and clock time.
StrengthChart bornAt(int year, int month, int day, int hour, int minute) {
    StrengthChart c = handWorkedChart();
    c.sayana[41] = 6.0;
    c.sayana[42] = 18.0;
    c.birthYear = year;
    c.birthMonth = month;
    c.birthDay = day;
    c.birthHour = hour;
    c.birthMinute = minute;
    c.birthSecond = 0;
    return c;
}

// The bodies a row gives a value, as a bit set of bodies 1-10.
int bodiesWithValue(const TkxBala& row) {
    int set = 0;
    for (int b = 1; b <= 10; ++b)
        if (row.FBala[b] != 0) set |= 1 << b;
    return set;
}

constexpr int kMoon = 1 << 1, kSun = 1 << 2, kMercury = 1 << 3, kVenus = 1 << 4, kMars = 1 << 5,
              kJupiter = 1 << 6, kSaturn = 1 << 7;

TEST(ShadbalaTime, ThirdsOfTheDayAndNight) {
    // Monday 14 May 1990. Jupiter always gets 60. Sunrise and sunset count as day; after
    // midnight the night runs on past 24.
    struct Case { int hour, minute; int lords; };
    const Case cases[] = {
        {6, 0, kMercury | kJupiter},  {9, 59, kMercury | kJupiter}, {10, 0, kSun | kJupiter},
        {12, 0, kSun | kJupiter},     {16, 0, kSaturn | kJupiter},  {18, 0, kSaturn | kJupiter},
        {21, 0, kMoon | kJupiter},    {22, 0, kVenus | kJupiter},   {1, 0, kVenus | kJupiter},
        {3, 0, kMars | kJupiter},     {5, 59, kMars | kJupiter},
    };
    for (const Case& c : cases) {
        TkxShadbala s(bornAt(1990, 5, 14, c.hour, c.minute));
        EXPECT_EQ(bodiesWithValue(s.TribhagaBala), c.lords) << c.hour << ":" << c.minute;
        EXPECT_EQ(s.TribhagaBala.getBalaOf(6), 60);
    }
}

TEST(ShadbalaTime, ABirthBeforeSunriseBelongsToThePreviousWeekday) {
    // Monday 14 May 1990: 00:30 and 05:00 count as Sunday (the Sun's day), sunrise itself and
    // 22:00 as Monday (the Moon's).
    struct Case { int hour, minute; int lord; };
    const Case cases[] = {{0, 30, 2}, {5, 0, 2}, {6, 0, 1}, {12, 0, 1}, {22, 0, 1}, {23, 59, 1}};
    for (const Case& c : cases) {
        TkxShadbala s(bornAt(1990, 5, 14, c.hour, c.minute));
        EXPECT_EQ(bodiesWithValue(s.VaraBala), 1 << c.lord) << c.hour << ":" << c.minute;
        EXPECT_EQ(s.VaraBala.getBalaOf(c.lord), 45);
    }
    // The year and month lords of 05:00 on Monday are those of Sunday noon.
    TkxShadbala early(bornAt(1990, 5, 14, 5, 0)), sunday(bornAt(1990, 5, 13, 12, 0));
    EXPECT_EQ(early.AbdaBala.FBala, sunday.AbdaBala.FBala);
    EXPECT_EQ(early.MasaBala.FBala, sunday.MasaBala.FBala);
}

// Days from 24 August 1805 less one, reduced by the period, give the weekday on which the year
// (360 days) or month (30 days) began.
TEST(ShadbalaTime, YearAndMonthLordsFollowTheirPeriods) {
    struct Case { int year, month, day; int yearLord, monthLord; };
    const Case cases[] = {
        // n = 0: both periods begin on the day itself, Sunday 25 August 1805.
        {1805, 8, 25, 2, 2},
        // n = 29: the month still began on 25 August (Sunday); n = 30 starts a month on Tuesday.
        {1805, 9, 23, 2, 2},
        {1805, 9, 24, 2, 5},
        // n = 360: a year begins on Wednesday 20 August 1806.
        {1806, 8, 20, 3, 3},
        // The hand-worked chart's astrological day, Wednesday 16 May 1990: n = 67469, the year
        // began 149 days earlier (Monday 18 December 1989), the month 29 days earlier (Tuesday
        // 17 April).
        {1990, 5, 16, 1, 5},
    };
    for (const Case& c : cases) {
        TkxShadbala s(bornAt(c.year, c.month, c.day, 12, 0));
        EXPECT_EQ(bodiesWithValue(s.AbdaBala), 1 << c.yearLord) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(s.AbdaBala.getBalaOf(c.yearLord), 15);
        EXPECT_EQ(bodiesWithValue(s.MasaBala), 1 << c.monthLord) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(s.MasaBala.getBalaOf(c.monthLord), 30);
    }
}

TEST(ShadbalaTime, HourLordsRunInChaldeanOrderFromSunrise) {
    // Monday 14 May 1990 (weekday lord the Moon): hours from 06:00 are ruled by the Moon,
    // Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon ... (23:00 is the 18th hour, Mars); 05:30 before sunrise is the last
    // hour of Sunday's night (23 hours after sunrise, Sunday's order: Mercury).
    struct Case { int day, hour, minute; int lord; };
    const Case cases[] = {{14, 6, 30, 1}, {14, 7, 0, 7}, {14, 8, 10, 6}, {14, 12, 0, 3}, {14, 13, 59, 1},
                          {14, 23, 0, 5}, {14, 5, 30, 3}, {13, 6, 0, 2}};
    for (const Case& c : cases) {
        TkxShadbala s(bornAt(1990, 5, c.day, c.hour, c.minute));
        EXPECT_EQ(bodiesWithValue(s.HoraBala), 1 << c.lord) << c.day << " " << c.hour << ":" << c.minute;
    }
}

TEST(ShadbalaTime, DayAndNightStrengthPeaksAtLocalNoonAndMidnight) {
    TkxShadbala midnight(bornAt(1990, 5, 14, 0, 0));
    for (int p : {1, 5, 7, 3}) EXPECT_EQ(midnight.DivaratriBala.getBalaOf(p), 60) << p;
    for (int p : {2, 6, 4}) EXPECT_EQ(midnight.DivaratriBala.getBalaOf(p), 0) << p;
    TkxShadbala noon(bornAt(1990, 5, 14, 12, 0));
    for (int p : {2, 6, 4, 3}) EXPECT_EQ(noon.DivaratriBala.getBalaOf(p), 60) << p;
    for (int p : {1, 5, 7}) EXPECT_EQ(noon.DivaratriBala.getBalaOf(p), 0) << p;
    TkxShadbala evening(bornAt(1990, 5, 14, 18, 0));
    for (int p : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(evening.DivaratriBala.getBalaOf(p), 30) << p;
    for (int hour = 0; hour < 24; ++hour) {
        TkxShadbala s(bornAt(1990, 5, 14, hour, 17));
        for (int p = 1; p <= 7; ++p) {
            EXPECT_GE(s.DivaratriBala.getBalaOf(p), 0) << hour << " " << p;
            EXPECT_LE(s.DivaratriBala.getBalaOf(p), 60) << hour << " " << p;
        }
    }
}

TEST(ShadbalaTime, DeclinationStrengthBySideOfTheEquator) {
    struct Case { int body; double tropical; double expected; };
    const Case cases[] = {
        {2, 0.0, 60},      // the Sun at the equinox: declination 0, 30 doubled
        {2, 90.0, 120},    // at the solstice: declination 24, north
        {2, 270.0, 0},     // the winter solstice
        {1, 270.0, 60},    // the Moon gains in the south
        {1, 90.0, 0},
        {7, 90.0, 0},      // Saturn likewise
        {3, 270.0, 60},    // Mercury gains on either side
        {3, 90.0, 60},
        {6, 180.0, 30},    // Jupiter at the other equinox
        {5, 37.5, 47.76},  // mid third step: (703 + 7.5 x 299 / 15) / 60 = 14.2083, x 60 / 48
    };
    for (const Case& c : cases) {
        StrengthChart chart = handWorkedChart();
        chart.sayana[c.body] = c.tropical;
        TkxShadbala s(chart);
        EXPECT_EQ(s.AyanaBala.getBalaOf(c.body), c.expected) << c.body << " at " << c.tropical;
    }
}

// The strength a war is fought with: every positional, directional and time strength so far.
double warStrength(const TkxShadbala& s, int p) {
    return s.DigBala.FBala[p] + s.TotalSthaanaBala.FBala[p] + s.DivaratriBala.FBala[p] + s.PakshaBala.FBala[p] +
           s.TribhagaBala.FBala[p] + s.AbdaBala.FBala[p] + s.MasaBala.FBala[p] + s.VaraBala.FBala[p] +
           s.HoraBala.FBala[p] + s.AyanaBala.FBala[p];
}

TEST(ShadbalaTime, ThePlanetAheadWithinADegreeLosesTheWar) {
    // Mercury and Venus half a degree apart, Jupiter moved out of its war with Mars.
    for (double mercury : {62.3, 61.3}) {
        TkxShadbala s(withSidereal(handWorkedChart(), {{3, mercury}, {4, 61.8}, {6, 200.0}}));
        double q = std::fabs((warStrength(s, 3) - warStrength(s, 4)) / (6.6 - 16.6));
        double mercuryShare = mercury > 61.8 ? -q : q;
        EXPECT_EQ(s.YudhaBala.getBalaOf(3), TkxShadbala::Round(mercuryShare, 2)) << mercury;
        EXPECT_EQ(s.YudhaBala.getBalaOf(4), TkxShadbala::Round(-mercuryShare, 2)) << mercury;
        EXPECT_NE(q, 0);
        for (int p : {1, 2, 5, 6, 7}) EXPECT_EQ(s.YudhaBala.getBalaOf(p), 0) << p;
    }
    // A full degree apart is no war.
    TkxShadbala apart(withSidereal(handWorkedChart(), {{5, 127.9}}));
    EXPECT_EQ(bodiesWithValue(apart.YudhaBala), 0);
}

TEST(ShadbalaTime, APlanetInTwoWarsAddsUpBoth) {
    // Mars 128.4 between Venus 128.0 and Jupiter 128.9: Mars loses to Venus (Mars ahead) and
    // wins against Jupiter; each war rounds the running value.
    TkxShadbala s(withSidereal(handWorkedChart(), {{4, 128.0}}));
    double q45 = std::fabs((warStrength(s, 4) - warStrength(s, 5)) / (16.6 - 9.4));
    double q46 = std::fabs((warStrength(s, 4) - warStrength(s, 6)) / (16.6 - 190.4));
    double q56 = std::fabs((warStrength(s, 5) - warStrength(s, 6)) / (9.4 - 190.4));
    // Pairs in order (4,5), (4,6), (5,6): Venus behind both, so Venus wins both of its wars.
    double venus = TkxShadbala::Round(TkxShadbala::Round(q45, 2) + q46, 2);
    double mars = TkxShadbala::Round(TkxShadbala::Round(-q45, 2) + q56, 2);
    double jupiter = TkxShadbala::Round(TkxShadbala::Round(-q46, 2) - q56, 2);
    EXPECT_EQ(s.YudhaBala.getBalaOf(4), venus);
    EXPECT_EQ(s.YudhaBala.getBalaOf(5), mars);
    EXPECT_EQ(s.YudhaBala.getBalaOf(6), jupiter);
}

}  // namespace
}  // namespace hv
