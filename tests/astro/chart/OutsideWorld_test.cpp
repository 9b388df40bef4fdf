// Charts of real birth moments against the ephemeris library itself: the tropical longitudes,
// an independent sidereal computation (the library's Lahiri mode), the library's Placidus cusps
// and its sunrise and sunset.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "astro/chart/TkxJCore.h"
#include "tests/astro/chart/ChartFixtures.h"

namespace hv {
namespace {

using test::Birth;

// Both hemispheres, east and west zones, births before sunrise, near and at midnight, summer time.
const Birth kBirths[] = {
    test::kKochi,
    test::kNewYork,
    test::kSydney,
    test::kLondon,
    test::kBuenosAires,
    test::kTokyo,
    {1980, 12, 21, 8, 0, 0, 1, 0, "E", 0, 59, 55, "N", 10, 45, "E", "Oslo, winter, before sunrise"},
    test::kHonolulu,
    {2010, 2, 14, 5, 30, 0, 2, 0, "E", 0, 33, 55, "S", 18, 25, "E", "Cape Town, before sunrise"},
    test::kDelhi,
    {1985, 7, 4, 14, 0, 0, 5, 0, "W", 1, 40, 43, "N", 74, 0, "W", "New York, summer time"},
    test::kHelsinki,
};

// Library body numbers of chart bodies 1-8 (Ketu is the node's opposite point).
constexpr int kLibraryBody[9] = {0, SE_MOON, SE_SUN, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_MEAN_NODE};

double circleDistance(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

class OutsideWorld : public ::testing::TestWithParam<Birth> {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(nullptr); }

    void SetUp() override {
        input = test::inputFor(GetParam());
        BirthDetails details = input.BirthDet;
        calc = std::make_unique<kxJMCalc>(details);
    }
    TkxJCoreInput input;
    std::unique_ptr<kxJMCalc> calc;
};

double libraryLongitude(int body, double jdUt, int32 flags) {
    double xx[6];
    char serr[AS_MAXCH];
    swe_calc_ut(jdUt, body, flags, xx, serr);
    return xx[0];
}

// The chart asks the library at universal time plus the library's delta T, which is what the
// library's own universal-time call does; that call takes delta T with the analytical
// ephemeris's tidal term, a few milliseconds apart, so even the Moon agrees within 1e-6 degree.
TEST_P(OutsideWorld, TropicalLongitudesAreTheLibrarys) {
    TkxJCore chart(input);
    const LongitudeArray& s = chart.SayanaLongitudesArray();
    double jd = calc->julianTime;
    for (int b = 1; b <= 8; ++b)
        EXPECT_NEAR(circleDistance(s[b], libraryLongitude(kLibraryBody[b], jd, SEFLG_MOSEPH)), 0, 1e-6) << b;
    EXPECT_NEAR(circleDistance(s[9], s[8] + 180), 0, 1e-9);
    EXPECT_NEAR(circleDistance(s[12], libraryLongitude(SE_URANUS, jd, SEFLG_MOSEPH)), 0, 1e-6);
    EXPECT_NEAR(circleDistance(s[14], libraryLongitude(SE_PLUTO, jd, SEFLG_MOSEPH)), 0, 1e-6);
    double cusps[13], ascmc[10];
    swe_houses(jd, calc->geolat, calc->geolon, 'P', cusps, ascmc);
    EXPECT_DOUBLE_EQ(s[10], ascmc[0]);
}

// The program's type-0 ayanamsa stays within 0.3' of the library's Lahiri ayanamsa over these
// years, so sign, star and quarter agree for every body farther than 1' from a boundary of its
// sign (30 degrees), star (800') or quarter (200').
TEST_P(OutsideWorld, SiderealPlacesAgreeWithAnIndependentComputation) {
    TkxJCore chart(input);
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
    double jd = calc->julianTime;
    EXPECT_NEAR(chart.AyanamsaInDegree(), swe_get_ayanamsa_ut(jd), 0.3 / 60);

    double cusps[13], ascmc[10];
    swe_houses_ex(jd, SEFLG_SIDEREAL | SEFLG_MOSEPH, calc->geolat, calc->geolon, 'P', cusps, ascmc);
    double independent[11] = {0};
    for (int b = 1; b <= 8; ++b) independent[b] = libraryLongitude(kLibraryBody[b], jd, SEFLG_MOSEPH | SEFLG_SIDEREAL);
    independent[9] = std::fmod(independent[8] + 180, 360);
    independent[10] = ascmc[0];

    TkxContainer view = chart.FromPos(10);
    int compared = 0;
    for (int b = 1; b <= 10; ++b) {
        double arcMinutes = independent[b] * 60;
        double toQuarter = std::fmod(arcMinutes, 200);  // quarter bounds include star and sign bounds
        double toSign = std::fmod(arcMinutes, 1800);
        if (std::min(toQuarter, 200 - toQuarter) < 1 || std::min(toSign, 1800 - toSign) < 1) continue;
        ++compared;
        TkxPlanet p = view.PlanetOf(b);
        EXPECT_EQ(p.House().Rasi().Value(), static_cast<int>(independent[b] / 30) + 1) << b;
        EXPECT_EQ(p.Star().Value(), static_cast<int>(arcMinutes / 800) + 1) << b;
        EXPECT_EQ(p.Star().Quarter(), static_cast<int>(std::fmod(arcMinutes, 800) / 200) + 1) << b;
    }
    EXPECT_GE(compared, 8);
}

// The own Placidus routine uses mean sidereal time and mean obliquity (no nutation, at most
// 17" in longitude and 9" in obliquity) and ten fixed-point steps, which converge far below an
// arc-minute at these latitudes: every cusp lies within 1' of the library's.
TEST_P(OutsideWorld, OwnPlacidusCuspsAgreeWithTheLibrarys) {
    TkxJCore chart(input);
    double cusps[13], ascmc[10];
    swe_houses(calc->julianTime, calc->geolat, calc->geolon, 'P', cusps, ascmc);
    for (int i = 1; i <= 12; ++i) EXPECT_LT(circleDistance(chart.BhavaSayanaArray()[i], cusps[i]) * 60, 1.0) << i;
}

// Sunrise and sunset of the birth day in clock hours agree with the library's rise and set of the
// upper limb within 3 minutes: the computation rounds to a whole minute (0.5') and adds 0.001 hour
// (0.06'), approximates the equation of time by two terms (under a minute), and takes the Sun's
// declination at the birth moment rather than at the event (up to 0.4 degree a day near the
// equinoxes, under two minutes at 60 degrees of latitude).
TEST_P(OutsideWorld, SunriseAndSunsetAgreeWithTheLibrarys) {
    TkxJCore chart(input);
    const LongitudeArray& n = chart.NirayanaLongitudesArray();
    double midnightUt = calc->julianDay - 0.5 + calc->TZ / 24;
    double geo[3] = {calc->geolon, calc->geolat, 0};
    double rise = 0, set = 0;
    char serr[AS_MAXCH];
    ASSERT_GE(swe_rise_trans(midnightUt, SE_SUN, nullptr, SEFLG_MOSEPH, SE_CALC_RISE, geo, 0, 0, &rise, serr), 0);
    ASSERT_GE(swe_rise_trans(midnightUt, SE_SUN, nullptr, SEFLG_MOSEPH, SE_CALC_SET, geo, 0, 0, &set, serr), 0);
    EXPECT_NEAR(n[41], (rise - midnightUt) * 24, 3.0 / 60);
    EXPECT_NEAR(n[42], (set - midnightUt) * 24, 3.0 / 60);
}

INSTANTIATE_TEST_SUITE_P(RealBirths, OutsideWorld, ::testing::ValuesIn(kBirths),
                         [](const ::testing::TestParamInfo<Birth>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c && *c != ','; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name + std::to_string(info.index);
                         });

}  // namespace
}  // namespace hv
