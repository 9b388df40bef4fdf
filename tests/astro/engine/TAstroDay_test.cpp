// The timings of the birth day: the rules on given sunrise and sunset hours, and a real chart's
// day with births after and before sunrise.
#include <gtest/gtest.h>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/TAstroDay.h"
#include "tests/astro/engine/MovingEphemeris.h"

namespace hv {
namespace {

using test::kochiAt;

// Milliseconds are not part of the text, so two times within the same second look equal in the
// comparisons that use it.
std::string hm(const Calendar& c) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", c.hourOfDay(), c.minute(), c.second());
    return text;
}

std::string span(const TAstroPeriod& p) { return hm(p.getStartingTime()) + "-" + hm(p.getEndingTime()); }

const Calendar kSunday(2024, Calendar::MARCH, 3, 9, 15, 0);

// From 6 to 18 an eighth of the day is 1.5 hours. Sunday's Rahu kalam is part 8 and starts at 6 +
// 7 × 1.5 = 16:30; parts 5 and 7 start at 12:00 and 15:00 in the same way. The Abhijith muhurtha
// lasts 48 minutes, a fifteenth of this day, centred on its middle at 12:00.
TEST(TAstroDayRules, KalamsTakeTheWeekdaysEighthOfTheDay) {
    ASSERT_EQ(kSunday.weekday(), Calendar::SUNDAY);
    EXPECT_EQ(span(TAstroDay::rahuKalam(kSunday, 6, 18, 1)), "16:30:00-18:00:00");
    EXPECT_EQ(span(TAstroDay::yamakantaKalam(kSunday, 6, 18, 1)), "12:00:00-13:30:00");
    EXPECT_EQ(span(TAstroDay::gulikaKalam(kSunday, 6, 18, 1)), "15:00:00-16:30:00");
    EXPECT_EQ(span(TAstroDay::abhijithMuhurtha(kSunday, 6, 18)), "11:36:00-12:24:00");

    // Monday .. Saturday: the part each kalam takes.
    const int rahu[8] = {0, 8, 2, 7, 5, 6, 4, 3}, yama[8] = {0, 5, 4, 3, 2, 1, 7, 6}, gulika[8] = {0, 7, 6, 5, 4, 3, 2, 1};
    // A day from 6 to 22 makes each eighth two whole hours, so the hour alone identifies the part:
    // Monday's Rahu kalam is part 2 and starts at 6 + 2 × 1 = 8. The weekday is an argument of its
    // own, so one date serves for the whole week.
    for (int w = 1; w <= 7; ++w) {
        EXPECT_DOUBLE_EQ(TAstroDay::rahuKalam(kSunday, 6, 22, w).getStartingTime().hourOfDay(), 6 + 2 * (rahu[w] - 1)) << w;
        EXPECT_DOUBLE_EQ(TAstroDay::yamakantaKalam(kSunday, 6, 22, w).getStartingTime().hourOfDay(), 6 + 2 * (yama[w] - 1)) << w;
        EXPECT_DOUBLE_EQ(TAstroDay::gulikaKalam(kSunday, 6, 22, w).getStartingTime().hourOfDay(), 6 + 2 * (gulika[w] - 1)) << w;
    }
    // A weekday outside 1-7 takes the first part.
    EXPECT_EQ(span(TAstroDay::rahuKalam(kSunday, 6, 18, 0)), "06:00:00-07:30:00");
    EXPECT_EQ(span(TAstroDay::gulikaKalam(kSunday, 6, 18, 8)), "06:00:00-07:30:00");
    // The date is the given day's; the milliseconds are its own.
    TAstroPeriod p = TAstroDay::rahuKalam(kSunday, 6.1, 18.3, 1);
    // With these uneven hours an eighth is 1.525 hours and the last part starts at 6.1 + 7 × 1.525
    // = 16.775, or 16:46:30, still on the given date.
    EXPECT_EQ(p.getStartingTime().day(), 3);
    EXPECT_EQ(p.getStartingTime().millisecond(), 0);
}

TEST(TAstroDayRules, DecimalHoursAreCutToTheSecond) {
    EXPECT_EQ(hm(TAstroDay::atDecimalHour(kSunday, 6.5)), "06:30:00");
    // Rounding to the nearest second would give 06:11:00 here.
    EXPECT_EQ(hm(TAstroDay::atDecimalHour(kSunday, 6 + 10.0 / 60 + 59.9 / 3600)), "06:10:59");
    EXPECT_EQ(hm(TAstroDay::atDecimalHour(kSunday, 0)), "00:00:00");
}

TEST(TAstroDayRules, HoursMinutesAndSecondsRoundTheMinutes) {
    struct Case {
        double hours;
        int h, m, s;
    } cases[] = {
        {11.9999, 11, 60, 0},               // kept: the minutes round up to 60
        {12.5, 12, 30, 0},
        {1 + 10.4 / 60, 1, 10, 24},
        {1 + 10.6 / 60, 1, 10, 36},         // minutes rounded up, negative seconds borrow back
        {0, 0, 0, 0},
    };
    // Seconds are what remains after the minutes are rounded. For 10.6 minutes that is 11 minutes
    // and -24 seconds, which borrows to 10 and 36. For 11.9999 hours, 59.994 minutes round to 60
    // and the remaining -0.36 second comes to 0, so nothing is borrowed.
    for (const Case& c : cases) {
        HMS r = TAstroDay::getHMS(c.hours);
        EXPECT_EQ(r.h, c.h) << c.hours;
        EXPECT_EQ(r.m, c.m) << c.hours;
        EXPECT_EQ(r.s, c.s) << c.hours;
    }
}

TEST(TAstroDayRules, KaliDayCountsFromTheKaliEpoch) {
    // The count is the Julian day number less 588466: 2451545 - 588466 = 1863079.
    EXPECT_EQ(TAstroDay::kaliDay(2000, 1, 1, false), 1863079);  // Julian day number 2451545
    EXPECT_EQ(TAstroDay::kaliDay(2000, 1, 1, true), 1863078);   // before sunrise: the day before
    // Years are counted with a year 0, so -3101 is 3102 BC.
    EXPECT_EQ(TAstroDay::kaliDay(-3101, 2, 18, false), 0);       // the epoch, a Julian-calendar date
    // 4 October 1582 is still a Julian-calendar date and 15 October the first Gregorian one. The
    // 4th and the 16th are therefore only two days apart in the count.
    EXPECT_EQ(TAstroDay::kaliDay(1582, 10, 4, false), 2299160 - 588466);
    EXPECT_EQ(TAstroDay::kaliDay(1582, 10, 16, false), 2299162 - 588466);
}

TEST(TAstroDayRules, NazhikasOfMinutesRoundHalfVinazhikasToEven) {
    struct Case {
        int minutes, nazhika, vinazhika;
    } cases[] = {
        {750, 31, 15},  // a day from 06:00 to 18:30
        {1, 0, 2},      // 2.5 rounds to 2
        {3, 0, 8},      // 7.5 rounds to 8
        {23, 0, 58},    // 57.5 rounds to 58
        {24, 1, 0},
        {90, 3, 45},
    };
    // A nazhika is 24 minutes and holds 60 vinazhikas, so a minute is 2.5 of them: 750 minutes are
    // 31 nazhikas (744 minutes) and 6 × 2.5 = 15 vinazhikas. Only the one-minute case tells the
    // rounding rules apart, since rounding halves up would give 3 there. The second argument comes
    // back unchanged as z.
    for (const Case& c : cases) {
        XYZ r = TAstroDay::nazhikas(c.minutes, 2);
        EXPECT_EQ(r.x, c.nazhika) << c.minutes;
        EXPECT_EQ(r.y, c.vinazhika) << c.minutes;
        EXPECT_EQ(r.z, 2);
    }
}

// ---- A real chart's day ------------------------------------------------------------------------

// Kochi on Monday 14 May 1990: sunrise a little after 06:00.
TEST(TAstroDay, ABirthBeforeSunriseBelongsToThePreviousDay) {
    TkxJCore morning(kochiAt(1990, 5, 14, 10, 0));
    TkxJCore night(kochiAt(1990, 5, 14, 4, 30));
    TAstroDay day(morning), early(night);
    ASSERT_EQ(morning.PersonalData().CalendarBirthTime->weekday(), Calendar::MONDAY);
    EXPECT_EQ(day.astroDay(), Calendar::MONDAY);
    EXPECT_FALSE(day.isAfterMidnightBeforeSunrise());
    EXPECT_EQ(early.astroDay(), Calendar::SUNDAY);
    EXPECT_TRUE(early.isAfterMidnightBeforeSunrise());
    EXPECT_EQ(early.Kalidina(), day.Kalidina() - 1);
    EXPECT_EQ(early.kalidinaSankhya(), early.Kalidina());
    // Sunday's Rahu kalam is the last eighth of the day.
    EXPECT_EQ(early.rahuKalam().getEndingTime(), early.sunSetTime());
    // Sunrise keeps the date of the birth, 14 May, although the astrological day is the one
    // before.
    EXPECT_EQ(early.sunRiseTime(), TAstroDay::atDecimalHour(*night.PersonalData().CalendarBirthTime,
                                                            night.NirayanaLongitudesArray()[41]));
}

TEST(TAstroDay, KaliDayOfABirthOnTheFirstOf2000) {
    TkxJCore after(kochiAt(2000, 1, 1, 10, 0)), before(kochiAt(2000, 1, 1, 4, 0));
    EXPECT_EQ(TAstroDay(after).Kalidina(), 1863079);
    EXPECT_EQ(TAstroDay(before).Kalidina(), 1863078);
}

TEST(TAstroDay, DayAndNightFillTheDay) {
    TkxJCore chart(kochiAt(1990, 5, 14, 10, 0));
    TAstroDay day(chart);
    const LongitudeArray& n = chart.NirayanaLongitudesArray();
    EXPECT_DOUBLE_EQ(day.dayDuration(), n[42] - n[41]);
    // The night is what the day leaves of 24 hours; the next day's sunrise does not enter into it.
    EXPECT_DOUBLE_EQ(day.nightDuration(), 24 - day.dayDuration());
    EXPECT_EQ(day.sunRiseTime().hourOfDay(), 6);
    EXPECT_EQ(day.sunSetTime().hourOfDay(), 18);
    EXPECT_EQ(day.dayDurationHMS().h, 12);
    // With 2 as second argument the answer is the length of the day, whatever time is passed. The
    // expected value takes sunrise and sunset as clock minutes, dropping the seconds of each
    // before subtracting.
    XYZ length = day.NazhikaVinazhika(chart.PersonalData().CalendarBirthTime.value(), 2);
    XYZ expected = TAstroDay::nazhikas(day.sunSetTime().hourOfDay() * 60 + day.sunSetTime().minute() -
                                           day.sunRiseTime().hourOfDay() * 60 - day.sunRiseTime().minute(),
                                       2);
    EXPECT_EQ(length.x, expected.x);
    EXPECT_EQ(length.y, expected.y);
    EXPECT_EQ(length.z, 2);
}

TEST(TAstroDay, NazhikasCountFromSunriseSunsetOrThePreviousSunset) {
    TkxJCore chart(kochiAt(1990, 5, 14, 10, 0));
    TAstroDay day(chart);
    auto minutes = [](const Calendar& c) { return c.hourOfDay() * 60 + c.minute(); };

    Calendar afterRise = day.sunRiseTime();
    afterRise.add(Calendar::MINUTE, 90);
    XYZ r = day.NazhikaVinazhika(afterRise, 1);
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 45);
    EXPECT_EQ(r.z, 0);
    // Sunrise itself already counts as day (z 0), just as sunset itself, further down, already
    // counts as night (z 1).
    EXPECT_EQ(day.NazhikaVinazhika(day.sunRiseTime(), 1).z, 0);

    Calendar afterSet = day.sunSetTime();
    afterSet.add(Calendar::MINUTE, 48);
    r = day.NazhikaVinazhika(afterSet, 1);
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.z, 1);
    EXPECT_EQ(day.NazhikaVinazhika(day.sunSetTime(), 1).z, 1);

    // Before sunrise: from the sunset of 13 May, read from a chart of that day.
    chart.FromPos(1);
    // Both arrays are copied before the query, so that any change it made to the chart would show
    // in the comparisons below.
    const TkxPlanetRefArray records = *chart.PlanetRef;
    const LongitudeArray sidereal = chart.NirayanaLongitudesArray();
    Calendar early = *chart.PersonalData().CalendarBirthTime;
    early.set(Calendar::HOUR_OF_DAY, 3);
    early.set(Calendar::MINUTE, 0);
    r = day.NazhikaVinazhika(early, 1);
    TkxJCore previousDay(kochiAt(1990, 5, 13, 10, 0));
    Calendar previousSunset = TAstroDay::atDecimalHour(*previousDay.PersonalData().CalendarBirthTime,
                                                       previousDay.NirayanaLongitudesArray()[42]);
    // The span crosses midnight, so 1440 minutes are added to the 180 since midnight. For a sunset
    // at 18:40 that would be 180 + 1440 - 1120 = 500 minutes, or 20 nazhikas and 50 vinazhikas.
    XYZ expected = TAstroDay::nazhikas(180 + 1440 - minutes(previousSunset), -1);
    EXPECT_EQ(r.x, expected.x);
    EXPECT_EQ(r.y, expected.y);
    EXPECT_EQ(r.z, -1);
    // The caller's chart keeps its arrays and its house numbers (counted from the Moon here).
    EXPECT_EQ(chart.NirayanaLongitudesArray(), sidereal);
    for (int b = 0; b <= 21; ++b) EXPECT_EQ((*chart.PlanetRef)[b].House, records[b].House) << b;
    // The day object also keeps its own sunset and does not take over that of 13 May.
    EXPECT_EQ(day.sunSetTime().day(), 14);
}

TEST(TAstroDay, SetJCoreRecomputesForTheNewChart) {
    TkxJCore monday(kochiAt(1990, 5, 14, 10, 0));
    TkxJCore tuesday(kochiAt(1990, 5, 15, 10, 0));
    TAstroDay day(monday);
    day.setJCore(tuesday);
    EXPECT_EQ(day.astroDay(), Calendar::TUESDAY);
    EXPECT_EQ(day.sunRiseTime().day(), 15);
    // A fresh object supplies Monday's count, because `day` now answers for Tuesday.
    EXPECT_EQ(day.Kalidina(), TAstroDay(monday).Kalidina() + 1);
}

}  // namespace
}  // namespace hv
