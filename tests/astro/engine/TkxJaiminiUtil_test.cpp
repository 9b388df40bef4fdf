// Jaimini points over placed bodies: the yogi point and its lords, the chara karakas with the
// karakamsa, and the arudha padas.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/TkxJaiminiUtil.h"
#include "foundation/Errors.h"
#include "tests/astro/engine/MovingEphemeris.h"

namespace hv {
namespace {

using test::kochiAt;
using test::MovingSky;

const TkxJCoreInput kBirth = kochiAt(1995, 8, 10, 14, 0);

struct Sky {
    MovingSky sky{kBirth};
    std::unique_ptr<TkxJCore> chart;
    TkxJCore& build() {
        chart = std::make_unique<TkxJCore>(kBirth);
        return *chart;
    }
};

TkxYogi yogiOf(double moon, double sun) {
    Sky s;
    s.sky.sky->place(1, moon);
    s.sky.sky->place(2, sun);
    TkxJaiminiUtil j(s.build());
    return j.FindYogi();
}

TEST(TkxJaiminiUtil, YogiPointIsMoonPlusSunPlus93Degrees20) {
    TkxYogi y = yogiOf(0, 0);
    EXPECT_NEAR(y.YogiPoint, 93 + 1.0 / 3, 1e-12);
    EXPECT_EQ(y.YogiStar, 8);
    EXPECT_EQ(y.YogiPlanet, 7);     // Saturn
    EXPECT_EQ(y.DuplicateYogi, 1);  // lord of Cancer, the Moon
    EXPECT_EQ(y.AvayogiStar, 13);
    EXPECT_EQ(y.AvayogiPlanet, 1);
}

TEST(TkxJaiminiUtil, APointPastTheFullCircleStartsAgainAtAries) {
    TkxYogi y = yogiOf(200, 66.7);  // 21602'
    EXPECT_NEAR(y.YogiPoint, 2.0 / 60, 1e-9);
    EXPECT_EQ(y.YogiStar, 1);
    EXPECT_EQ(y.DuplicateYogi, 5);  // Mars
    EXPECT_EQ(y.AvayogiStar, 6);

    // A sum of exactly 21600' is 0 degrees, in Aries, not a thirteenth sign.
    const double moon = 200, sun = 4000.0 / 60;
    ASSERT_EQ(moon * 60 + sun * 60 + 5580 + 20, 21600.0);
    y = yogiOf(moon, sun);
    EXPECT_EQ(y.YogiPoint, 0);
    EXPECT_EQ(y.YogiStar, 1);
    EXPECT_EQ(y.YogiPlanet, 9);
    EXPECT_EQ(y.DuplicateYogi, 5);
}

TEST(TkxJaiminiUtil, TheAvayogiStarIsTheSixthCountingTheYogiStar) {
    EXPECT_EQ(yogiOf(200, 7).YogiStar, 23);  // 18020'
    EXPECT_EQ(yogiOf(200, 7).AvayogiStar, 1);
    EXPECT_EQ(yogiOf(190, 0).YogiStar, 22);  // 17000'
    EXPECT_EQ(yogiOf(190, 0).AvayogiStar, 27);
    EXPECT_EQ(yogiOf(190, 0).AvayogiPlanet, 3);  // Mercury rules Revati
}

TEST(TkxJaiminiUtil, YogiGettersReadTheLastComputation) {
    Sky s;
    s.sky.sky->place(1, 0);
    s.sky.sky->place(2, 0);
    TkxJaiminiUtil j(s.build());
    EXPECT_THROW(j.YogiPoint(), MissingObjectError);
    EXPECT_EQ(j.atmaKaraka(), 0);
    j.FindYogi();
    EXPECT_EQ(j.YogiStar(), 8);
    EXPECT_EQ(j.YogiPlanet(), 7);
    EXPECT_EQ(j.DuplicateYogi(), 1);
    EXPECT_EQ(j.AvayogiStar(), 13);
    EXPECT_EQ(j.AvayogiPlanet(), 1);
    EXPECT_NEAR(j.YogiPoint(), 93.333333333333, 1e-9);
}

// The karakas in order of the degrees run in the sign; equal degrees keep the body order.
TEST(TkxJaiminiUtil, KarakasOrderTheBodiesByDegreesInTheirSigns) {
    struct Case {
        double longitudes[8];
        std::array<int, 8> karakas;
    } cases[] = {
        {{0, 10.5, 59.0, 95.2, 121.0, 219.9, 300.0, 345.5}, {0, 2, 7, 1, 5, 3, 4, 6}},
        {{0, 47, 77, 107, 137, 167, 197, 227}, {0, 1, 2, 3, 4, 5, 6, 7}},   // all at 17 degrees
        {{0, 5, 35, 65, 95, 125, 155, 185}, {0, 1, 2, 3, 4, 5, 6, 7}},      // all at 5 degrees
        {{0, 10, 20, 50, 40, 20, 29.99, 110}, {0, 6, 2, 3, 5, 7, 1, 4}},    // four at 20, two at 10
    };
    for (const Case& c : cases) {
        Sky s;
        for (int b = 1; b <= 7; ++b) s.sky.sky->place(b, c.longitudes[b]);
        TkxJaiminiUtil j(s.build());
        const TkxJaiminiUtil::Karakas& k = j.JaiminiKaraka();
        EXPECT_EQ(k, c.karakas);
        EXPECT_EQ(&k, &j.JaiminiKaraka());  // the list itself, rewritten on every call
        EXPECT_EQ(j.atmaKaraka(), c.karakas[1]);
        EXPECT_EQ(j.amatyaKaraka(), c.karakas[2]);
        double atma = c.longitudes[c.karakas[1]];
        EXPECT_EQ(j.karakamsa(), (static_cast<int>(std::floor(atma * 9 / 30)) % 12) + 1);
    }
}

// Pada of a house: as far beyond the house's lord as the lord stands from the house.
TEST(TkxJaiminiUtil, PadasCountFromTheLordAsTheLordFromTheHouse) {
    Sky s;
    s.sky.sky->ascendantValue = 15;  // lagna in Aries
    s.sky.sky->place(5, 15);         // Mars in Aries: house 1's lord in its own sign
    s.sky.sky->place(4, 135);        // Venus in Leo: the 4th from Taurus (house 2)
    s.sky.sky->place(3, 75);         // Mercury in Gemini: its own sign (house 3), and 4th from Virgo
    s.sky.sky->place(1, 285);        // Moon in Capricorn: the 7th from Cancer (house 4)
    s.sky.sky->place(2, 200);        // Sun in Libra: the 3rd from Leo (house 5)
    s.sky.sky->place(6, 250);        // Jupiter in Sagittarius: own sign (house 9), 10th from Pisces
    s.sky.sky->place(7, 320);        // Saturn in Aquarius
    TkxJCore& chart = s.build();
    chart.FromPos(1);
    TkxJaiminiUtil j(chart);
    TkxJaiminiUtil::Padas p = j.JaiminiPada();
    // Own sign and the 7th give the house's own sign; the 4th and the 10th give the 7th from it.
    const TkxJaiminiUtil::Padas expected{0, 1, 8, 3, 4, 9, 12, 3, 6, 9, 12, 11, 6};
    EXPECT_EQ(p, expected);
    EXPECT_EQ((*chart.PlanetRef)[0].House, 10);  // counted from the lagna again
}

}  // namespace
}  // namespace hv
