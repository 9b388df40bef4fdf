/*
 * Checks the astronomical helpers: day numbers, angle reduction, vector and polar forms, unit
 * conversions, sign division and rotation between frames. Functions whose names speak of R work in
 * radians and those of D in degrees, so many cases convert on the way in and out. Exact
 * comparisons mark results that must not drift by a rounding step; the others carry a tolerance.
 */
#include "foundation/CalcUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Calendar.h"
#include "foundation/MathUtils.h"

using namespace hv;

namespace {
constexpr double PI = 3.141592653589793;
}

TEST(CalcUtil, JulianDayNumbers) {
    EXPECT_EQ(CalcUtil::julianDay(1, 1, 2000), 2451545);
    EXPECT_EQ(CalcUtil::julianDay(31, 12, 1899), 2415020);
    // Uncorrected, this date would be 2299172, one above the limit, so the ten days are taken off:
    // 2299162.
    EXPECT_EQ(CalcUtil::julianDay(16, 10, 1582), 2299162);
    // The Gregorian correction starts only above 2299171, so 15 October 1582 counts as Julian.
    EXPECT_EQ(CalcUtil::julianDay(15, 10, 1582), 2299171);
    EXPECT_EQ(CalcUtil::julianDay(4, 10, 1582), 2299160);
}

TEST(CalcUtil, JulianDayAgreesWithTheCivilCalendarAfterTheReform) {
    // Day numbers advance by one a day and match the proleptic Gregorian day count.
    const int64_t epoch = 2440588;  // 1970-01-01
    // The range runs from 1696 to 2134, wholly after the reform. The step of 37 makes the samples
    // wander through months and weekdays.
    for (int64_t days = -100000; days <= 60000; days += 37) {
        int y, m, d;
        Calendar::civilFromDays(days, y, m, d);
        ASSERT_EQ(CalcUtil::julianDay(d, m, y), epoch + days) << y << "-" << m << "-" << d;
    }
}

TEST(CalcUtil, AngleNormalisation) {
    EXPECT_EQ(CalcUtil::Mod360(-30), 330.0);
    EXPECT_EQ(CalcUtil::Mod360(725), 5.0);
    EXPECT_EQ(CalcUtil::Mod360(360), 0.0);
    EXPECT_EQ(CalcUtil::Mod360(-1080.5), 359.5);
    // Adding 360 to -1e-20 rounds to exactly 360.0, which lies outside the half-open range, so the
    // result has to become 0.
    EXPECT_EQ(CalcUtil::Mod360(-1e-20), 0.0);
    EXPECT_EQ(CalcUtil::CorrectRangeofALongitude(-725), 355.0);
    EXPECT_EQ(CalcUtil::CorrectRangeofALongitude(360), 0.0);
    EXPECT_EQ(CalcUtil::CorrectRangeofALongitude(-1e-20), 0.0);
    EXPECT_NEAR(CalcUtil::Mod2PI(-PI / 2), 3 * PI / 2, 1e-15);
    EXPECT_NEAR(CalcUtil::Mod2PI(5 * PI), PI, 1e-14);
    for (double x : {-1e9, -359.99, 0.0, 359.999, 1e7 + 0.25}) {
        double a = CalcUtil::Mod360(x), b = CalcUtil::CorrectRangeofALongitude(x);
        EXPECT_TRUE(a >= 0 && a < 360) << x;
        EXPECT_TRUE(b >= 0 && b < 360) << x;
    }
    // Values that stepping could never bring into range give an answer instead of hanging.
    EXPECT_TRUE(std::isnan(CalcUtil::CorrectRangeofALongitude(INFINITY)));
    // Neighbouring doubles near 1e300 lie far more than 360 apart, so subtracting 360 changes
    // nothing. Only the range is checked.
    double huge = CalcUtil::CorrectRangeofALongitude(1e300);
    EXPECT_TRUE(huge >= 0 && huge < 360);
}

TEST(CalcUtil, AngleOfAVector) {
    EXPECT_EQ(CalcUtil::Angle(-1, 0), PI);
    EXPECT_EQ(CalcUtil::Angle(0, -1), 3 * PI / 2);
    EXPECT_EQ(CalcUtil::Angle(1, 0), 0.0);
    EXPECT_EQ(CalcUtil::Angle(0, 1), PI / 2);
    // The exact check ties the fourth quadrant to MathUtils::atan; the next one allows 1e-8
    // against the true angle.
    EXPECT_EQ(CalcUtil::Angle(1, -1), PI + PI + MathUtils::atan(-1.0));
    EXPECT_NEAR(CalcUtil::Angle(1, -1), 7 * PI / 4, 1e-8);
    EXPECT_NEAR(CalcUtil::Angle(-1, 1), 3 * PI / 4, 1e-8);
    EXPECT_NEAR(CalcUtil::Angle(-1, -1), 5 * PI / 4, 1e-8);
    XY p = CalcUtil::RecToPol(3, 4);
    EXPECT_EQ(p.x, 5.0);
    // RecToPol returns the radius in x and the angle in y, while PolToRec takes the angle first,
    // hence the swapped order.
    XY r = CalcUtil::PolToRec(p.y, p.x);
    EXPECT_NEAR(r.x, 3, 1e-7);
    EXPECT_NEAR(r.y, 4, 1e-7);
}

TEST(CalcUtil, DifferencesAndConversions) {
    // The difference is signed and takes the short way round: 0.2 - 2*PI gains a full turn and
    // becomes 0.2; swapping the arguments flips the sign.
    EXPECT_NEAR(CalcUtil::MinDifference(0.1, 2 * PI - 0.1), 0.2, 1e-12);
    EXPECT_NEAR(CalcUtil::MinDifference(2 * PI - 0.1, 0.1), -0.2, 1e-12);
    EXPECT_EQ(CalcUtil::MinDifference(1.0, 0.5), 0.5);
    EXPECT_NEAR(CalcUtil::MinDistance(0.1, 2 * PI - 0.1), 0.2, 1e-12);
    EXPECT_EQ(CalcUtil::RSgn(-3), -1.0);
    EXPECT_EQ(CalcUtil::RSgn(0), 0.0);
    // Hours come last: 5 hours, 30 minutes and 30 seconds.
    EXPECT_DOUBLE_EQ(CalcUtil::DFromHMS(30, 30, 5), 5.5 + 30.0 / 3600);
    EXPECT_DOUBLE_EQ(CalcUtil::DFromR(CalcUtil::RFromHMS(0, 0, 90)), 90.0);
    EXPECT_NEAR(CalcUtil::RSinD(30), 0.5, 1e-15);

    HMS hms;
    CalcUtil::HMSFromD(hms, 12.0 + 5.0 / 60 + 30.5 / 3600);
    // The half second is dropped from the text. The literal is split because the 5 would otherwise
    // be read as part of the hex escape.
    EXPECT_EQ(hms.toString(), "12\xC2\xB0" "5'30\"");
    std::string buffer = "at ";
    // The text is appended, so what the buffer held stays in front.
    CalcUtil::HMStringFromR(buffer, CalcUtil::RFromD(45.25));
    EXPECT_EQ(buffer, "at 45\xC2\xB0" "15'0\"");
}

TEST(CalcUtil, SignDivisionAndFrames) {
    EXPECT_EQ(CalcUtil::ZFromR(CalcUtil::RFromD(95), 3), 3);   // fourth sign of twelve
    // Signs count from 0, and 395 degrees wraps to 35, which lies in sign 1.
    EXPECT_EQ(CalcUtil::ZFromR(CalcUtil::RFromD(395), 3), 1);
    EXPECT_EQ(CalcUtil::ZFromR(CalcUtil::RFromD(95), 0), 1);
    // At right ascension 90 a declination equal to the tilt lies on the ecliptic, so longitude is
    // 90 and latitude 0.
    XY ecl = CalcUtil::SphToEcl(CalcUtil::RFromD(90), CalcUtil::RFromD(23.44), CalcUtil::RFromD(23.44));
    EXPECT_NEAR(CalcUtil::DFromR(ecl.x), 90, 1e-6);
    EXPECT_NEAR(CalcUtil::DFromR(ecl.y), 0, 1e-6);
    // The inverse rotation comes back.
    XY back = CalcUtil::CoorXform(ecl.x, ecl.y, -CalcUtil::RFromD(23.44));
    EXPECT_NEAR(CalcUtil::DFromR(back.y), 23.44, 1e-6);
}
