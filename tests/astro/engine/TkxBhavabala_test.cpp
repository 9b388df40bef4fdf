// The house strength of the hand-worked chart, row by row, and its rules at their boundaries.
#include <gtest/gtest.h>

#include <array>

#include "astro/engine/TkxBhavabala.h"
#include "astro/engine/TkxShadbala.h"
#include "foundation/Errors.h"
#include "tests/astro/engine/StrengthFixture.h"

namespace hv {
namespace {

using test::handWorkedChart;
using test::withSidereal;

struct BhavabalaRow {
    const char* name;
    TkxHouseBala TkxBhavabala::*row;
    std::array<double, 12> houses;
};

// Worked by hand from the fixture with Mercury's aspects by association (method 1): the Moon,
// Venus and Jupiter aspect as benefics; house 1 (95.5, Cancer, lord the Moon) receives the
// quartered 2.28 (Moon) + 0.46 (Venus) against 4.31 (Sun) + 12.75 (Mercury, in full) + 10.95
// (Saturn), and takes the Moon's total 500.0 as its lord's strength.
const BhavabalaRow kHandWorked[] = {
        {"BhavadipatiBala", &TkxBhavabala::BhavadipatiBala, {500.0, 448.94, 537.1, 380.22, 481.24, 416.49, 413.72, 413.72, 416.49, 481.24, 380.22, 537.1}},
        {"BhavadigBala", &TkxBhavabala::BhavadigBala, {30.0, 20.0, 40.0, 30.0, 40.0, 10.0, 30.0, 10.0, 10.0, 60.0, 50.0, 50.0}},
        {"BhavaDrishtiBala", &TkxBhavabala::BhavaDrishtiBala, {-25.27, -50.48, -29.25, 6.74, -35.95, -10.88, 12.97, 29.13, 35.38, 1.61, 34.59, -0.73}},
        {"TotalBhavaBala", &TkxBhavabala::TotalBhavaBala, {504.73, 418.46, 547.85, 416.96, 485.29, 415.61, 456.69, 452.85, 461.87, 542.85, 464.81, 586.37}},
        {"BhavaBalaInRupas", &TkxBhavabala::BhavaBalaInRupas, {8.41, 6.97, 9.13, 6.95, 8.09, 6.93, 7.61, 7.55, 7.7, 9.05, 7.75, 9.77}},
        {"RelativeRank", &TkxBhavabala::RelativeRank, {4.0, 10.0, 2.0, 11.0, 5.0, 12.0, 8.0, 9.0, 7.0, 3.0, 6.0, 1.0}},
        {"DrishtiPinda", &TkxBhavabala::DrishtiPinda, {-25.27, -50.48, -29.25, 6.74, -35.95, -10.88, 12.97, 29.13, 35.38, 1.61, 34.59, -0.73}},
        {"TotalSubhaBala", &TkxBhavabala::TotalSubhaBala, {2.74, 12.43, 20.29, 22.83, 48.35, 59.71, 53.17, 63.54, 53.04, 33.3, 47.75, 2.2}},
        {"TotalAsubhaBala", &TkxBhavabala::TotalAsubhaBala, {-28.01, -62.91, -49.54, -16.09, -84.3, -70.59, -40.2, -34.41, -17.66, -31.69, -13.16, -2.93}},
};

class HandWorkedBhavabala : public ::testing::Test {
protected:
    StrengthChart chart = handWorkedChart();
    TkxShadbala strength{chart};
    TkxBhavabala b{chart, strength};
};

TEST_F(HandWorkedBhavabala, EveryRowMatchesTheHandComputationToTheLastDigit) {
    for (const BhavabalaRow& r : kHandWorked) {
        const TkxHouseBala& row = b.*r.row;
        EXPECT_EQ(row.FHouseBala[0], 0) << r.name;
        for (int h = 1; h <= 12; ++h) EXPECT_EQ(row.FHouseBala[h], r.houses[h - 1]) << r.name << " house " << h;
        const double named[] = {row.First,   row.Second, row.Third, row.Fourth, row.Fifth,    row.Sixth,
                                row.Seventh, row.Eighth, row.Ninth, row.Tenth,  row.Eleventh, row.Twelfth};
        for (int h = 1; h <= 12; ++h) EXPECT_EQ(named[h - 1], r.houses[h - 1]) << r.name << " named field " << h;
    }
}

TEST_F(HandWorkedBhavabala, AspectValuesOnAHouse) {
    // House 1: the Moon's quartered 2.28 counts as benefic, Mercury's full 12.75 as malefic.
    EXPECT_EQ(b.getSamanyaDrishtiValuesFor(1, 1), 2.28);
    EXPECT_EQ(b.getSamanyaDrishtiValuesFor(3, 1), -12.75);
    EXPECT_EQ(b.getViseshalDrishtiValuesFor(7, 1), 0);
    EXPECT_THROW(b.getSamanyaDrishtiValuesFor(8, 1), IndexError);
    EXPECT_THROW(b.getViseshalDrishtiValuesFor(1, 13), IndexError);
    EXPECT_THROW(b.getViseshalDrishtiValuesFor(0, 1), IndexError);
}

TEST(Bhavabala, DirectionalStrengthByTheLongitudeOfTheBhavaMiddle) {
    // Every bhava middle at m: the reference house R gives house h 10 x its circular distance.
    struct Case { double middle; int reference; };
    const Case cases[] = {
        {0, 4},    {59.99, 4},  {60, 7},   {89.99, 7}, {90, 10},  {120, 4},  {150, 7},  {209.99, 7}, {210, 1},
        {240, 7},  {250, 7},    {255, 4},  {260, 4},   {285, 10}, {300, 7},  {330, 10}, {359.99, 10},
    };
    for (const Case& c : cases) {
        StrengthChart chart = handWorkedChart();
        for (int h = 1; h <= 12; ++h) chart.bhavaMiddles[h] = c.middle;
        TkxShadbala strength(chart);
        TkxBhavabala b(chart, strength);
        for (int h = 1; h <= 12; ++h) {
            int f = ((c.reference - h) % 12 + 12) % 12;
            int distance = f <= 6 ? f : 12 - f;
            EXPECT_EQ(b.BhavadigBala.getBalaOf(h), 10 * distance) << c.middle << " house " << h;
        }
    }
}

TEST(Bhavabala, JupiterAndMercuryAspectInFullTheOthersWithAQuarter) {
    // Jupiter 128.5 and Saturn 283.5, each 120 degrees behind a bhava middle (houses 5 and 6).
    StrengthChart chart = withSidereal(handWorkedChart(), {{6, 128.5}, {7, 283.5}});
    chart.bhavaMiddles[5] = 248.5;
    chart.bhavaMiddles[6] = 43.5;
    TkxShadbala strength(chart);
    TkxBhavabala b(chart, strength);
    EXPECT_EQ(b.getSamanyaDrishtiValuesFor(6, 5), 30);
    EXPECT_EQ(b.getViseshalDrishtiValuesFor(6, 5), 30);
    EXPECT_EQ(b.getSamanyaDrishtiValuesFor(7, 6), -7.5);
    EXPECT_EQ(b.getViseshalDrishtiValuesFor(7, 6), 0);
    // Saturn's special aspect from 60 degrees behind is quartered too: 45 / 4 = 11.25.
    chart.bhavaMiddles[7] = 343.5;
    TkxBhavabala b7(chart, strength);
    EXPECT_EQ(b7.getViseshalDrishtiValuesFor(7, 7), -11.25);
    EXPECT_EQ(b7.getSamanyaDrishtiValuesFor(7, 7), -3.75);
}

TEST(Bhavabala, MercuryMethodDecidesWhichAspectsAreBenefic) {
    // Mercury moved in with Saturn (285.0): by association it is a malefic, always benefic with
    // method 2. The Moon counts as benefic either way, the Sun never.
    StrengthChart chart = withSidereal(handWorkedChart(), {{3, 285.0}});
    TkxShadbala strength(chart);
    TkxBhavabala byAssociation(chart, strength);
    chart.mercuryBeneficMethod = 2;
    TkxBhavabala alwaysBenefic(chart, strength);

    const bool expectedByAssociation[8] = {false, true, false, false, true, false, true, false};
    const bool expectedAlways[8] = {false, true, false, true, true, false, true, false};
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(byAssociation.isSubhaDrik(p), expectedByAssociation[p]) << p;
        EXPECT_EQ(alwaysBenefic.isSubhaDrik(p), expectedAlways[p]) << p;
    }
    for (int h = 1; h <= 12; ++h) {
        EXPECT_EQ(alwaysBenefic.getSamanyaDrishtiValuesFor(3, h), -byAssociation.getSamanyaDrishtiValuesFor(3, h)) << h;
        // Mercury's aspect moves from the malefic to the benefic sum.
        double mercury = alwaysBenefic.getSamanyaDrishtiValuesFor(3, h);
        EXPECT_EQ(alwaysBenefic.TotalSubhaBala.getBalaOf(h),
                  TkxShadbala::Round(byAssociation.TotalSubhaBala.getBalaOf(h) + mercury, 2)) << h;
    }
}

TEST(Bhavabala, TiedHousesKeepTheLowerHouseFirst) {
    // Equal middles give equal strengths; the ranks then follow the house numbers.
    StrengthChart chart = handWorkedChart();
    for (int h = 1; h <= 12; ++h) chart.bhavaMiddles[h] = 100.0;
    for (int h : {4, 10}) chart.bhavaMiddles[h] = 10.0;
    TkxShadbala strength(chart);
    TkxBhavabala b(chart, strength);
    // Houses 3 and 5 lie equally far from the reference house 10.
    ASSERT_EQ(b.BhavaBalaInRupas.getBalaOf(3), b.BhavaBalaInRupas.getBalaOf(5));
    std::array<int, 13> houseOfRank{};
    for (int h = 1; h <= 12; ++h) houseOfRank.at(static_cast<int>(b.RelativeRank.getBalaOf(h))) = h;
    for (int rank = 1; rank <= 12; ++rank) ASSERT_NE(houseOfRank[rank], 0) << "rank " << rank;
    for (int rank = 2; rank <= 12; ++rank) {
        int before = houseOfRank[rank - 1], after = houseOfRank[rank];
        double a = b.BhavaBalaInRupas.getBalaOf(before), c = b.BhavaBalaInRupas.getBalaOf(after);
        EXPECT_GE(a, c) << "rank " << rank;
        if (a == c) {
            EXPECT_LT(before, after) << "rank " << rank;
        }
    }
}

}  // namespace
}  // namespace hv
