/*
 * Checks the date-only type: day arithmetic, distances, weekday numbering, equality with hashing,
 * and construction from instants and calendars. A day made from numbers starts at midnight in the
 * default zone, so the tests share a fixture that fixes that zone.
 */
#include "foundation/Day.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "foundation/kxCalendar.h"

using namespace hv;

namespace {
// Runs the test body in a chosen default zone and puts the old one back.
class DayTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = TimeZone::getDefault();
        TimeZone::setDefault(TimeZone(330, "IST"));
    }
    // Runs even after a fatal assertion, and also undoes the zone change a test makes in its own
    // body.
    void TearDown() override { TimeZone::setDefault(saved_); }
    TimeZone saved_;
};
}  // namespace

TEST_F(DayTest, ArithmeticAcrossMonthsAndLeapDays) {
    Day d = Day(2010, 0, 31).addDays(1);
    EXPECT_EQ(d.getYear(), 2010);
    EXPECT_EQ(d.getMonth(), 1);
    // getMonth counts from 0 like the constructor, getMonthNo from 1 like the printed text.
    EXPECT_EQ(d.getMonthNo(), 2);
    EXPECT_EQ(d.getDayOfMonth(), 1);
    EXPECT_EQ(Day(2012, 2, 1).subtractDays(1).toString(), "29/02-2012 Wednesday");
    EXPECT_EQ(Day(2010, 0, 5).toString(), "05/01-2010 Tuesday");
    // Going back 365 days gives 5 January 2009, and the other 35 lead to 1 December 2008.
    EXPECT_EQ(Day(2010, 0, 5).addDays(-400).toString(), "01/12-2008 Monday");
    EXPECT_EQ(Day(2010, 0, 5).calendar().debugString(), "2010-01-05 00:00:00.000+05:30");
}

TEST_F(DayTest, DaysBetweenCountsWholeDaysWhateverTheZones) {
    Day a(2010, 0, 1), b(2010, 11, 31);
    EXPECT_EQ(a.daysBetween(b), 364);
    EXPECT_EQ(b.daysBetween(a), -364);
    EXPECT_EQ(a.daysBetween(a), 0);
    // A day made while the default zone was another offset (as across a change of summer time)
    // still counts whole days.
    TimeZone::setDefault(TimeZone(-300, "EST"));
    // The two midnights lie 31 days and 10.5 hours apart; rounding down would make the reverse
    // distance -32.
    Day c(2010, 1, 1);
    EXPECT_EQ(a.daysBetween(c), 31);
    EXPECT_EQ(c.daysBetween(a), -31);
}

TEST_F(DayTest, WeekdaysNamesAndComparison) {
    Day sunday(2010, 0, 3), monday(2010, 0, 4);
    // getDayOfWeek starts with Sunday as 1, while getDayNumberOfWeek runs from Monday as 1 to
    // Sunday as 7.
    EXPECT_EQ(sunday.getDayOfWeek(), 1);
    EXPECT_EQ(sunday.getDayNumberOfWeek(), 7);
    EXPECT_EQ(monday.getDayNumberOfWeek(), 1);
    EXPECT_EQ(sunday.getDayName(), "Sunday");
    EXPECT_EQ(Day(2010, 0, 9).getDayName(), "Saturday");
    EXPECT_TRUE(monday.isAfter(sunday));
    EXPECT_TRUE(sunday.isBefore(monday));
    EXPECT_FALSE(sunday.isBefore(sunday));
    EXPECT_TRUE(sunday.equals(monday.subtractDays(1)));
    EXPECT_TRUE(Day(2010, 0, 34) == Day(2010, 1, 3));  // lenient fields resolve first
    // The second 3 January is a separate object, so the set holds two entries only if equal days
    // hash alike.
    std::unordered_set<Day> days{sunday, monday, Day(2010, 0, 3)};
    EXPECT_EQ(days.size(), 2u);
}

TEST_F(DayTest, DaysOfInstantsAndCalendars) {
    // 2010-01-04 20:00 UTC is already 5 January in India.
    Day fromMillis(static_cast<int64_t>(1262635200000LL));
    EXPECT_EQ(fromMillis.toString(), "05/01-2010 Tuesday");
    // The same instant as above, but a day built from a calendar takes the date in that calendar's
    // own zone.
    Calendar utcEvening(2010, 0, 4, 20, 0, 0, 0, TimeZone::utc());
    EXPECT_EQ(Day(utcEvening).toString(), "04/01-2010 Monday");
    Day copy(fromMillis);
    EXPECT_TRUE(copy.equals(fromMillis));

    Calendar now = kxCalendar::getInstance();
    Day today = Day::today();
    EXPECT_EQ(now.getTimeZone().offsetMinutes(), 330);
    // The clock is read twice and midnight may pass in between, so one day of difference is
    // allowed.
    EXPECT_LE(std::abs(today.daysBetween(Day(now))), 1);
    EXPECT_EQ(today.calendar().get(Calendar::HOUR_OF_DAY), 0);
}
