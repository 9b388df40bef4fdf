// Natural, aspect and motional strength, and the ranking of the totals.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "astro/engine/TkxShadbala.h"
#include "tests/astro/engine/StrengthFixture.h"

namespace hv {
namespace {

using test::handWorkedChart;
using test::withSidereal;

TEST(ShadbalaAspects, OrdinaryAspectByDistance) {
    struct Case { double e, expected; };
    const Case cases[] = {
        {0, 0},     {29.99, 0}, {30, 0},    {45, 7.5},   {60, 15}, {75, 30},  {90, 45},   {105, 37.5}, {120, 30},
        {135, 15},  {150, 0},   {165, 30},  {179.5, 59}, {180, 60}, {240, 30}, {299, 0.5}, {300, 0},    {359.9, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(TkxShadbala::OrdinaryAspect(c.e), c.expected) << c.e;
}

TEST(ShadbalaAspects, SpecialAspectsIncludeBothEndsOfTheirRanges) {
    struct Case { int planet; double e, expected; };
    const Case cases[] = {
        {5, 89.99, 0}, {5, 90, 15},  {5, 120, 15},  {5, 120.01, 0}, {5, 210, 15}, {5, 240, 15}, {5, 180, 0},
        {6, 120, 30},  {6, 150, 30}, {6, 240, 30},  {6, 270, 30},   {6, 200, 0},  {7, 60, 45},  {7, 90, 45},
        {7, 270, 45},  {7, 300, 45}, {7, 300.01, 0}, {1, 90, 0},    {3, 120, 0},  {4, 60, 0},   {2, 270, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TkxShadbala::SpecialAspect(c.planet, c.e), c.expected) << c.planet << " at " << c.e;
}

TEST(ShadbalaAspects, AspectsBetweenPlanetsOfAChart) {
    // Saturn 40, Mars 60 degrees ahead of it: Saturn's ordinary aspect on Mars is 15 and its
    // special aspect 45, negated as Saturn is a malefic.
    TkxShadbala s(withSidereal(handWorkedChart(), {{7, 100.0}, {5, 160.0}, {6, 200.0}}));
    XY saturnOnMars = s.getDrishtiVal(7, 5);
    EXPECT_EQ(saturnOnMars.x, -15);
    EXPECT_EQ(saturnOnMars.y, -45);
    // Planets in the same degree do not aspect each other.
    TkxShadbala together(withSidereal(handWorkedChart(), {{6, 128.4}}));
    EXPECT_EQ(together.getDrishtiVal(5, 6).x, 0);
    EXPECT_EQ(together.getDrishtiVal(6, 5).x, 0);
    EXPECT_EQ(together.getDrishtiVal(6, 5).y, 0);
}

TEST(ShadbalaAspects, WithoutABeneficAspectTheStrengthIsAQuarterOfTheMaleficSum) {
    // Venus moved to 110: the benefics Venus and Jupiter stand within 30 degrees behind Mars and
    // Jupiter and ahead of Venus, so those three receive no benefic aspect.
    TkxShadbala s(withSidereal(handWorkedChart(), {{4, 110.0}}));
    for (int p : {4, 5, 6}) {
        EXPECT_EQ(s.TotalSubhaBala.getBalaOf(p), 0) << p;
        EXPECT_LT(s.TotalAsubhaBala.getBalaOf(p), 0) << p;
        EXPECT_EQ(s.DrikBala.getBalaOf(p), TkxShadbala::Round(s.TotalAsubhaBala.getBalaOf(p) / 4, 2)) << p;
        EXPECT_EQ(s.DrishtiPinda.getBalaOf(p), s.TotalAsubhaBala.getBalaOf(p)) << p;
    }
    // Worked by hand: Mars receives 36.1 (Moon) + 42.43 (Sun) + 43.4 (Mercury) + 47.6 (Saturn).
    EXPECT_EQ(s.TotalAsubhaBala.getBalaOf(5), -169.53);
    EXPECT_EQ(s.DrikBala.getBalaOf(5), -42.38);
    EXPECT_EQ(s.DrikBala.getBalaOf(2), 0.86);
}

// Rebuilds a chart at a birth longitude, with the zone-to-mean-time difference of slot 43 that
// the chart derives from it (zone +5:30: -5.5 hours less the west-positive longitude / 15).
StrengthChart bornAtLongitude(int degrees, int minutes, const std::string& direction) {
    StrengthChart c = handWorkedChart();
    c.longDegree = degrees;
    c.longMinute = minutes;
    c.longDirection = direction;
    double west = (degrees + minutes / 60.0) * (direction == "E" ? -1 : 1);
    c.sayana[43] = -5.5 - west / 15;
    return c;
}

std::array<double, 5> motional(const TkxShadbala& s) {
    return {s.CheshtaBala.FBala[3], s.CheshtaBala.FBala[4], s.CheshtaBala.FBala[5], s.CheshtaBala.FBala[6],
            s.CheshtaBala.FBala[7]};
}

// The motional strength reduces the birth moment to the mean time of 76 degrees east, so for one
// zone time it is the same wherever the birth took place. West of 104 degrees the four-minutes
// rule with 180 - W + 104 lands a day early, and a rule that reads exactly 180 degrees as west
// also puts 180 E a day off; one expression for every longitude has neither fault.
TEST(ShadbalaMotion, MotionalStrengthDoesNotDependOnTheBirthLongitude) {
    const std::array<double, 5> reference = motional(TkxShadbala(bornAtLongitude(76, 16, "E")));
    EXPECT_EQ(reference, (std::array<double, 5>{49.45, 39.96, 59.37, 24.83, 38.27}));
    struct Place { int degrees, minutes; const char* direction; };
    const Place places[] = {
        {180, 0, "E"}, {179, 59, "E"}, {120, 0, "E"}, {76, 0, "E"},  {10, 0, "E"},   {0, 0, "E"},
        {0, 0, "W"},   {75, 0, "W"},   {103, 59, "W"}, {104, 0, "W"}, {104, 1, "W"}, {150, 0, "W"},
        {179, 59, "W"}, {180, 0, "W"},
    };
    for (const Place& p : places) {
        TkxShadbala s(bornAtLongitude(p.degrees, p.minutes, p.direction));
        EXPECT_EQ(motional(s), reference) << p.degrees << "°" << p.minutes << "' " << p.direction;
    }
}

TEST(ShadbalaMotion, TheLongitudeDirectionIsReadTrimmedAndUpperCased) {
    StrengthChart east = bornAtLongitude(76, 16, "E");
    StrengthChart loose = east;
    loose.longDirection = " e ";
    StrengthChart west = east;
    west.longDirection = "W";
    EXPECT_EQ(motional(TkxShadbala(loose)), motional(TkxShadbala(east)));
    EXPECT_NE(motional(TkxShadbala(west)), motional(TkxShadbala(east)));
}

// The day count from 1 January 1900 is signed: births before 1900 run the mean motions backwards
// instead of mirroring the dates after 1900. Worked by hand from the fixture at 04:20:30 (before
// sunrise, so each count is one day less).
TEST(ShadbalaMotion, BirthsBefore1900CountTheirDaysBackwards) {
    struct Case { int year, month, day; std::array<double, 5> expected; };
    const Case cases[] = {
        {1700, 1, 1, {39.44, 42.57, 40.17, 20.63, 13.63}},
        {1850, 3, 10, {16.46, 46.53, 49.17, 57.48, 2.05}},
        {1899, 12, 31, {5.11, 53.95, 18.94, 27.63, 2.33}},
        {1900, 1, 1, {6.31, 54.32, 19.18, 27.95, 2.01}},
        {1900, 1, 2, {7.51, 54.69, 19.42, 28.26, 1.68}},
    };
    for (const Case& c : cases) {
        StrengthChart chart = handWorkedChart();
        chart.birthYear = c.year;
        chart.birthMonth = c.month;
        chart.birthDay = c.day;
        TkxShadbala s(chart);
        EXPECT_EQ(motional(s), c.expected) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(s.CheshtaBala.getBalaOf(1), 0);
        EXPECT_EQ(s.CheshtaBala.getBalaOf(2), 0);
    }
}

TEST(ShadbalaRanks, EqualRatiosKeepTheLowerBodyFirst) {
    // Saturn at 7.3: the Moon and Saturn both have ratio 1.4; at 1.4 Venus and Saturn tie at 1.11.
    TkxShadbala moonTie(withSidereal(handWorkedChart(), {{7, 7.3}}));
    ASSERT_EQ(moonTie.ShadbalaRatio.getBalaOf(1), moonTie.ShadbalaRatio.getBalaOf(7));
    EXPECT_EQ(moonTie.RelativeRank.FBala, (std::array<double, 11>{0, 3, 2, 5, 6, 1, 7, 4, 0, 0, 0}));
    TkxShadbala venusTie(withSidereal(handWorkedChart(), {{7, 1.4}}));
    ASSERT_EQ(venusTie.ShadbalaRatio.getBalaOf(4), venusTie.ShadbalaRatio.getBalaOf(7));
    EXPECT_EQ(venusTie.RelativeRank.FBala, (std::array<double, 11>{0, 3, 2, 4, 5, 1, 7, 6, 0, 0, 0}));
}

}  // namespace
}  // namespace hv
