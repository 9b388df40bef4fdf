// The ayanamsa types and the sidereal array with its aprakasha points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/chart/TkxGetNirayanaParam.h"
#include "foundation/Errors.h"

namespace hv {
namespace {

// Slot 44 carries the base ayanamsa in arc minutes, which is why the expected values in these
// tests divide by 60. The birth date matters only to the types that count years, so it defaults to
// 1 January 2000.
TkxGetNirayanaParam param(const std::string& type, double base, int y = 2000, int m = 1, int d = 1) {
    TkxGetNirayanaParam p;
    p.AyanamsaType = type;
    p.PlanetArray[44] = base;
    p.BirthYear = y, p.BirthMonth = m, p.BirthDay = d;
    return p;
}

// With a base of 1480', type 0 gives (1480 - 53) / 60 = 23.7833 degrees. Type 3 ignores the base
// and gives 0. Type 5 ignores it too: it multiplies the years since 301.37 by a yearly rate in arc
// seconds, here about 23.706 degrees. The numbers 7 and -1 fall back to the type 0 formula, and a
// leading plus sign is accepted.
TEST(Ayanamsa, TypesInArcMinutes) {
    const double B = 1480;
    struct Case {
        const char* type;
        double degrees;
    };
    const Case cases[] = {
        {"0", (B - 53) / 60}, {"1", (B - 53 - 86.4166667) / 60}, {"2", (B - 59) / 60}, {"3", 0},
        {"5", (2000 - 301.371663244353 + 1 / 12.0 + 1 / 365.25) * 50.2388475 / 3600},
        {"7", (B - 53) / 60}, {"-1", (B - 53) / 60}, {"+2", (B - 59) / 60},
    };
    for (const Case& c : cases) EXPECT_NEAR(ayanamsaDegrees(param(c.type, B)), c.degrees, 1e-12) << c.type;
}

TEST(Ayanamsa, AnchorsOfTheParts) {
    // 2000 January 1.5 is T = 1: base 1484.190' less 53'.
    EXPECT_NEAR(ayanamsaDegrees(param("0", 1484.190)), 23.853, 0.0005);
    // User-defined: zero in 285, 50.2388475" a year, birth 1 January 2000.
    TkxGetNirayanaParam p = param("4", 1484.190);
    p.BaseYear = 285;
    p.AyanamsaUserPrec = 50.2388475;
    // January adds a full 1/12 year and day 1 a full 1/365.25, so even 1 January lies past the
    // whole 1715 years; the result is about 23.934 degrees.
    EXPECT_NEAR(ayanamsaDegrees(p), ((2000 - 285) + 1 / 12.0 + 1 / 365.25) * 50.2388475 / 3600, 1e-12);
}

// The whole text must be an integer. A leading space, a fraction or trailing letters raise instead
// of being read as far as they go, while the signed "+2" and "-1" above are valid.
TEST(Ayanamsa, TypeThatIsNotANumberRaises) {
    for (const char* type : {"", "x", " 0", "0.5", "4a"})
        EXPECT_THROW(ayanamsaDegrees(param(type, 1480)), NumberFormatError) << "'" << type << "'";
}

// A user-defined ayanamsa outside its range, and any ayanamsa or longitude that is no finite
// number, raise before a longitude becomes a sign or a star (a huge rate made it inf and NaN).
TEST(Ayanamsa, ValuesOutsideTheRangeRaise) {
    // Each pair breaks one limit: the year must lie within 9999 either side of 0 and the rate
    // within 1000. NAN needs its own case because comparisons such as rate > 1000 are false for
    // it.
    for (const auto& [year, rate] : std::vector<std::pair<int, double>>{
             {-9999, 2e305}, {285, 1000.001}, {285, -1000.5}, {10000, 50}, {-10000, 50}, {285, NAN}}) {
        TkxGetNirayanaParam p = param("4", 1480);
        p.BaseYear = year;
        p.AyanamsaUserPrec = rate;
        EXPECT_THROW(ayanamsaDegrees(p), InvalidArgumentError) << year << " " << rate;
        EXPECT_FALSE(userAyanamsaRangeError(year, rate).empty());
    }
    // Both limits are inclusive, so the extreme year and rate together are still accepted.
    EXPECT_EQ(userAyanamsaRangeError(-9999, -1000), "");
    EXPECT_EQ(userAyanamsaRangeError(9999, 1000), "");
    // Type 0 uses no user-defined year or rate, so here the infinite base has to be caught in the
    // result.
    EXPECT_THROW(ayanamsaDegrees(param("0", INFINITY)), InvalidArgumentError);
    LongitudeArray s{};
    s[3] = NAN;
    EXPECT_THROW(nirayanaLongitudes(s, 23), InvalidArgumentError);
    EXPECT_THROW(nirayanaLongitudes(LongitudeArray{}, INFINITY), InvalidArgumentError);
}

LongitudeArray sampleSayana() {
    LongitudeArray s{};
    for (int i = 1; i <= 14; ++i) s[i] = i * 25.5;
    // Slots 15 to 28 hold flags of 1 or -1, not angles.
    for (int i = 15; i <= 28; ++i) s[i] = i % 2 ? 1 : -1;
    for (int i = 29; i <= 33; ++i) s[i] = i * 7.25;
    s[41] = 6.001, s[42] = 18.501, s[43] = -0.4, s[44] = 1480;
    return s;
}

TEST(Nirayana, LessTheAyanamsaAndEveryOtherSlotCopied) {
    LongitudeArray s = sampleSayana();
    // 10 - 23.5 is -13.5, which wraps to 346.5.
    s[1] = 10;  // below the ayanamsa: wraps
    LongitudeArray n = nirayanaLongitudes(s, 23.5);
    EXPECT_DOUBLE_EQ(n[1], 346.5);
    for (int i = 2; i <= 14; ++i) EXPECT_DOUBLE_EQ(n[i], std::fmod(s[i] - 23.5 + 360, 360)) << i;
    for (int i = 29; i <= 33; ++i) EXPECT_DOUBLE_EQ(n[i], s[i] - 23.5) << i;
    // Flags, clock hours and the base in slot 44 must not be shifted. Slots 34 to 38 are absent
    // because they are computed, not copied.
    for (int i : {0, 15, 20, 28, 39, 40, 41, 42, 43, 44}) EXPECT_DOUBLE_EQ(n[i], s[i]) << i;

    LongitudeArray none = nirayanaLongitudes(s, 0);  // type 3
    for (int i = 1; i <= 14; ++i) EXPECT_DOUBLE_EQ(none[i], s[i]) << i;
}

// Subtracting -2 moves 359.5 to 361.5, so the wrap is needed at the upper end as well as below 0.
TEST(Nirayana, NegativeAyanamsaStaysBelow360) {
    LongitudeArray s = sampleSayana();
    s[3] = 359.5;
    LongitudeArray n = nirayanaLongitudes(s, -2);
    EXPECT_DOUBLE_EQ(n[3], 1.5);
    // Slots 15 to 28 are skipped, since a flag of -1 would fail the range check.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38})
        EXPECT_TRUE(n[i] >= 0 && n[i] < 360) << i;
}

// The points form a chain: Dhuma is the Sun plus 133 1/3, Vyatipata is 360 less Dhuma, Parivesha
// is Vyatipata plus 180, Indrachapa is 360 less Parivesha, and Upaketu is Indrachapa plus 16 2/3.
// For a Sun at 100 this gives 233 1/3, 126 2/3, 306 2/3, 53 1/3 and 70.
TEST(Nirayana, AprakashaPointsStayInTheCircle) {
    struct Case {
        double sun;
        double parivesha, indrachapa, vyatipata, upaketu, dhuma;
    };
    const double third = 1.0 / 3;
    const Case cases[] = {
        // Dhuma at 0: Vyatipata 360 - 0 is 0, not 360.
        {226 + 2 * third, 180, 180, 0, 196 + 2 * third, 0},
        // Vyatipata at 180: Parivesha and Indrachapa land on 360, kept as 0.
        {46 + 2 * third, 0, 0, 180, 16 + 2 * third, 180},
        // Indrachapa at 343 1/3: Upaketu on 360, kept as 0.
        {30, 16 + 2 * third, 343 + third, 196 + 2 * third, 0, 163 + third},
        {100, 306 + 2 * third, 53 + third, 126 + 2 * third, 70, 233 + third},
    };
    // Compares around the circle, so a rounding result just under 360 still matches 0.
    auto near = [](double got, double want) { return std::fabs(std::remainder(got - want, 360.0)) < 1e-9; };
    for (const Case& c : cases) {
        LongitudeArray s{};
        s[2] = c.sun;
        LongitudeArray n = nirayanaLongitudes(s, 0);
        // The circular comparison alone would accept 360 for 0, so the half-open range is checked
        // separately.
        for (int i = 34; i <= 38; ++i) EXPECT_TRUE(n[i] >= 0 && n[i] < 360) << c.sun << " slot " << i << ": " << n[i];
        EXPECT_TRUE(near(n[34], c.parivesha)) << c.sun << ": " << n[34];
        EXPECT_TRUE(near(n[35], c.indrachapa)) << c.sun << ": " << n[35];
        EXPECT_TRUE(near(n[36], c.vyatipata)) << c.sun << ": " << n[36];
        EXPECT_TRUE(near(n[37], c.upaketu)) << c.sun << ": " << n[37];
        EXPECT_TRUE(near(n[38], c.dhuma)) << c.sun << ": " << n[38];
    }
}

}  // namespace
}  // namespace hv
