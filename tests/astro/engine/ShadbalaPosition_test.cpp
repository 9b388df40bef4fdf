// Positional strength: exaltation, angles and decanates at their boundaries.
#include <gtest/gtest.h>

#include "astro/engine/TkxShadbala.h"
#include "tests/astro/engine/StrengthFixture.h"

namespace hv {
namespace {

using test::handWorkedChart;
using test::withSidereal;

TEST(ShadbalaPosition, ExaltationStrengthRunsFromDebilitationToExaltation) {
    struct Case { int body; double longitude; double expected; };
    const Case cases[] = {
        {2, 10.0, 60}, {2, 190.0, 0}, {2, 100.0, 30}, {2, 280.0, 30}, {7, 200.0, 60}, {7, 20.0, 0},
        {1, 33.0, 60}, {1, 213.0, 0}, {5, 298.0, 60}, {6, 95.0, 60}, {3, 165.0, 60}, {4, 357.0, 60},
    };
    for (const Case& c : cases) {
        TkxShadbala s(withSidereal(handWorkedChart(), {{c.body, c.longitude}}));
        EXPECT_EQ(s.Uchabala.getBalaOf(c.body), c.expected) << c.body << " at " << c.longitude;
    }
}

// The dignity points of the seven charts are summed in the order D1, D2, D3, D7, D9, D12, D30,
// rounded after each addition: Saturn at 0.0 has 1.875, 7.5 and five times 1.875 (18.75 summed
// exactly); the running sum goes 1.88, 9.38, 11.26, 13.14, 15.02, 16.9 and 18.77 (18.775 is
// just below in binary).
TEST(ShadbalaPosition, DignityPointsAreRoundedAfterEachAddition) {
    struct Case { int body; double longitude; double expected; };
    const Case cases[] = {
        {7, 0.0, 18.77},   // 1.875, 7.5, 1.875, 1.875, 1.875, 1.875, 1.875
        {2, 50.0, 73.14},  // 7.5, 30, 1.875, 22.5, 7.5, 1.875, 1.875
        {5, 40.0, 61.89},  // 15, 7.5, 1.875, 3.75, 30, 1.875, 1.875
        {3, 35.0, 97.51},  // 22.5, 1.875, 22.5, 15, 3.75, 1.875, 30
    };
    for (const Case& c : cases) {
        TkxShadbala s(withSidereal(handWorkedChart(), {{c.body, c.longitude}}));
        EXPECT_EQ(s.Mooladibala.getBalaOf(c.body), c.expected) << c.body << " at " << c.longitude;
    }
}

// Exactly 10 and 20 degrees into any sign open the second and third decanates. The remainder
// L/30 - trunc(L/30) times 30 puts 40.0 at 9.999..., 130.0 at 9.99999999999999 and 260.0 at
// 19.99999999999998; the strength uses the exact degrees within the sign.
TEST(ShadbalaPosition, DecanateBoundariesHoldInEverySign) {
    for (int sign = 0; sign < 12; ++sign) {
        for (double degrees : {0.0, 10.0, 20.0}) {
            double lon = sign * 30 + degrees;
            // The Sun gains in the first decanate, Mercury in the second, the Moon in the third.
            TkxShadbala s(withSidereal(handWorkedChart(), {{1, lon}, {2, lon}, {3, lon}}));
            EXPECT_EQ(s.Drekkanabala.getBalaOf(2), degrees == 0 ? 15 : 0) << "Sun at " << lon;
            EXPECT_EQ(s.Drekkanabala.getBalaOf(3), degrees == 10 ? 15 : 0) << "Mercury at " << lon;
            EXPECT_EQ(s.Drekkanabala.getBalaOf(1), degrees == 20 ? 15 : 0) << "Moon at " << lon;
        }
    }
}

TEST(ShadbalaPosition, AngleStrengthCountsSignsFromTheLagna) {
    // Lagna in Cancer (sign 4): Saturn placed in each sign.
    const double byHouse[13] = {0, 60, 30, 15, 60, 30, 15, 60, 30, 15, 60, 30, 15};
    for (int sign = 1; sign <= 12; ++sign) {
        int house = (sign - 4 + 12) % 12 + 1;
        TkxShadbala s(withSidereal(handWorkedChart(), {{7, (sign - 1) * 30 + 15.0}}));
        EXPECT_EQ(s.Kendrabala.getBalaOf(7), byHouse[house]) << "Saturn in sign " << sign;
    }
}

TEST(ShadbalaPosition, OddAndEvenSignsFavourTheirOwnPlanets) {
    // Sign and navamsa both odd (Aries 1.0: navamsa Aries) and both even (Taurus 31.0: navamsa
    // Capricorn).
    TkxShadbala odd(withSidereal(handWorkedChart(), {{4, 1.0}, {5, 1.0}}));
    EXPECT_EQ(odd.Ojayugmabala.getBalaOf(5), 30);
    EXPECT_EQ(odd.Ojayugmabala.getBalaOf(4), 0);
    TkxShadbala even(withSidereal(handWorkedChart(), {{4, 31.0}, {5, 31.0}}));
    EXPECT_EQ(even.Ojayugmabala.getBalaOf(5), 0);
    EXPECT_EQ(even.Ojayugmabala.getBalaOf(4), 30);
    // Odd sign, even navamsa (Aries 4.0: navamsa Taurus).
    TkxShadbala mixed(withSidereal(handWorkedChart(), {{4, 4.0}, {5, 4.0}}));
    EXPECT_EQ(mixed.Ojayugmabala.getBalaOf(5), 15);
    EXPECT_EQ(mixed.Ojayugmabala.getBalaOf(4), 15);
}

}  // namespace
}  // namespace hv
