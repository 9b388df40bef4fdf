// The birth-moment astronomy: universal time, directions, latitude limit, the node's opposite
// point, the retrograde flags and their trace, sunrise methods and the upagraha day parts.
#include "astro/chart/KxJMCalc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/JavaText.h"
#include "tests/astro/chart/ChartFixtures.h"
#include "tests/astro/chart/FakeEphemeris.h"

namespace hv {
namespace {

using test::Birth;
using test::kKochi;

// Degrees in one radian (180 / pi): multiplying turns radians into degrees, dividing turns degrees
// into radians.
constexpr double kRad = 57.29577951308232;

// Returns a separate record each time, because the calculation may write into the details it is
// given, as it does with a time correction of 3.
BirthDetails detailsFor(const Birth& b) { return test::inputFor(b).BirthDet; }

TEST(KxJMCalcTime, UniversalTimeFromZoneAndCorrection) {
    struct Case {
        int hour, minute, second, zoneHour, zoneMinute;
        const char* zoneDir;
        int correction;
        double worldTime;
    };
    // Universal time is the clock time less an east zone, or plus a west one, less the correction
    // in hours: 6:00 at 5:30 E with correction 2 gives 6 - 5.5 - 2 = -1.5. The result is not
    // wrapped into 0 to 24, so 20:00 at 5:00 W stays 25. Zone letters may be in lower case with
    // blanks around them.
    const Case cases[] = {
        {6, 0, 0, 5, 30, "E", 0, 0.5},    {2, 0, 0, 5, 30, "E", 0, -3.5},  {20, 0, 0, 5, 0, "W", 0, 25.0},
        {6, 0, 0, 5, 30, "E", 1, -0.5},   {6, 0, 0, 5, 30, "E", 3, -0.5},  {6, 0, 0, 5, 30, "E", 2, -1.5},
        {12, 30, 36, 0, 0, "E", 0, 12.51}, {0, 0, 0, 9, 45, " e ", 0, -9.75}, {0, 0, 0, 9, 45, "w", 0, 9.75},
    };
    for (const Case& c : cases) {
        Birth b = kKochi;
        b.hour = c.hour, b.minute = c.minute, b.second = c.second;
        b.zoneHour = c.zoneHour, b.zoneMinute = c.zoneMinute, b.zoneDir = c.zoneDir, b.timeCorrection = c.correction;
        BirthDetails d = detailsFor(b);
        kxJMCalc calc(d);
        EXPECT_NEAR(calc.worldTime, c.worldTime, 1e-12) << c.hour << " " << c.zoneDir << " " << c.correction;
        // Julian days begin at noon, so half a day is taken off to reach 0h before the hours are
        // added.
        EXPECT_NEAR(calc.julianTime, calc.julianDay - 0.5 + c.worldTime / 24, 1e-9);
        // Centuries of 36525 days, counted from noon on 31 December 1899.
        EXPECT_NEAR(calc.julianCenturies, (calc.julianTime - 2415020) / 36525, 1e-15);
    }
    // A birth at 02:00 IST falls on the previous astronomical day.
    Birth early = kKochi;
    early.hour = 2, early.minute = 0;
    BirthDetails d = detailsFor(early);
    // 2 - 5.5 is -3.5 hours, which puts the moment about 0.146 day before 0h of the civil date.
    EXPECT_LT(kxJMCalc(d).julianTime, 2448028.5);  // 1990-05-17 0h UT
}

TEST(KxJMCalcTime, CorrectionThreeCountsAsOneAndIsWrittenBack) {
    Birth b = kKochi;
    b.timeCorrection = 3;
    BirthDetails d = detailsFor(b);
    kxJMCalc calc(d);
    EXPECT_EQ(d.person.TimeCorrection, 1);
    // The zone's 5.5 hours and the one hour that the correction now counts make 6.5, negative for
    // east.
    EXPECT_DOUBLE_EQ(calc.TZ, -6.5);
}

TEST(KxJMCalcPlace, DirectionTextsAreReadOneWayEverywhere) {
    struct Case {
        const char* lat;
        const char* lon;
        bool south, east;
    };
    // A side is one letter, in either case, with blanks or tabs around it ignored. Empty text,
    // another letter or a whole word such as "SOUTH" is read as north for latitude and as west for
    // longitude.
    const Case cases[] = {{"N", "E", false, true},   {"S", "W", true, false},  {" s", "e ", true, true},
                          {"s\t", " E", true, true}, {"", "", false, false},   {"X", "x", false, false},
                          {"n", "w", false, false},  {"SOUTH", "EAST", false, false}};
    auto fake = std::make_shared<test::FakeEphemeris>();
    // The fake has to be in place before the calculation is made, because the constructor itself
    // asks for the ascendant.
    ScopedEphemeris scope(fake);
    for (const Case& c : cases) {
        Birth b = kKochi;
        b.latDir = c.lat, b.lonDir = c.lon;
        BirthDetails d = detailsFor(b);
        kxJMCalc calc(d);
        double lat = 10 + 1 / 60.0, lon = 76 + 16 / 60.0;
        // The ephemeris house call, the own routines and sunrise read the same sides.
        EXPECT_NEAR(fake->lastGeolat, c.south ? -lat : lat, 1e-12) << c.lat;
        EXPECT_NEAR(calc.LA * kRad, c.south ? -lat : lat, 1e-9) << c.lat;
        EXPECT_NEAR(fake->lastGeolon, c.east ? lon : -lon, 1e-12) << c.lon;
        // The sign is the reverse of the one passed to the ephemeris: here east is negative and
        // west positive.
        EXPECT_NEAR(calc.L5 * kRad, c.east ? -lon : lon, 1e-9) << c.lon;
    }
}

TEST(KxJMCalcPlace, LatitudesBeyondSixtySixAreComputedAtSixtySix) {
    auto fake = std::make_shared<test::FakeEphemeris>();
    ScopedEphemeris scope(fake);
    for (const char* side : {"N", "S"}) {
        Birth b = kKochi;
        b.latDegree = 70, b.latMinute = 0, b.latDir = side;
        BirthDetails d = detailsFor(b);
        kxJMCalc calc(d);
        double sign = side[0] == 'S' ? -1 : 1;
        // The expected value is 66 degrees in radians. Only this one is limited; the two checks
        // below still see the full 70 degrees.
        EXPECT_DOUBLE_EQ(calc.LA, sign * 1.1519173063162575);
        EXPECT_DOUBLE_EQ(calc.geolat, sign * 70);
        EXPECT_DOUBLE_EQ(fake->lastGeolat, sign * 70);
        // Beyond the polar circles the Sun may not rise or set on a given date and Placidus cusps
        // may not exist, so an unlimited latitude could give values that are not finite.
        for (int slot : {41, 42}) EXPECT_TRUE(std::isfinite(calc.planetsR[slot])) << slot;
        for (int i = 1; i <= 12; ++i) EXPECT_TRUE(std::isfinite(calc.Placidus()[i])) << i;
    }
}

TEST(KxJMCalcBodies, KetuOppositeTheNodeStaysBelow360) {
    auto fake = std::make_shared<test::FakeEphemeris>();
    ScopedEphemeris scope(fake);
    struct Case {
        double node, ketu;
    };
    // The opposite point is the node plus 180, less 360 once it reaches 360: 180 becomes 0 rather
    // than 360, and 359 becomes 539 - 360 = 179.
    for (const Case& c : {Case{180, 0}, Case{179.5, 359.5}, Case{0, 180}, Case{359, 179}}) {
        // The scope was given this same object, so the new longitude reaches the next calculation
        // without installing the fake again.
        fake->longitudes[kEphMeanNode] = c.node;
        BirthDetails d = detailsFor(kKochi);
        kxJMCalc calc(d);
        EXPECT_DOUBLE_EQ(calc.planetsR[8], c.node);
        EXPECT_DOUBLE_EQ(calc.planetsR[9], c.ketu) << c.node;
    }
}

TEST(KxJMCalcBodies, LayoutOfTheEphemerisBodies) {
    auto fake = std::make_shared<test::FakeEphemeris>();
    // Each library body gets its own value, so a number found in a slot tells which body was put
    // there: 11 in slot 1 is library body 1, the Moon, and 10 in slot 2 is body 0, the Sun.
    for (int body = 0; body <= 10; ++body) fake->longitudes[body] = 10 + body;
    fake->ascendantValue = 123;
    ScopedEphemeris scope(fake);
    BirthDetails d = detailsFor(kKochi);
    kxJMCalc calc(d);
    const LongitudeArray& r = calc.planetsR;
    // Moon, Sun, Mercury .. Saturn, Rahu, Ketu, Lagna; Uranus .. Pluto at 12-14.
    const double expected[15] = {0, 11, 10, 12, 13, 14, 15, 16, 20, 200, 123, r[11], 17, 18, 19};
    // Slot 11 is compared with itself and so not tested here, since Gulika is worked out from
    // sunrise and sunset; the upagraha tests cover it.
    for (int i = 0; i <= 14; ++i) EXPECT_DOUBLE_EQ(r[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(r[44], kxJMCalc::GetAyanamsa(calc.julianCenturies));
    EXPECT_DOUBLE_EQ(r[39], 0);
    EXPECT_DOUBLE_EQ(r[40], 0);
    for (int i = 34; i <= 38; ++i) EXPECT_DOUBLE_EQ(r[i], 0) << i;
}

// The flags come from the own series: the Sun is always direct; the Moon, the nodes, the Lagna
// and Gulika carry none. Mars turned retrograde on 1990-10-20 and direct on 1991-01-01.
TEST(KxJMCalcBodies, RetrogradeFlagsFromTheOwnSeries) {
    struct Case {
        int year, month, day;
        double mars;
    };
    // The three dates lie inside, before and after the retrograde span given above.
    for (const Case& c : {Case{1990, 11, 15, -1}, Case{1990, 9, 1, 1}, Case{1991, 2, 1, 1}}) {
        Birth b = kKochi;
        b.year = c.year, b.month = c.month, b.day = c.day;
        BirthDetails d = detailsFor(b);
        kxJMCalc calc(d);
        const LongitudeArray& r = calc.planetsR;
        // The flag of the body in slot b is in slot 14 + b, so Mars in slot 5 has its flag in slot
        // 19: -1 is retrograde, 1 direct and 0 no flag.
        EXPECT_EQ(r[14 + 5], c.mars) << c.year << "-" << c.month;
        EXPECT_EQ(r[14 + 2], 1);
        for (int body : {1, 8, 9, 10, 11}) EXPECT_EQ(r[14 + body], 0) << body;
        // These bodies may move either way on the chosen dates, so the test only asks that a
        // direction was set.
        for (int body : {3, 4, 6, 7, 12, 13, 14}) EXPECT_TRUE(r[14 + body] == 1 || r[14 + body] == -1) << body;
    }
}

TEST(KxJMCalcBodies, TraceLinesGoToStandardError) {
    BirthDetails d = detailsFor(kKochi);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The lines are written while the object is being constructed, so both captures have to be
    // running already.
    kxJMCalc calc(d);
    // Reading a capture also ends it; both are ended before the first check so that failure
    // messages go to the real streams.
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    std::vector<std::string> lines = split(err, "\n");
    // An assertion rather than an expectation, because the fixed indexes below would run past a
    // shorter list.
    ASSERT_EQ(lines.size(), 11u);
    for (const std::string& line : lines) EXPECT_TRUE(startsWith(line, "--retro-- ")) << line;
    EXPECT_EQ(lines[0], "--retro-- 1.0");  // the Sun
    EXPECT_EQ(lines[9], "--retro-- 0.0");  // the Moon
}

TEST(KxJMCalcAyanamsa, BaseAyanamsaAnchors) {
    EXPECT_NEAR(kxJMCalc::GetAyanamsa(0), 1400.927, 0.0005);
    // The result is in minutes of arc. One century adds about 83.26 of them, or some 50 seconds of
    // arc a year, which is the rate of precession.
    EXPECT_NEAR(kxJMCalc::GetAyanamsa(1), 1484.190, 0.0005);
    double T = 0;
    // At T = 0 only the constant and two sine terms remain. They are in seconds of arc, hence the
    // division by 60, and the angles are degrees turned into radians.
    double expected = (84038.28 - 17.23 * std::sin(259.18333333333334 / kRad) - 1.27 * std::sin(559.3933333333333 / kRad)) / 60;
    EXPECT_NEAR(kxJMCalc::GetAyanamsa(T), expected, 1e-9);
}

TEST(KxJMCalcDay, WeekdayOfACivilDate) {
    // Days count from Sunday = 1 to Saturday = 7, and 1 January 2000 was a Saturday.
    EXPECT_EQ(kxJMCalc::kxDOW(2000, 1, 1), 7);
    EXPECT_EQ(kxJMCalc::kxDOW(1990, 5, 17), 5);
    EXPECT_EQ(kxJMCalc::kxDOW(1990, 5, 14), 2);
    EXPECT_EQ(kxJMCalc::kxDOW(2026, 12, 31), 5);
}

TEST(KxJMCalcDay, SunriseAndSunsetEndOnAWholeMinutePlusAThousandth) {
    for (int month = 1; month <= 12; ++month) {
        Birth b = kKochi;
        b.month = month;
        BirthDetails d = detailsFor(b);
        kxJMCalc calc(d);
        for (int slot : {41, 42}) {
            // The slots hold hours: 6:05 is stored as 6.08333 + 0.001. The extra 3.6 seconds keep
            // a conversion that cuts to whole minutes from falling back to 6:04.
            double minutes = (calc.planetsR[slot] - 0.001) * 60;
            EXPECT_NEAR(minutes, std::round(minutes), 1e-6) << month << " slot " << slot;
        }
        // The offset of local mean time from zone time, in hours at 15 degrees each: (-82.5 +
        // 76.267) / 15 is about -0.416, so Kochi runs some 25 minutes behind its zone.
        EXPECT_NEAR(calc.planetsR[43], (-5.5 * 15 + (76 + 16 / 60.0)) / 15, 1e-12);
    }
}

TEST(KxJMCalcDay, MiddleLimbMovesSunriseByLatitude) {
    struct Case {
        int latDegree;
        const char* side;
        int minutes;
    };
    // The minutes depend on the side as well as the size of the latitude: they fall from 3 to 1
    // going north and rise from 3 to 5 going south.
    const Case cases[] = {{10, "N", 3}, {30, "N", 2}, {55, "N", 1}, {10, "S", 3}, {30, "S", 4}, {55, "S", 5}};
    for (const Case& c : cases) {
        Birth b = kKochi;
        b.latDegree = c.latDegree, b.latMinute = 0, b.latDir = c.side;
        BirthDetails upper = detailsFor(b), middle = detailsFor(b), other = detailsFor(b);
        upper.SunriseMethod = 1;
        middle.SunriseMethod = 2;
        other.SunriseMethod = 7;  // read as 1
        kxJMCalc u(upper), m(middle), o(other);
        EXPECT_NEAR((m.planetsR[41] - u.planetsR[41]) * 60, c.minutes, 1e-9) << c.latDegree << c.side;
        // The method moves sunrise only; sunset stays the same.
        EXPECT_DOUBLE_EQ(m.planetsR[42], u.planetsR[42]);
        EXPECT_DOUBLE_EQ(o.planetsR[41], u.planetsR[41]);
    }
}

// Kochi on Thursday 17 May 1990 and Monday 14 May 1990.
class UpagrahaParts : public ::testing::Test {
protected:
    static kxJMCalc at(int day, int hour, int minute, int gulikadi = 0) {
        Birth b = kKochi;
        b.day = day, b.hour = hour, b.minute = minute;
        BirthDetails d = detailsFor(b);
        // Set before the calculation is made, because the constructor already fills the upagraha
        // slots.
        d.GulikadiMethod = gulikadi;
        return kxJMCalc(d);
    }
};

TEST_F(UpagrahaParts, DayBirthUsesTheDayParts) {
    kxJMCalc c = at(17, 10, 0);  // Thursday, after sunrise
    // Daylight is cut into eight equal parts, and part n runs from s + (n - 1) * P to s + n * P.
    // With sunrise at 6 and sunset at 18, P is 1.5 hours and part 4 runs from 10:30 to 12:00.
    double s = c.planetsR[41], e = c.planetsR[42], P = (e - s) / 8;
    // Thursday: Kala 4, Mrityu 6, Ardhaprahara 7, Yamakantaka 1, Gulika 3; ghati 10.
    const int parts[6] = {0, 4, 7, 6, 1, 3};  // in the order of the periods array
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(c.upagrahaStartEnd[i].x, s + (parts[i] - 1) * P, 1e-12) << i;
        EXPECT_NEAR(c.upagrahaStartEnd[i].y, s + parts[i] * P, 1e-12) << i;
    }
    // Daylight counts as 12 hours of 2.5 ghatis each, whatever its real length, so ghati 10 falls
    // after 4 of the 12, a third of the way: at 10:00 for a day from 6 to 18.
    EXPECT_NEAR(c.planetsR[11], c.UpaGrahaCalc(s + (e - s) / 12 * 10 / 2.5, c.julianDay), 1e-12);
    EXPECT_NEAR(c.planetsR[29], c.UpaGrahaCalc(s + 3 * P, c.julianDay), 1e-12);  // Kala at its start
    EXPECT_NEAR(c.planetsR[33], c.UpaGrahaCalc(s + 2 * P, c.julianDay), 1e-12);  // Gulika at its start
}

TEST_F(UpagrahaParts, BirthBeforeSunriseUsesThePreviousNight) {
    kxJMCalc c = at(14, 3, 0);  // Monday 03:00: Sunday's night
    // The night is what daylight leaves of 24 hours, taken from the birth date's own sunrise and
    // sunset although it is the night before.
    double s = c.planetsR[41], e = c.planetsR[42], P = (24 - (e - s)) / 8;
    // Sunday night: Kala in part 4, ghati 10; moments past midnight fall on the birth day.
    double kalaStart = e + 3 * P, kalaEnd = e + 4 * P;
    EXPECT_NEAR(c.upagrahaStartEnd[1].x, kalaStart >= 24 ? kalaStart - 24 : kalaStart, 1e-12);
    EXPECT_NEAR(c.upagrahaStartEnd[1].y, kalaEnd >= 24 ? kalaEnd - 24 : kalaEnd, 1e-12);
    double ghati = e + (24 - (e - s)) / 12 * 10 / 2.5;
    // A moment before midnight belongs to the day before the birth: with sunset at 18 and a
    // 12-hour night, ghati 10 is at 22:00 and needs julianDay - 1. From 24 on, 24 is taken off and
    // the birth day is used.
    double expected = ghati >= 24 ? c.UpaGrahaCalc(ghati - 24, c.julianDay) : c.UpaGrahaCalc(ghati, c.julianDay - 1);
    EXPECT_NEAR(c.planetsR[11], expected, 1e-12);
}

TEST_F(UpagrahaParts, BirthExactlyAtSunsetOrSunriseIsANightBirthOfTheSameDay) {
    kxJMCalc c = at(17, 10, 0);
    double b = c.WT - c.TZ;
    // The first pair puts sunset exactly at the birth, the second sunrise. Each call fills the
    // periods anew, so one object serves both.
    for (XY riseSet : {XY(b - 11, b), XY(b, b + 12)}) {
        c.GetGulikaLongitude(riseSet);
        double s = riseSet.x, e = riseSet.y, P = (24 - (e - s)) / 8;
        // Thursday night: Kala in part 7.
        double end = e + 7 * P;
        // With b at 10, the first pair gives P = 13 / 8 = 1.625 and an end of 21.375; the second
        // gives P = 1.5 and an end of 32.5, which wraps to 8.5.
        EXPECT_NEAR(c.upagrahaStartEnd[1].y, end >= 24 ? end - 24 : end, 1e-12);
    }
}

TEST_F(UpagrahaParts, GulikadiMethodPicksTheStartOrTheEnd) {
    kxJMCalc zero = at(17, 10, 0, 0), one = at(17, 10, 0, 1), two = at(17, 10, 0, 2);
    // Methods 0 and 1 both take the start of each period; method 2 takes the end, as the next
    // check shows for Kala.
    for (int slot = 29; slot <= 33; ++slot) EXPECT_DOUBLE_EQ(zero.planetsR[slot], one.planetsR[slot]) << slot;
    EXPECT_NEAR(two.planetsR[29], two.UpaGrahaCalc(two.upagrahaStartEnd[1].y, two.julianDay), 1e-12);
    EXPECT_NEAR(one.planetsR[29], one.UpaGrahaCalc(one.upagrahaStartEnd[1].x, one.julianDay), 1e-12);
    EXPECT_DOUBLE_EQ(zero.planetsR[11], two.planetsR[11]);  // the ghati Gulika is a moment
}

}  // namespace
}  // namespace hv
