// The panchanga of real birth moments against an independent computation from the ephemeris
// library: tithi, paksha, star, nithya yoga and karana away from their boundaries, the birth dasa
// and its balance from the Moon's star, and the change times against a bisection search.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <functional>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/DasaNode.h"
#include "astro/engine/TAstroTime.h"
#include "foundation/kxConstants.h"
#include "tests/astro/chart/ChartFixtures.h"

namespace hv {
namespace {

using test::Birth;

// Both hemispheres, east and west zones, every phase of the Moon, fast and slow Moons.
const Birth kBirths[] = {
    test::kKochi,
    test::kNewYork,
    test::kSydney,
    test::kLondon,
    test::kBuenosAires,
    test::kTokyo,
    test::kHonolulu,
    test::kDelhi,
    test::kHelsinki,
    {2023, 4, 6, 9, 40, 25, 5, 30, "E", 0, 13, 5, "N", 80, 17, "E", "Chennai"},
    {1992, 11, 18, 16, 5, 0, 5, 30, "E", 0, 19, 4, "N", 72, 52, "E", "Mumbai"},
    {2008, 6, 2, 3, 30, 0, 5, 45, "E", 0, 27, 42, "N", 85, 19, "E", "Kathmandu"},
    {1981, 2, 4, 21, 10, 0, 5, 30, "E", 0, 22, 34, "N", 88, 22, "E", "Kolkata"},
    {2030, 9, 14, 13, 0, 0, 4, 0, "E", 0, 25, 15, "N", 55, 18, "E", "Dubai"},
};

double library(int body, double jdUt, int32 flags) {
    double xx[6];
    char serr[AS_MAXCH];
    swe_calc_ut(jdUt, body, flags | SEFLG_MOSEPH, xx, serr);
    return xx[0];
}

double norm(double x) { return x - 360 * std::floor(x / 360); }

// Distance in arc-minutes from a longitude to the nearest multiple of the width.
double toBoundary(double degrees, double widthMinutes) {
    double r = std::fmod(norm(degrees) * 60, widthMinutes);
    return std::min(r, widthMinutes - r);
}

class PanchangaOutsideWorld : public ::testing::TestWithParam<Birth> {
protected:
    static void SetUpTestSuite() {
        swe_set_ephe_path(nullptr);
        swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
    }
    void SetUp() override {
        input = test::inputFor(GetParam());
        chart = std::make_unique<TkxJCore>(input);
        BirthDetails details = input.BirthDet;
        jd = kxJMCalc(details).julianTime;
        moon = library(SE_MOON, jd, SEFLG_SIDEREAL);
        sun = library(SE_SUN, jd, SEFLG_SIDEREAL);
        elongation = norm(library(SE_MOON, jd, 0) - library(SE_SUN, jd, 0));
    }
    TkxJCoreInput input;
    std::unique_ptr<TkxJCore> chart;
    double jd = 0, moon = 0, sun = 0, elongation = 0;
};

// The library's Lahiri ayanamsa and the chart's own differ by under 0.3' (the chart tests), which
// moves the star and the yoga (a sum of two longitudes) by at most 0.3' and 0.6'; the elongation
// that numbers tithis and karanas does not depend on the ayanamsa at all.
TEST_P(PanchangaOutsideWorld, ValuesAgreeAwayFromTheirBoundaries) {
    TAstroTime t(*chart);
    int compared = 0;
    if (toBoundary(elongation, 720) > 0.05) {
        int tithi = static_cast<int>(elongation / 12) + 1;
        EXPECT_EQ(t.Tithi(), tithi);
        EXPECT_EQ(t.Paksha(), tithi == 15 || tithi == 30 ? 3 : (tithi < 15 ? 1 : 2));
        ++compared;
    }
    if (toBoundary(elongation, 360) > 0.05) {
        int half = static_cast<int>(elongation / 6);  // 0-59
        EXPECT_EQ(t.Karana(), half % 2 == 0 ? half / 2 + 1 : half / 2 + 31);
        ++compared;
    }
    if (toBoundary(moon, 800) > 1) {
        int star = static_cast<int>(moon * 60 / 800) + 1;
        EXPECT_EQ(t.Star(), star);
        // The birth dasa and its balance follow from the Moon's star.
        int lord = kxConstants::kxStarLord[star];
        double years = kxConstants::kxDasaPeriodOfAPlanet[lord];
        double balance = years * (1 - std::fmod(moon * 60, 800) / 800);
        EXPECT_EQ(t.DasaLord(), lord);
        EXPECT_NEAR(t.Dasabalance(), balance, years * 0.5 / 800);
        XYZ ymd = t.DasabalanceInYearMonthDays();
        EXPECT_NEAR(ymd.x + ymd.y / 12 + ymd.z / 365.25, balance, years * 0.5 / 800 + 1.0 / 365.25 + 1.0 / 12 / 30);
        DasaNode node(*chart);
        EXPECT_EQ(node.GetDasaLordByDate(*chart->PersonalData().CalendarBirthTime), lord);
        ++compared;
    }
    if (toBoundary(moon + sun, 800) > 1) {
        EXPECT_EQ(t.NithyaYoga(), static_cast<int>(norm(moon + sun) * 60 / 800) + 1);
        ++compared;
    }
    EXPECT_GE(compared, 3);
}

// Minutes from birth at which a property, as the library gives it in the chart's own frame,
// reaches its next boundary; found by bisection to a millisecond.
double crossingMinutes(const std::function<double(double)>& property, double jd0, double widthDegrees) {
    double p0 = property(jd0);
    double boundary = (std::floor(p0 / widthDegrees) + 1) * widthDegrees;
    double lo = jd0, hi = jd0 + 2.5;
    for (int i = 0; i < 60; ++i) {
        double mid = (lo + hi) / 2;
        (norm(property(mid) - p0) < boundary - p0 ? lo : hi) = mid;
    }
    return (lo - jd0) * 1440;
}

// The Part's estimate is within 2.5 minutes of the crossing: the result is cut to the whole minute
// (up to a minute early), and the mean speed over the first estimate misses the mean speed up to
// the crossing by the Moon's change of speed over the gap between the two; with the Moon's speed
// changing by at most about 0.6 degree a day per day and the remaining arc at most 13°20' (about
// 27 hours), that costs at most about a minute either way. The chart's ayanamsa changes by under
// a thousandth of an arc-second between birth and the change, so the crossing is searched with
// the birth ayanamsa.
TEST_P(PanchangaOutsideWorld, ChangeTimesAgreeWithABisectionSearch) {
    TAstroTime t(*chart);
    const double g = chart->AyanamsaInDegree();
    const Calendar born = *chart->PersonalData().CalendarBirthTime;
    auto minutesOf = [&](const Calendar& c) { return (c.getTimeInMillis() - born.getTimeInMillis()) / 60000.0; };
    auto moonSid = [&](double j) { return norm(library(SE_MOON, j, 0) - g); };
    auto sunSid = [&](double j) { return norm(library(SE_SUN, j, 0) - g); };

    struct Property {
        const char* name;
        std::function<double(double)> value;
        double width;  // degrees
        Calendar result;
    } properties[] = {
        {"star", moonSid, 800.0 / 60, t.GetStarChangeTime()},
        {"tithi", [&](double j) { return norm(moonSid(j) - sunSid(j)); }, 12, t.GetTithiChangeTime()},
        {"karana", [&](double j) { return norm(moonSid(j) - sunSid(j)); }, 6, t.GetKaranaChangeTime()},
        {"yoga", [&](double j) { return norm(moonSid(j) + sunSid(j)); }, 800.0 / 60, t.GetNithyaYogaChangeTime()},
    };
    for (Property& p : properties) {
        if (toBoundary(p.value(jd), p.width * 60) < 1) continue;  // the program may count the other side
        double expected = crossingMinutes(p.value, jd, p.width);
        double got = minutesOf(p.result);
        EXPECT_NEAR(got, expected, 2.5) << p.name;
        EXPECT_EQ(p.result.second(), born.second()) << p.name;
        EXPECT_EQ(p.result.millisecond(), 0) << p.name;
        RecordProperty(p.name, std::to_string(got - expected));
    }
}

INSTANTIATE_TEST_SUITE_P(RealBirths, PanchangaOutsideWorld, ::testing::ValuesIn(kBirths),
                         [](const ::testing::TestParamInfo<Birth>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
}  // namespace hv
