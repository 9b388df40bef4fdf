// The sign, star, house, upagraha and container views.
#include <gtest/gtest.h>

#include "astro/chart/TkxViews.h"
#include "foundation/Errors.h"
#include "tests/astro/chart/ChartFixtures.h"

namespace hv {
namespace {

using test::inSign;
using test::recordsWith;

TEST(TkxRasi, NatureLordAndDignitiesBySign) {
    struct Row {
        int sign, lord, exalted, debilitated;
        const char* nature;  // C movable, S fixed, U dual
    };
    // Each sign names at most one body per dignity, and 0 means none. Body 11 is left out although
    // TkxPlanet gives it dignities: sign 9 reports 9 as exalted and sign 10 reports 6 as
    // debilitated.
    const Row rows[] = {{1, 5, 2, 7, "C"},  {2, 4, 1, 0, "S"}, {3, 3, 8, 9, "U"},  {4, 1, 6, 5, "C"},
                        {5, 2, 0, 0, "S"},  {6, 3, 3, 4, "U"}, {7, 4, 7, 2, "C"},  {8, 5, 0, 1, "S"},
                        {9, 6, 9, 8, "U"},  {10, 7, 5, 6, "C"}, {11, 7, 0, 0, "S"}, {12, 6, 4, 3, "U"}};
    auto refs = recordsWith({});
    for (const Row& r : rows) {
        TkxRasi rasi(refs, r.sign);
        EXPECT_EQ(rasi.Value(), r.sign);
        EXPECT_EQ(rasi.Lord().Value(), r.lord) << r.sign;
        EXPECT_EQ(rasi.ExaltedPlanet(), r.exalted) << r.sign;
        EXPECT_EQ(rasi.DebilitatedPlanet(), r.debilitated) << r.sign;
        EXPECT_EQ(rasi.IsChara(), r.nature[0] == 'C') << r.sign;
        EXPECT_EQ(rasi.IsSthira(), r.nature[0] == 'S') << r.sign;
        EXPECT_EQ(rasi.IsUbhaya(), r.nature[0] == 'U') << r.sign;
        EXPECT_EQ(rasi.IsOjja(), r.sign % 2 == 1);
        EXPECT_EQ(rasi.IsYugma(), r.sign % 2 == 0);
    }
    EXPECT_THROW(TkxRasi(refs, 13).Lord(), IndexError);
}

TEST(TkxStar, StarLordQuarterAndBalance) {
    struct Case {
        double longitude;
        int star, lord, quarter;
        double elapsed, balance;
    };
    const double m = 1.0 / 60;
    // A star spans 800 arc-minutes and a quarter 200. The balance is the lord's years times the
    // unelapsed share: at 200' it is 7 * 600 / 800 = 5.25. A longitude on a boundary opens the
    // next star or quarter, so 800' has nothing elapsed and the full 20 years left.
    const Case cases[] = {
        {0, 1, 9, 1, 0, 7},                            // Aries 0: Ketu's full 7 years
        {200 * m, 1, 9, 2, 200 * m, 5.25},             // second quarter
        {400 * m, 1, 9, 3, 400 * m, 3.5},
        {600 * m, 1, 9, 4, 600 * m, 1.75},
        {799 * m, 1, 9, 4, 799 * m, 7.0 / 800},
        {800 * m, 2, 4, 1, 0, 20},                     // 13 degrees 20: star 2, nothing elapsed
        {20, 2, 4, 3, 400 * m, 10},                    // half of Venus's 20 years
        {359.99, 27, 3, 4, 800 * m - 0.01, 17 * 0.01 * 60 / 800},
    };
    for (const Case& c : cases) {
        auto refs = recordsWith({{1, c.longitude}});
        TkxStar star(refs, 1);
        EXPECT_EQ(star.Value(), c.star) << c.longitude;
        EXPECT_EQ(star.Lord().Value(), c.lord) << c.longitude;
        EXPECT_EQ(star.Quarter(), c.quarter) << c.longitude;
        // The elapsed part is in degrees, not arc-minutes, which is why the expected values are
        // multiplied by m.
        EXPECT_NEAR(star.ElapsedLongitude(), c.elapsed, 1e-9) << c.longitude;
        EXPECT_NEAR(star.Dasabalance(), c.balance, 1e-9) << c.longitude;
    }
}

TEST(TkxStar, SubLordsWalkTheVimshottariOrder) {
    // Star 1 (Ketu, 800'): spans of Ketu 46.67', Venus to 180', Sun to 220', Moon to 286.67',
    // Mars to 333.33', Rahu to 453.33', Jupiter to 560', Saturn to 686.67', Mercury to 800'.
    struct Case {
        double arcMinutes;
        int level, lord;
    };
    // Each level splits a span again by the lords' years over 120, starting with the span's own
    // lord. Venus's part runs from 46.67' to 180'; its first sub-part is 133.33 * 20 / 120 =
    // 22.22' long and ends at 68.89', so 68.8 gives Venus and 69 the Sun. Levels of 0 or less
    // return the star's lord.
    const Case cases[] = {
        {0, 1, 9},      {46.6, 1, 9},  {46.7, 1, 4},  {179.9, 1, 4}, {180.1, 1, 2}, {250, 1, 1},
        {300, 1, 5},    {400, 1, 8},   {500, 1, 6},   {600, 1, 7},   {750, 1, 3},   {799.9, 1, 3},
        {47, 2, 4},     {68.8, 2, 4},  {69, 2, 2},    {0, 2, 9},     {0, 3, 9},     {300, 0, 9},
        {300, -1, 9},   // star 2 (Venus) starts its walk with Venus
        {800 + 10, 1, 4}, {800 + 140, 1, 2},
    };
    for (const Case& c : cases) {
        auto refs = recordsWith({{3, c.arcMinutes / 60}});
        TkxStar star(refs, 3);
        EXPECT_EQ(star.SubLordAtALevel(c.level), c.lord) << c.arcMinutes << "' level " << c.level;
    }
    auto refs = recordsWith({{3, 47.0 / 60}});
    // subLord matches level 1 and subsubLord level 2; at 47' both are Venus.
    EXPECT_EQ(TkxStar(refs, 3).subLord().Value(), 4);
    EXPECT_EQ(TkxStar(refs, 3).subsubLord().Value(), 4);
}

TEST(TkxHouse, OccupantsAndSign) {
    auto refs = recordsWith({{1, inSign(3)}, {6, inSign(3, 1)}, {2, inSign(9)}}, 3);
    (*refs)[12].House = 1;  // upagrahas are never counted
    TkxHouse first(refs, 1);
    EXPECT_TRUE(first.OccupiedBy(1));
    // One match among the arguments is enough: the Sun is in house 7, but Jupiter is in house 1.
    EXPECT_TRUE(first.OccupiedBy(2, 6));
    EXPECT_FALSE(first.OccupiedBy(2, 4, 5));
    EXPECT_FALSE(first.OccupiedBy(0));  // 0 is never an occupant
    EXPECT_TRUE(first.OccupiedBy(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
    // Record 12 was put in house 1 above, yet asking for it throws instead of answering true or
    // false; only 0 to 11 are accepted.
    EXPECT_THROW(first.OccupiedBy(12), IndexError);
    EXPECT_THROW(first.OccupiedBy(-1), IndexError);
    EXPECT_TRUE(first.AnyOccupant());
    // The result is indexed by body number, so slot 0 stands for no body and stays false.
    EXPECT_TRUE(first.Occupant()[6]);
    EXPECT_FALSE(first.Occupant()[0]);
    EXPECT_FALSE(TkxHouse(refs, 11).AnyOccupant());  // Aries: the Moon was moved away
    EXPECT_EQ(first.Value(), 1);

    struct Case {
        int reference, house, sign;
    };
    // House 1 is the reference sign itself and the count wraps after 12: reference 5, house 10
    // gives 14 - 12 = 2.
    for (const Case& c : {Case{1, 12, 12}, Case{1, 1, 1}, Case{5, 1, 5}, Case{5, 10, 2}, Case{12, 2, 1}}) {
        auto r = recordsWith({}, c.reference);
        EXPECT_EQ(TkxHouse(r, c.house).Rasi().Value(), c.sign) << c.reference << "/" << c.house;
    }
}

TEST(TkxUpagraha, RecordsTwelveToTwentyOne) {
    auto refs = recordsWith({{12, inSign(4, 10)}, {21, 0}});
    TkxUpagraha kala(refs, 12);
    // Value numbers the upagrahas from 1, so it is the record number less 11: record 12 is 1 and
    // record 21 is 10.
    EXPECT_EQ(kala.Value(), 1);
    EXPECT_DOUBLE_EQ(kala.Longitude(), inSign(4, 10));
    EXPECT_EQ(kala.Rasi().Value(), 4);
    EXPECT_EQ(kala.Star().Value(), 8);  // 100 degrees = 6000' = star 8
    TkxUpagraha dhuma(refs, 21);
    EXPECT_EQ(dhuma.Value(), 10);
    EXPECT_EQ(dhuma.Star().Value(), 1);
    // Record 21 is the last one, so 22 must raise an error rather than read past the end.
    EXPECT_THROW(TkxUpagraha(refs, 22).Longitude(), IndexError);
}

TEST(TkxContainer, HandsOutViewsOverTheSameRecords) {
    auto refs = recordsWith({{2, inSign(7)}}, 7);
    TkxContainer c(refs);
    EXPECT_EQ(c.PlanetOf(2).House().Value(), 1);
    EXPECT_TRUE(c.HouseOf(1).OccupiedBy(2));
    (*refs)[2].House = 4;  // views read the records at the time of the call
    // The house comes from the stored House field and isn't worked out from the longitude, which
    // is unchanged here. Code that moves a body must therefore update both.
    EXPECT_EQ(c.PlanetOf(2).House().Value(), 4);
}

}  // namespace
}  // namespace hv
