// The engine facade over the real ephemeris library for real births: the values the report reads
// (birth star, tithi, ascendant sign, dasa lord at birth, sunrise, the yogas found) against the
// library's own computation and an independent yoga check of the same input.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cctype>
#include <cmath>

#include "astro/engine/TAstroEngine.h"
#include "tests/astro/engine/EngineInputs.h"

namespace hv {
namespace {

using test::Birth;

const Birth kBirths[] = {
    test::kKochi,
    test::kNewYork,
    test::kSydney,
    test::kLondon,
    test::kTokyo,
    test::kDelhi,
};

double norm(double x) { return x - 360 * std::floor(x / 360); }

// Distance in arc-minutes from a longitude to the nearest multiple of the width.
double toBoundary(double degrees, double widthMinutes) {
    double r = std::fmod(norm(degrees) * 60, widthMinutes);
    return std::min(r, widthMinutes - r);
}

// The Vimshottari lords of the stars from Ashwini on: Ketu, Venus, Sun, Moon, Mars, Rahu,
// Jupiter, Saturn, Mercury, as body numbers.
int starLord(int star) {
    static const int kOrder[9] = {9, 4, 2, 1, 5, 8, 6, 7, 3};
    return kOrder[(star - 1) % 9];
}

class EngineOutsideWorld : public ::testing::TestWithParam<Birth> {
protected:
    static void SetUpTestSuite() {
        swe_set_ephe_path(nullptr);
        swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
    }
    void SetUp() override {
        const Birth& b = GetParam();
        zoneHours = (std::string(b.zoneDir) == "E" ? 1 : -1) * (b.zoneHour + b.zoneMinute / 60.0);
        geolat = (std::string(b.latDir) == "S" ? -1 : 1) * (b.latDegree + b.latMinute / 60.0);
        geolon = (std::string(b.lonDir) == "W" ? -1 : 1) * (b.lonDegree + b.lonMinute / 60.0);
        midnightUt = swe_julday(b.year, b.month, b.day, 0, SE_GREG_CAL) - zoneHours / 24;
        birthUt = midnightUt + (b.hour + b.minute / 60.0 + b.second / 3600.0) / 24;
        engine = std::make_unique<TAstroEngine>(test::engineInputFor(b));
    }
    double siderealOf(int body) const {
        double xx[6];
        char serr[AS_MAXCH];
        swe_calc_ut(birthUt, body, SEFLG_MOSEPH | SEFLG_SIDEREAL, xx, serr);
        return xx[0];
    }
    double tropicalOf(int body) const {
        double xx[6];
        char serr[AS_MAXCH];
        swe_calc_ut(birthUt, body, SEFLG_MOSEPH, xx, serr);
        return xx[0];
    }

    double zoneHours = 0, geolat = 0, geolon = 0, midnightUt = 0, birthUt = 0;
    std::unique_ptr<TAstroEngine> engine;
};

// The chart's ayanamsa and the library's Lahiri differ by under 0.3', so values more than an
// arc-minute from a boundary must agree; the tithi does not depend on the ayanamsa at all.
TEST_P(EngineOutsideWorld, PanchangaAndDasaLordAgreeWithTheLibrary) {
    const double moon = siderealOf(SE_MOON);
    const double elongation = norm(tropicalOf(SE_MOON) - tropicalOf(SE_SUN));
    const auto time = engine->AstroTime();
    int compared = 0;
    if (toBoundary(elongation, 720) > 0.05) {
        EXPECT_EQ(time->Tithi(), static_cast<int>(elongation / 12) + 1);
        ++compared;
    }
    if (toBoundary(moon, 800) > 1) {
        ++compared;
        const int star = static_cast<int>(moon * 60 / 800) + 1;
        EXPECT_EQ(time->Star(), star);
        EXPECT_EQ(engine->PlanetOf(1).Star().Value(), star);
        EXPECT_EQ(time->DasaLord(), starLord(star));
        const Calendar born = *engine->PersonalData().CalendarBirthTime;
        EXPECT_EQ(engine->Dasa()->GetDasaLordByDate(born), starLord(star));
        EXPECT_EQ(engine->Dasa()->subDasa(1).getTimeDuration().Lord, starLord(star));
    }
    EXPECT_EQ(compared, 2);
}

TEST_P(EngineOutsideWorld, AscendantSignAgreesWithTheLibrary) {
    double cusps[13], ascmc[10];
    swe_houses(birthUt, geolat, geolon, 'P', cusps, ascmc);
    const double lagna = norm(ascmc[0] - swe_get_ayanamsa_ut(birthUt));
    if (toBoundary(lagna, 1800) < 1) GTEST_SKIP() << "the ascendant lies on a sign boundary";
    const int sign = static_cast<int>(lagna / 30) + 1;
    EXPECT_EQ(engine->PlanetOf(10).House().Rasi().Value(), sign);
    EXPECT_EQ(engine->HouseOf(1).Rasi().Value(), sign);
}

// The program's own sunrise (upper limb, rounded to the minute, two-term equation of time, the
// Sun's declination at birth) lies within 3 minutes of the library's rise of the upper limb.
TEST_P(EngineOutsideWorld, SunriseAgreesWithTheLibrary) {
    double rise = 0;
    double geo[3] = {geolon, geolat, 0};
    char serr[AS_MAXCH];
    ASSERT_GE(swe_rise_trans(midnightUt, SE_SUN, nullptr, SEFLG_MOSEPH, SE_CALC_RISE, geo, 0, 0, &rise, serr), 0);
    const Calendar sunrise = engine->AstroDay()->sunRiseTime();
    const Birth& b = GetParam();
    EXPECT_EQ(sunrise.year(), b.year);
    EXPECT_EQ(sunrise.get(Calendar::MONTH) + 1, b.month);
    EXPECT_EQ(sunrise.day(), b.day);
    const double clock = sunrise.hourOfDay() + sunrise.minute() / 60.0 + sunrise.second() / 3600.0;
    EXPECT_NEAR(clock, (rise - midnightUt) * 24, 3.0 / 60);
}

// The yogas the facade finds are those of a yoga check built by hand over a chart of the same
// input, in the same order.
TEST_P(EngineOutsideWorld, YogasAreThoseOfAnIndependentCheck) {
    const TkxChkAllYogaResult viaEngine = engine->Yoga()->CheckAllYogas();
    TkxJCore chart(TAstroEngine::chartInputFor(test::engineInputFor(GetParam())));
    const TkxChkAllYogaResult direct = TkxYoga(chart, TkxShadbala(chart)).CheckAllYogas();
    ASSERT_EQ(viaEngine.NoOfYogasPresent, direct.NoOfYogasPresent);
    EXPECT_GE(viaEngine.NoOfYogasPresent, 1);
    EXPECT_LE(viaEngine.NoOfYogasPresent, 80);
    for (int i = 1; i <= direct.NoOfYogasPresent; ++i) {
        EXPECT_EQ(viaEngine.Yoga[i].Name, direct.Yoga[i].Name) << i;
        EXPECT_EQ(viaEngine.Yoga[i].Description, direct.Yoga[i].Description) << i;
    }
    RecordProperty("yogas", viaEngine.NoOfYogasPresent);
}

INSTANTIATE_TEST_SUITE_P(RealBirths, EngineOutsideWorld, ::testing::ValuesIn(kBirths),
                         [](const ::testing::TestParamInfo<Birth>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
}  // namespace hv
