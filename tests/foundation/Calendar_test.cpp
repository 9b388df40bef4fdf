/*
 * Checks the calendar's two views of a moment, its fields in a time zone and its milliseconds
 * since 1970, and how one follows the other. Setting a field waits for the next read to be
 * resolved, adding moves the date at once within valid days, and changing the zone recomputes the
 * fields from the instant.
 */
#include "foundation/Calendar.h"

#include <gtest/gtest.h>

using namespace hv;

namespace {
const TimeZone IST(330, "IST");
}

TEST(Calendar, FieldsAndWeekday) {
    Calendar c(2000, Calendar::JANUARY, 1, 12, 30, 15, 250, IST);
    EXPECT_EQ(c.get(Calendar::YEAR), 2000);
    EXPECT_EQ(c.get(Calendar::MONTH), 0);
    EXPECT_EQ(c.get(Calendar::DATE), 1);
    EXPECT_EQ(c.get(Calendar::DAY_OF_WEEK), Calendar::SATURDAY);
    // HOUR is the twelve-hour field, so 12:30 reads as hour 0 with PM.
    EXPECT_EQ(c.get(Calendar::HOUR), 0);
    EXPECT_EQ(c.get(Calendar::AM_PM), Calendar::PM);
    EXPECT_EQ(c.get(Calendar::MILLISECOND), 250);
    EXPECT_EQ(c.get(Calendar::DAY_OF_YEAR), 1);
    // 2000-01-01 12:30:15.250 +05:30 is 07:00:15.250 UTC.
    EXPECT_EQ(c.getTimeInMillis(), 946710015250LL);
}

TEST(Calendar, LenientSetIsResolvedLazily) {
    Calendar c(2010, Calendar::JANUARY, 31, 0, 0, 0, 0, IST);
    c.set(Calendar::MONTH, Calendar::FEBRUARY);  // Feb 31 would roll over if resolved now
    // Resolving early would turn 31 February into 3 March, and this line would then give 10 March.
    c.set(Calendar::DATE, 10);
    EXPECT_EQ(c.debugString(), "2010-02-10 00:00:00.000+05:30");
    c.set(Calendar::HOUR_OF_DAY, 25);
    EXPECT_EQ(c.debugString(), "2010-02-11 01:00:00.000+05:30");
    c.set(Calendar::MINUTE, -1);
    EXPECT_EQ(c.debugString(), "2010-02-11 00:59:00.000+05:30");
}

TEST(Calendar, AddKeepsDayOfMonthAndMovesOnTimeline) {
    Calendar c(2012, Calendar::JANUARY, 31, 23, 0, 0, 0, IST);
    // A month or year step cuts the day to the target month's length: 31 January becomes 29
    // February, and later 29 February 2012 becomes 28 February 2013.
    c.add(Calendar::MONTH, 1);
    EXPECT_EQ(c.debugString(), "2012-02-29 23:00:00.000+05:30");
    c.add(Calendar::HOUR_OF_DAY, 2);
    EXPECT_EQ(c.debugString(), "2012-03-01 01:00:00.000+05:30");
    c.add(Calendar::DATE, -1);
    EXPECT_EQ(c.debugString(), "2012-02-29 01:00:00.000+05:30");
    c.add(Calendar::YEAR, 1);
    EXPECT_EQ(c.debugString(), "2013-02-28 01:00:00.000+05:30");
    c.add(Calendar::MILLISECOND, -1);
    EXPECT_EQ(c.debugString(), "2013-02-28 00:59:59.999+05:30");
}

TEST(Calendar, ZoneChangeKeepsInstant) {
    Calendar c(1969, Calendar::DECEMBER, 31, 23, 0, 0, 0, TimeZone::utc());
    // One hour before the epoch is negative, so days must round down for the weekday to be
    // Wednesday.
    EXPECT_EQ(c.getTimeInMillis(), -3600000LL);
    EXPECT_EQ(c.get(Calendar::DAY_OF_WEEK), Calendar::WEDNESDAY);
    c.setTimeZone(IST);
    EXPECT_EQ(c.debugString(), "1970-01-01 04:30:00.000+05:30");
}

TEST(Calendar, DefaultZoneIsExplicitAndNowHasNoMillis) {
    // The default zone is shared by the whole process, so it is put back at the end.
    TimeZone before = TimeZone::getDefault();
    TimeZone::setDefault(IST);
    Calendar now;
    EXPECT_EQ(now.getTimeZone().offsetMinutes(), 330);
    EXPECT_EQ(now.get(Calendar::MILLISECOND), 0);
    TimeZone::setDefault(before);
}

TEST(Calendar, CivilDayConversionRoundTrips) {
    // Day -1 is 31 December 1969 and 11016 is 29 February 2000.
    for (int64_t days : {-719468LL, -1LL, 0LL, 11016LL, 2932896LL}) {
        int y, m, d;
        Calendar::civilFromDays(days, y, m, d);
        EXPECT_EQ(Calendar::daysFromCivil(y, m, d), days);
    }
    EXPECT_TRUE(Calendar::isLeapYear(2000));
    EXPECT_FALSE(Calendar::isLeapYear(1900));
}
