// The planetary strength of the hand-worked chart, row by row, and the shared operations.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "astro/engine/TkxShadbala.h"
#include "foundation/Errors.h"
#include "tests/astro/engine/StrengthFixture.h"

namespace hv {
namespace {

// Compares a whole strength calculation with a table worked by hand, then tests the operations it
// rests on separately. Each table entry pairs a pointer to a row of TkxShadbala with ten expected
// values, so one loop can check every listed row of a single computed object. The remaining tests
// cover aspects between two bodies, rounding, and the sign and relationship rules. These matter to
// the table too: its figures are exact to two decimals, so a change in rounding or in a lordship
// can shift many rows at once.
struct ShadbalaRow {
    const char* name;
    TkxBala TkxShadbala::*row;
    std::array<double, 10> bodies;  // slots 1-10
};

// Worked by hand from the fixture: the working values are sunrise 06:02 (6.0333), sunset 18:34
// (18.5667), birth 4.3417 (night, day adjust 1: Wednesday 16 May 1990), birth longitude -76.2667,
// motional day count 33007 and 76°E mean time 3.9083 h; Venus and Jupiter are the benefics (the
// Moon is at tithi 2, Mercury shares the Sun's sign); Mars (128.4) wins its war with Jupiter
// (128.9) by q = |(S(Mars) - S(Jupiter)) / (9.4 - 190.4)| = 0.2587.
const ShadbalaRow kHandWorked[] = {
        {"Uchabala", &TkxShadbala::Uchabala, {55.23, 52.25, 18.33, 38.4, 3.47, 48.7, 32.13, 0.0, 0.0, 0.0}},
        {"Mooladibala", &TkxShadbala::Mooladibala, {112.5, 58.13, 133.13, 142.5, 116.25, 93.75, 65.63, 0.0, 0.0, 0.0}},
        {"Ojayugmabala", &TkxShadbala::Ojayugmabala, {15.0, 0.0, 15.0, 0.0, 30.0, 30.0, 0.0, 0.0, 0.0, 0.0}},
        {"Kendrabala", &TkxShadbala::Kendrabala, {30.0, 30.0, 30.0, 15.0, 30.0, 30.0, 60.0, 0.0, 0.0, 0.0}},
        {"Drekkanabala", &TkxShadbala::Drekkanabala, {0.0, 15.0, 15.0, 0.0, 15.0, 15.0, 15.0, 0.0, 0.0, 0.0}},
        {"TotalSthaanaBala", &TkxShadbala::TotalSthaanaBala, {212.73, 155.38, 211.46, 195.9, 194.72, 217.45, 172.76, 0.0, 0.0, 0.0}},
        {"DigBala", &TkxShadbala::DigBala, {15.0, 49.68, 41.5, 19.83, 17.97, 48.87, 57.3, 0.0, 0.0, 0.0}},
        {"DivaratriBala", &TkxShadbala::DivaratriBala, {39.79, 20.21, 60.0, 20.21, 39.79, 20.21, 39.79, 0.0, 0.0, 0.0}},
        {"PakshaBala", &TkxShadbala::PakshaBala, {110.64, 55.32, 55.32, 4.68, 55.32, 4.68, 55.32, 0.0, 0.0, 0.0}},
        {"TribhagaBala", &TkxShadbala::TribhagaBala, {0.0, 0.0, 0.0, 0.0, 60.0, 60.0, 0.0, 0.0, 0.0, 0.0}},
        {"AbdaBala", &TkxShadbala::AbdaBala, {15.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"MasaBala", &TkxShadbala::MasaBala, {0.0, 0.0, 0.0, 0.0, 30.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"VaraBala", &TkxShadbala::VaraBala, {0.0, 0.0, 45.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"HoraBala", &TkxShadbala::HoraBala, {60.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"AyanaBala", &TkxShadbala::AyanaBala, {1.92, 109.58, 56.56, 59.68, 43.65, 43.41, 53.4, 0.0, 0.0, 0.0}},
        {"NathonnathaBala", &TkxShadbala::NathonnathaBala, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
        {"NisargikaBala", &TkxShadbala::NisargikaBala, {51.43, 60.0, 25.7, 42.85, 17.14, 34.28, 8.57, 0.0, 0.0, 0.0}},
        {"YudhaBala", &TkxShadbala::YudhaBala, {0.0, 0.0, 0.0, 0.0, 0.26, -0.26, 0.0, 0.0, 0.0, 0.0}},
        {"TotalKalaBala", &TkxShadbala::TotalKalaBala, {227.35, 185.11, 216.88, 84.57, 229.02, 128.04, 148.51, 0.0, 0.0, 0.0}},
        {"CheshtaBala", &TkxShadbala::CheshtaBala, {0.0, 0.0, 49.45, 39.96, 59.37, 24.83, 38.27, 0.0, 0.0, 0.0}},
        {"TotalShadBala", &TkxShadbala::TotalShadBala, {500.0, 448.94, 537.1, 380.22, 481.24, 416.49, 413.72, 0.0, 0.0, 0.0}},
        {"DrikBala", &TkxShadbala::DrikBala, {-6.51, -1.23, -7.89, -2.89, -36.98, -36.98, -11.69, 0.0, 0.0, 0.0}},
        {"ShadbalaInRupas", &TkxShadbala::ShadbalaInRupas, {8.33, 7.48, 8.95, 6.34, 8.02, 6.94, 6.9, 0.0, 0.0, 0.0}},
        {"MinShadbalaReq", &TkxShadbala::MinShadbalaReq, {6.0, 5.0, 7.0, 5.5, 5.0, 6.5, 5.0, 0.0, 0.0, 0.0}},
        {"ShadbalaRatio", &TkxShadbala::ShadbalaRatio, {1.39, 1.5, 1.28, 1.15, 1.6, 1.07, 1.38, 0.0, 0.0, 0.0}},
        {"RelativeRank", &TkxShadbala::RelativeRank, {3.0, 2.0, 5.0, 6.0, 1.0, 7.0, 4.0, 0.0, 0.0, 0.0}},
        {"Ishtaphala", &TkxShadbala::Ishtaphala, {16.08, 50.59, 30.11, 39.17, 14.35, 34.77, 35.07, 0.0, 0.0, 0.0}},
        {"Kashtaphala", &TkxShadbala::Kashtaphala, {16.24, 9.24, 20.97, 20.81, 5.97, 19.94, 24.61, 0.0, 0.0, 0.0}},
        {"DrishtiPinda", &TkxShadbala::DrishtiPinda, {-26.05, -4.93, -31.55, -11.55, -147.93, -147.93, -46.77, 0.0, 0.0, 0.0}},
        {"TotalSubhaBala", &TkxShadbala::TotalSubhaBala, {10.8, 47.82, 14.45, 3.55, 21.6, 22.1, 48.5, 0.0, 0.0, 0.0}},
        {"TotalAsubhaBala", &TkxShadbala::TotalAsubhaBala, {-36.85, -52.75, -46.0, -15.1, -169.53, -170.03, -95.27, 0.0, 0.0, 0.0}},
};

class HandWorkedShadbala : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the strengths are computed afresh
    // and no test sees another's state.
    TkxShadbala s{test::handWorkedChart()};
};

TEST_F(HandWorkedShadbala, EveryRowMatchesTheHandComputationToTheLastDigit) {
    // The rows depend on one another, so one wrong part also fails its totals. For the Moon,
    // 212.73 (place) + 15.0 (direction) + 227.35 (time) + 0.0 (motion) + 51.43 (natural) - 6.51
    // (aspect) = 500.0, and 500.0 / 60 gives the 8.33 in ShadbalaInRupas.
    for (const ShadbalaRow& r : kHandWorked) {
        const TkxBala& row = s.*r.row;
        EXPECT_EQ(row.FBala[0], 0) << r.name;
        // The comparison is exact, without tolerance: a computed value must be the same double as
        // the two-decimal literal, so an unrounded result fails even when it prints alike.
        for (int b = 1; b <= 10; ++b) EXPECT_EQ(row.FBala[b], r.bodies[b - 1]) << r.name << " body " << b;
        const double named[] = {row.moonBala, row.sunBala,    row.mercuryBala, row.venusBala, row.marsBala,
                                row.jupiterBala, row.saturnBala, row.rahuBala, row.ketuBala,  row.lagnaBala};
        // The named fields are checked apart from the slots because they are copies; a row filled
        // without its update would pass the loop above and fail here.
        for (int b = 1; b <= 10; ++b) EXPECT_EQ(named[b - 1], r.bodies[b - 1]) << r.name << " named field " << b;
    }
}

// The first argument is the body that casts the aspect and the second the one that receives it. In
// the result, x is the ordinary aspect and y the special one, and a malefic's value is negative.
TEST_F(HandWorkedShadbala, AspectValuesOfAPlanetOnAnother) {
    // Saturn (283.6, malefic) on Venus (61.8): 138.2 degrees ahead, ordinary 150 - 138.2 = 11.8.
    XY saturnOnVenus = s.getDrishtiVal(7, 4);
    // Subtracting in binary need not give exactly the double written as 11.8, so this check allows
    // a difference of a few units in the last place.
    EXPECT_DOUBLE_EQ(saturnOnVenus.x, -11.8);
    EXPECT_EQ(saturnOnVenus.y, 0);
    // Jupiter (128.9, benefic) on the Sun (33.25): 264.35 ahead, special 30; the ordinary
    // (300 - 264.35) / 2 is 17.824999... in binary, so it rounds to 17.82, not 17.83.
    XY jupiterOnSun = s.getDrishtiVal(6, 2);
    // Both parts reach the Sun's row: 17.82 + 30 = 47.82, its TotalSubhaBala in the table, so
    // rounding this half the other way would change that total as well.
    EXPECT_EQ(jupiterOnSun.x, 17.82);
    EXPECT_EQ(jupiterOnSun.y, 30);
    // The tables cover bodies 0-10; Rahu, Ketu and the Lagna neither cast nor receive aspects.
    EXPECT_EQ(s.getDrishtiVal(6, 10).x, 0);
    // Body 10 is the receiver in the check above and the caster here, so both directions are
    // covered.
    EXPECT_EQ(s.getDrishtiVal(10, 6).y, 0);
    // Each argument is checked on its own: here the caster is one past the last body, and below it
    // the receiver is negative.
    EXPECT_THROW(s.getDrishtiVal(11, 1), IndexError);
    EXPECT_THROW(s.getDrishtiVal(1, -1), IndexError);
}

// Halves go up, not away from zero as with std::round: -0.125 becomes -0.12, not -0.13. The double
// nearest 2.675 lies slightly below it, yet 2.68 is expected, so rounding the exact stored value
// would fail.
TEST(ShadbalaRound, HalvesGoTowardsPositiveInfinity) {
    struct Case { double v; int n; double expected; };
    const Case cases[] = {
        {0.125, 2, 0.13}, {-0.125, 2, -0.12}, {1.875, 2, 1.88}, {3.755, 2, 3.76}, {2.675, 2, 2.68},
        {-1.005, 2, -1.0}, {55.2333, 2, 55.23}, {-0.0125, 2, -0.01}, {0.0125, 2, 0.01}, {12.5, 0, 13},
        {-12.5, 0, -12}, {0.26, 1, 0.3}, {0, 2, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TkxShadbala::Round(c.v, c.n), c.expected) << c.v << " to " << c.n;
}

TEST(ShadbalaSharedOperations, SignsLordsAndRelationships) {
    EXPECT_EQ(TkxShadbala::ZodiacofALongitude(0), 1);
    // A sign includes its first degree but not its last: 29.999 still belongs to sign 1, while 30
    // opens sign 2.
    EXPECT_EQ(TkxShadbala::ZodiacofALongitude(29.999), 1);
    EXPECT_EQ(TkxShadbala::ZodiacofALongitude(30), 2);
    EXPECT_EQ(TkxShadbala::ZodiacofALongitude(359.99), 12);

    // The count includes the starting sign, so a sign is 1 from itself, and it wraps after 12:
    // from 2 to 1 is 12, not -1.
    EXPECT_EQ(TkxShadbala::DisplacementBetweenTwoZodiacs(3, 3), 1);
    EXPECT_EQ(TkxShadbala::DisplacementBetweenTwoZodiacs(1, 7), 7);
    EXPECT_EQ(TkxShadbala::DisplacementBetweenTwoZodiacs(12, 1), 2);
    EXPECT_EQ(TkxShadbala::DisplacementBetweenTwoZodiacs(2, 1), 12);

    // Indexed by sign, with entry 0 as filler. The values are body numbers as in the strength
    // rows, so sign 4 belongs to the Moon (1) and sign 5 to the Sun (2), while bodies 3 to 7 rule
    // two signs each.
    const int lords[13] = {0, 5, 4, 3, 1, 2, 3, 4, 5, 6, 7, 7, 6};
    for (int sign = 1; sign <= 12; ++sign) EXPECT_EQ(TkxShadbala::LordOfAZodiac(sign), lords[sign]) << sign;
    // A sign outside 1 to 12 gives 0, meaning no lord, instead of throwing as getDrishtiVal does
    // for a bad index.
    EXPECT_EQ(TkxShadbala::LordOfAZodiac(0), 0);
    EXPECT_EQ(TkxShadbala::LordOfAZodiac(13), 0);
    EXPECT_EQ(TkxShadbala::LordOfAZodiac(-1), 0);

    // Friends and enemies of each planet, one pair of each kind, and the unlisted nodes.
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(5, 5), 3);
    // The result is 1 for a friend, -1 for an enemy and 0 for neither, and it depends on the
    // argument order: the Moon holds Mercury as a friend, but Mercury holds the Moon as an enemy.
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(1, 3), 1);
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(3, 1), -1);
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(2, 7), -1);
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(7, 4), 1);
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(6, 7), 0);
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(8, 5), -1);
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(9, 8), 1);
    // The nodes are not symmetric either: 9 towards 8 gives 1, but 8 towards 9 gives 0.
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(8, 9), 0);
    EXPECT_EQ(TkxShadbala::PermanentRelationshipOfPlanets(1, 10), 0);

    for (int d = 1; d <= 12; ++d) {
        // The three signs on either side of the starting sign are friendly; the starting sign
        // itself (d = 1) and the 5th to 9th are hostile.
        int expected = d == 2 || d == 3 || d == 4 || d == 10 || d == 11 || d == 12 ? 1 : -1;
        // The shift to zero-based signs makes the wrap work: d = 1 gives 3 % 12 + 1 = 4, the same
        // sign, and d = 10 gives 12 % 12 + 1 = 1.
        int to = (4 + d - 2) % 12 + 1;  // the d-th sign from sign 4
        EXPECT_EQ(TkxShadbala::TemporaryRelationshipOfPlanets(4, to), expected) << d;
    }
}

}  // namespace
}  // namespace hv
