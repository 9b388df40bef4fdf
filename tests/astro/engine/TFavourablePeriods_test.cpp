// Favourable sub-periods over placed bodies: the rules of each kind, the Ketu major period, the
// walk from the sub-period that holds the start date, and starts outside the nine periods.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/DasaNode.h"
#include "astro/engine/TFavourablePeriods.h"
#include "foundation/Errors.h"
#include "tests/astro/engine/MovingEphemeris.h"

namespace hv {
namespace {

using test::kochiAt;
using test::MovingSky;

const TkxJCoreInput kBirth = kochiAt(1984, 2, 20, 8, 45, 10);

// The Moon at 0 degrees (a Ketu dasa from the birth moment), the lagna in `lagnaSign`, the other
// bodies where given (degrees), else in the middle of sign 3.
struct Finder {
    Finder(int lagnaSign, std::map<int, double> at) : sky(kBirth) {
        sky.sky->place(1, 0);
        for (int b = 2; b <= 8; ++b) sky.sky->place(b, 75);
        for (auto [b, lon] : at) sky.sky->place(b, lon);
        sky.sky->ascendantValue = (lagnaSign - 1) * 30 + 10;
        chart = std::make_unique<TkxJCore>(kBirth);
        finder = std::make_unique<TFavourablePeriods>(*chart);
        born = chart->PersonalData().CalendarBirthTime.value();
    }
    std::vector<OutputFavourable> rows(int kind, double fromYears, double toYears) {
        return finder->getFavourablePeriodsFor(InputFavourable(0, after(fromYears), after(toYears), kind, born, 0));
    }
    Calendar after(double years) const {
        Calendar c = born;
        c.add(Calendar::MILLISECOND, static_cast<int64_t>(years * 365.25 * 86400000));
        return c;
    }
    MovingSky sky;
    std::unique_ptr<TkxJCore> chart;
    std::unique_ptr<TFavourablePeriods> finder;
    Calendar born;
};

std::vector<std::pair<int, int>> lords(const std::vector<OutputFavourable>& rows) {
    std::vector<std::pair<int, int>> out;
    for (const OutputFavourable& r : rows) out.emplace_back(r.Bhukthi, r.Result);
    return out;
}

TEST(FavourableRules, MarriageFavoursTheSeventhLordVenusRahuAndBodiesInTheSeventh) {
    // Lagna Leo: the 7th is Aquarius, ruled by Saturn.
    Finder leo(5, {{7, 40}, {2, 100}, {5, 310}, {6, 40}});
    EXPECT_TRUE(leo.finder->isPlanetBeneficFor(1, 7));   // the 7th lord, wherever it stands
    EXPECT_FALSE(leo.finder->isPlanetBeneficFor(1, 2));  // the Sun outside the 7th
    EXPECT_TRUE(leo.finder->isPlanetBeneficFor(1, 4));   // Venus always
    EXPECT_TRUE(leo.finder->isPlanetBeneficFor(1, 8));   // Rahu always
    EXPECT_TRUE(leo.finder->isPlanetBeneficFor(1, 5));   // Mars in the 7th
    EXPECT_FALSE(leo.finder->isPlanetBeneficFor(1, 9));  // Ketu never, even in the 7th below
    EXPECT_FALSE(leo.finder->isPlanetBeneficFor(1, 6));  // Jupiter in Taurus (10th) does not aspect the 7th

    Finder sunInSeventh(5, {{2, 310}, {8, 130}});  // Ketu in Aquarius, the 7th
    EXPECT_TRUE(sunInSeventh.finder->isPlanetBeneficFor(1, 2));
    EXPECT_FALSE(sunInSeventh.finder->isPlanetBeneficFor(1, 9));
    Finder jupiterAspects(5, {{6, 190}});  // Jupiter in Libra (3rd): its 5th aspect falls on the 7th
    EXPECT_TRUE(jupiterAspects.finder->isPlanetBeneficFor(1, 6));
    // Lagna Aquarius: the 7th is Leo, so the Sun is its lord.
    Finder aquarius(11, {{2, 100}});
    EXPECT_TRUE(aquarius.finder->isPlanetBeneficFor(1, 2));
}

TEST(FavourableRules, CareerBusinessAndConstruction) {
    // Lagna Aries: lords of 1 Mars, 2 Venus, 4 Moon, 9 Jupiter, 10 Saturn, 11 Saturn.
    Finder aries(1, {{2, 40}, {3, 280}, {4, 190}, {5, 160}, {6, 100}, {7, 130}});
    // Career: lords of 1 and 10; Venus and Mercury only in the 1st or 10th.
    EXPECT_TRUE(aries.finder->isPlanetBeneficFor(2, 5));
    EXPECT_TRUE(aries.finder->isPlanetBeneficFor(2, 7));
    EXPECT_FALSE(aries.finder->isPlanetBeneficFor(2, 4));  // Venus in Libra (7th)
    EXPECT_TRUE(aries.finder->isPlanetBeneficFor(2, 3));   // Mercury alone in Capricorn (10th)
    EXPECT_TRUE(aries.finder->isPlanetBeneficFor(2, 6));   // Jupiter in Cancer aspects the 10th
    EXPECT_FALSE(aries.finder->isPlanetBeneficFor(2, 2));
    // Business: lords of 1, 2, 9, 10 and 11.
    for (int p : {5, 4, 6, 7}) EXPECT_TRUE(aries.finder->isPlanetBeneficFor(3, p)) << p;
    for (int p : {1, 2, 3, 8, 9}) EXPECT_FALSE(aries.finder->isPlanetBeneficFor(3, p)) << p;
    // Construction: the 4th lord (the Moon); Jupiter in the 4th.
    EXPECT_TRUE(aries.finder->isPlanetBeneficFor(4, 1));
    EXPECT_TRUE(aries.finder->isPlanetBeneficFor(4, 6));
    EXPECT_FALSE(aries.finder->isPlanetBeneficFor(4, 2));
    // Any other kind favours nothing.
    for (int p = 1; p <= 9; ++p) EXPECT_FALSE(aries.finder->isPlanetBeneficFor(0, p));
}

TEST(FavourableRules, MercuryIsSpoiltBySunSaturnOrKetuInItsSign) {
    Finder alone(1, {{3, 280}});
    EXPECT_TRUE(TFavourablePeriods::isBeneficPlanet(*alone.chart, 3));
    Finder withSun(1, {{3, 280}, {2, 285}});
    EXPECT_FALSE(TFavourablePeriods::isBeneficPlanet(*withSun.chart, 3));
    Finder withKetu(1, {{3, 280}, {8, 100}});  // Ketu opposite Rahu, in Capricorn
    EXPECT_FALSE(TFavourablePeriods::isBeneficPlanet(*withKetu.chart, 3));
    EXPECT_TRUE(TFavourablePeriods::isBeneficPlanet(*withKetu.chart, 4));
}

// A Ketu major period reports only Jupiter's sub-period for career and construction, Jupiter's
// and Venus's for business, with result 1, even though Mars rules the lagna.
TEST(FavourablePeriods, AKetuMajorPeriodHasItsOwnRuleForCareerBusinessAndConstruction) {
    Finder aries(1, {{2, 40}, {3, 280}, {4, 190}, {5, 160}, {6, 100}, {7, 130}});
    using Rows = std::vector<std::pair<int, int>>;
    EXPECT_EQ(lords(aries.rows(3, 0.01, 6.9)), (Rows{{4, 1}, {6, 1}}));
    EXPECT_EQ(lords(aries.rows(2, 0.01, 6.9)), (Rows{{6, 1}}));
    EXPECT_EQ(lords(aries.rows(4, 0.01, 6.9)), (Rows{{6, 1}}));
    for (const OutputFavourable& r : aries.rows(3, 0.01, 6.9)) EXPECT_EQ(r.Dasa, 9);
    // Marriage rates a Ketu major period like any other: Venus and Rahu are always favourable.
    Rows marriage = lords(aries.rows(1, 0.01, 6.9));
    EXPECT_NE(std::find(marriage.begin(), marriage.end(), std::make_pair(4, 1)), marriage.end());
    EXPECT_NE(std::find(marriage.begin(), marriage.end(), std::make_pair(8, 1)), marriage.end());
}

TEST(FavourablePeriods, TheWalkCoversWholeSubPeriodsFromTheOneHoldingTheStart) {
    Finder aries(1, {{2, 40}, {3, 280}, {4, 190}, {5, 160}, {6, 100}, {7, 130}});
    DasaNode node(*aries.chart);
    TkxDasa ketuVenus = node.subDasa(1).subDasa(2).getTimeDuration();
    TkxDasa venusSun = node.subDasa(2).subDasa(2).getTimeDuration();

    // A range inside one sub-period: that one row at most.
    std::vector<OutputFavourable> one = aries.rows(1, 1.0, 1.1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Dasa, 9);
    EXPECT_EQ(one[0].Bhukthi, 4);
    EXPECT_EQ(one[0].StartDate, ketuVenus.StartTime);
    EXPECT_EQ(one[0].EndDate, ketuVenus.EndTime);

    // A start equal to a sub-period's start lies in it.
    InputFavourable q(0, ketuVenus.StartTime, ketuVenus.StartTime, 1, aries.born, 0);
    ASSERT_EQ(aries.finder->getFavourablePeriodsFor(q).size(), 1u);
    q.StartDate = venusSun.StartTime;
    q.EndDate = venusSun.StartTime;
    q.FavourableType = 3;  // Venus rules the 2nd: its major period favours business
    std::vector<OutputFavourable> at = aries.finder->getFavourablePeriodsFor(q);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0].Dasa, 4);
    EXPECT_EQ(at[0].Bhukthi, 2);

    // Rows in time order, never beyond the ninth major period, and never a period's own first.
    std::vector<OutputFavourable> all = aries.rows(1, 0.01, 150);
    ASSERT_FALSE(all.empty());
    TkxDasa ninth = node.subDasa(9).getTimeDuration();
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_NE(all[i].Dasa, all[i].Bhukthi);
        EXPECT_TRUE(all[i].StartDate.before(all[i].EndDate));
        if (i > 0) {
            EXPECT_FALSE(all[i].StartDate.before(all[i - 1].EndDate));
        }
    }
    EXPECT_EQ(all.back().Dasa, ninth.Lord);
    EXPECT_FALSE(all.back().EndDate.after(ninth.EndTime));
}

TEST(FavourablePeriods, StartsOutsideTheNinePeriodsAndUnknownKindsGiveNothing) {
    Finder aries(1, {{2, 40}, {4, 190}});
    EXPECT_TRUE(aries.rows(1, -1, 5).empty());   // before the birth dasa began
    EXPECT_TRUE(aries.rows(1, 121, 130).empty());  // after the ninth major period
    EXPECT_TRUE(aries.rows(5, 0.01, 100).empty());
    EXPECT_TRUE(aries.rows(0, 0.01, 100).empty());
    EXPECT_THROW(TFavourablePeriods().getFavourablePeriodsFor(InputFavourable()), MissingObjectError);
}

}  // namespace
}  // namespace hv
