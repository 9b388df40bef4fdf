// The generator's sky events: civil days in IST, sunrise and sunset against the chart's own
// sunrise, and the precision of the ingress and new-moon searches.
#include "tools/calgen/Sky.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/chart/KxJMCalc.h"
#include "tests/tools/calgen/CalendarSupport.h"
#include "tools/calgen/CivilDay.h"

using namespace hv;
using namespace hv::calgen;

TEST(CivilDay, DayNumbersAndIst) {
    EXPECT_EQ(dayNumber(2000, 1, 1), 2451545);
    EXPECT_EQ(dayNumber(1900, 3, 1) - dayNumber(1900, 2, 28), 1);  // 1900 is no leap year
    EXPECT_EQ(dayNumber(2000, 3, 1) - dayNumber(2000, 2, 28), 2);
    for (int jdn : {dayNumber(1899, 1, 1), dayNumber(2024, 2, 29), dayNumber(2101, 12, 31)}) {
        const Ymd d = civilDate(jdn);
        EXPECT_EQ(dayNumber(d.year, d.month, d.day), jdn);
    }
    // 00:00 IST is 18:30 UT of the day before.
    EXPECT_DOUBLE_EQ(jdOfIst(2451545, 0), 2451544.5 - 5.5 / 24);
    EXPECT_EQ(istDay(jdOfIst(2451545, 0) + 1e-6), 2451545);
    EXPECT_EQ(istDay(jdOfIst(2451545, 0) - 1e-6), 2451544);
    EXPECT_EQ(istDay(jdOfIst(2451545, 23.99)), 2451545);
}

TEST(Sky, SunriseAndSunsetAgreeWithTheChartsOwn) {
    Sky sky(*Ephemeris::current());
    const Place chennai{13.0827, 80.2707};
    struct Day {
        int y, m, d;
    } days[] = {{2024, 1, 15}, {2024, 3, 20}, {2024, 6, 21}, {2024, 9, 23}, {2024, 12, 21}, {1950, 4, 14}};
    for (const Day& d : days) {
        BirthDetails b;
        b.person = PersonalData{d.y, d.m, d.d, 12, 0, 0, 5, 30, "E", 0, 80, 16, "E", 13, 5, "N", "", ""};
        b.SunriseMethod = 1;
        testing::internal::CaptureStderr();  // the chart traces its retrograde flags
        const kxJMCalc chart(b);
        testing::internal::GetCapturedStderr();
        const int jdn = dayNumber(d.y, d.m, d.d);
        const double rise = (sky.sunrise(jdn, chennai) - jdOfIst(jdn, 0)) * 24;
        const double set = (sky.sunset(jdn, chennai) - jdOfIst(jdn, 0)) * 24;
        // The chart's sunrise is a shorter series rounded to the minute.
        EXPECT_NEAR(rise, chart.getPlanetsR()[41], 3.0 / 60) << d.y << "-" << d.m << "-" << d.d;
        EXPECT_NEAR(set, chart.getPlanetsR()[42], 3.0 / 60) << d.y << "-" << d.m << "-" << d.d;
    }
}

TEST(Sky, IngressesAndNewMoonsAreFoundToASecond) {
    Sky sky(*Ephemeris::current());
    const double second = 1.0 / 86400;
    double t = jdOfIst(dayNumber(2024, 1, 1), 0);
    for (int i = 0; i < 14; ++i) {
        const double ingress = sky.nextIngress(t);
        EXPECT_GT(ingress, t);
        EXPECT_EQ((sky.sunSign(ingress - second) + 1) % 12, sky.sunSign(ingress + second));
        int sign = 0;
        EXPECT_NEAR(test::ingressNear(ingress, sign), ingress, second);
        t = ingress + 28;
    }
    // Mesha in 2024: 13 April, about 21:15 IST.
    const double mesha = sky.nextIngress(jdOfIst(dayNumber(2024, 4, 1), 0));
    EXPECT_EQ(istDay(mesha), dayNumber(2024, 4, 13));
    EXPECT_NEAR(test::istHours(mesha), 21.25, 0.25);

    t = jdOfIst(dayNumber(2024, 1, 1), 0);
    for (int i = 0; i < 14; ++i) {
        const double moon = sky.nextNewMoon(t);
        EXPECT_GT(moon, t);
        EXPECT_LT(moon - t, 31);
        EXPECT_NEAR(test::newMoonNear(moon), moon, second);
        t = moon + 27;
    }
    // The new moon of 8 April 2024 (the total solar eclipse): 18:21 UT, 23:51 IST.
    const double april = sky.nextNewMoon(jdOfIst(dayNumber(2024, 4, 1), 0));
    EXPECT_EQ(istDay(april), dayNumber(2024, 4, 8));
    EXPECT_NEAR(test::istHours(april), 23.85, 0.1);
}
