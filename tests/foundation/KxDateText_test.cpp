/*
 * Pins date and time texts, differences between dates, day numbers and small numeric helpers.
 * Calendars are built in a fixed +05:30 zone, so most results do not depend on the machine's
 * setting; the parsing test sets the default zone itself and puts it back. YMD serves as a plain
 * triple and also carries hours, minutes and seconds. The day number functions are checked against
 * known days and then against each other.
 */
#include "foundation/KxDateText.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/Errors.h"
#include "foundation/KXUtils.h"

using namespace hv;

namespace {
// The offset is in minutes: 330 is 5 hours 30.
const TimeZone IST(330, "IST");
// Months are given from 1 and passed on from 0; milliseconds are 0, so whole debug texts can be
// compared.
Calendar at(int y, int m1, int d, int h = 0, int mi = 0, int s = 0) { return Calendar(y, m1 - 1, d, h, mi, s, 0, IST); }
void expectYMD(const YMD& v, int y, int m, int d) {
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.m, m);
    EXPECT_EQ(v.d, d);
}
}  // namespace

TEST(KxDateText, FormatDateAndTime) {
    EXPECT_EQ(KxDateText::FormatDate(at(2009, 3, 5)), "05-03-2009");
    // Day and month are padded to two digits, the year is not.
    EXPECT_EQ(KxDateText::FormatDate(at(812, 12, 25)), "25-12-812");
    EXPECT_EQ(KxDateText::FormatTime(at(2009, 3, 5, 13, 5, 9)), "01:05:09");
    EXPECT_EQ(KxDateText::FormatTime(at(2009, 3, 5, 11, 59, 59)), "11:59:59");
    // The hour after noon and after midnight is 12 on a 12-hour clock, never 0.
    EXPECT_EQ(KxDateText::FormatTime(at(2009, 3, 5, 12, 30, 0)), "12:30:00");
    EXPECT_EQ(KxDateText::FormatTime(at(2009, 3, 5, 0, 0, 7)), "12:00:07");
    EXPECT_EQ(KxDateText::FormatTime("7:5:3"), "07:05:03");
    // Parts are trimmed before padding, and a fourth part is ignored.
    EXPECT_EQ(KxDateText::FormatTime(" 3:5 :7:99"), "03:05:07");
    EXPECT_THROW(KxDateText::FormatTime("7:5"), IndexError);
    // A trailing colon does not count as a third part.
    EXPECT_THROW(KxDateText::FormatTime("7:5:"), IndexError);
}

TEST(KxDateText, HoursAsText) {
    // Modes 1 and 3 give hours and minutes, 2 adds seconds, and 4 gives an empty text.
    EXPECT_EQ(KxDateText::getHMS(5.5, 1), "5:30");
    EXPECT_EQ(KxDateText::getHMS(5.5, 3), "5:30");
    EXPECT_EQ(KxDateText::getHMS(5.5, 2), "5:30:0");
    EXPECT_EQ(KxDateText::getHMS(5.5, 4), "");
    // The seconds are cut, not rounded (7.5 gives 7), and no part is padded.
    EXPECT_EQ(KxDateText::getHMS(6.0 + 5.0 / 60 + 7.5 / 3600, 2), "6:5:7");
    expectYMD(KxDateText::getHMS(6.0 + 5.0 / 60 + 7.5 / 3600), 6, 5, 7);

    // The sign is written apart from the numbers, and a part that is zero is left out, so 0 leaves
    // just the sign and a blank.
    EXPECT_EQ(KxDateText::getLMTString(5.5), "+ 5 Hrs. 30 Min.");
    EXPECT_EQ(KxDateText::getLMTString(-5.5), "- 5 Hrs. 30 Min.");
    EXPECT_EQ(KxDateText::getLMTString(0.25), "+ 15 Min.");
    EXPECT_EQ(KxDateText::getLMTString(-0.25), "- 15 Min.");
    EXPECT_EQ(KxDateText::getLMTString(2), "+ 2 Hrs. ");
    EXPECT_EQ(KxDateText::getLMTString(0), "+ ");
}

TEST(KxDateText, DaysBetweenYMD) {
    Calendar from = at(2000, 3, 15, 10), to = at(2009, 5, 10, 8);
    // Nine years and one month lead to 15 April 2009, and 25 days remain to 10 May. The hours, 10
    // and 8, do not take a day off.
    expectYMD(KxDateText::daysBetweenYMD(from, to), 9, 1, 25);
    // The order of the two dates does not matter.
    expectYMD(KxDateText::daysBetweenYMD(to, from), 9, 1, 25);
    expectYMD(KxDateText::daysBetweenYMD(from, from), 0, 0, 0);
    expectYMD(KxDateText::daysBetweenYMD(at(2011, 12, 20), at(2012, 1, 5)), 0, 0, 16);
    // An earlier day past the end of the borrowed month never gives negative days.
    expectYMD(KxDateText::daysBetweenYMD(at(2012, 1, 31), at(2012, 3, 1)), 0, 1, 1);
    // Thirty years and nine months from 30 May would be 30 February, so the count starts from the
    // 28th and leaves 2 days.
    expectYMD(KxDateText::daysBetweenYMD(at(1980, 5, 30), at(2011, 3, 2)), 30, 9, 2);
    expectYMD(KxDateText::daysBetweenYMD(at(1980, 5, 20), at(2011, 3, 2)), 30, 9, 10);
    // The arguments stay as they were.
    EXPECT_EQ(to.debugString(), "2009-05-10 08:00:00.000+05:30");

    KXUtils kx;
    expectYMD(kx.daysBetween(to, from), 9, 1, 25);
    // The method also keeps its result in the object's Date field.
    expectYMD(kx.Date, 9, 1, 25);
}

TEST(KxDateText, DayNumbers) {
    // julianDay takes day, month, year, while JulianEncodeDate takes year, month, day.
    EXPECT_EQ(KxDateText::julianDay(1, 1, 2000), 2451545);
    EXPECT_EQ(KxDateText::JulianEncodeDate(2000, 1, 1), 2451545);
    // Half a day less, because a Julian day begins at noon and this is the value at midnight.
    EXPECT_EQ(KxDateText::dJulianDay(1, 1, 2000), 2451545 - 0.5);
    EXPECT_EQ(KxDateText::dJulianDay(31, 12, 1899), 2415020 - 0.5);
    EXPECT_NEAR(KxDateText::dbljulianDay(1, 1, 2000), 2451545, 2.0);
    expectYMD(KxDateText::ReverseJulian(2451545), 2000, 1, 1);
    expectYMD(KxDateText::FnCRevJulien(2451544.5), 2000, 1, 1);
    // ReverseJulian undoes julianDay after the reform, and dJulianDay over its years 1801-2099.
    for (int jd = 2299200; jd < 2816788; jd += 97) {
        YMD d = KxDateText::ReverseJulian(jd);
        // Fatal, so one mismatch ends the loop instead of filling the log with thousands.
        ASSERT_EQ(KxDateText::julianDay(d.d, d.m, d.y), jd);
        if (d.y > 1800 && d.y < 2100) {
            ASSERT_EQ(KxDateText::dJulianDay(d.d, d.m, d.y), jd - 0.5);
        }
    }
}

TEST(KxDateText, NumbersAndSmallRecords) {
    EXPECT_EQ(KxDateText::Round(0.125, 2), 0.13);
    // Halves go up toward positive infinity, so -0.125 becomes -0.12.
    EXPECT_EQ(KxDateText::Round(-0.125, 2), -0.12);
    EXPECT_EQ(KxDateText::Round(2.0, 0), 2.0);
    // Of these values just 3.5 and 37.5, halves above an odd whole number, go up; the rest drop
    // their fraction, 2.7 included.
    struct { double x; int expected; } cints[] = {
        {2.7, 2}, {3.5, 4}, {3.2, 3}, {2.5, 2}, {12.5, 12}, {37.5, 38}, {4.0, 4}, {-3.5, -3}, {-2.5, -2}};
    for (const auto& c : cints) EXPECT_EQ(KxDateText::Cint(c.x), c.expected) << c.x;
    EXPECT_EQ(KxDateText::ZodiacofALongitude(0), 1);
    // Signs are 30 degrees wide and counted from 1: 29.999 is still in the first, 30 opens the
    // second.
    EXPECT_EQ(KxDateText::ZodiacofALongitude(29.999), 1);
    EXPECT_EQ(KxDateText::ZodiacofALongitude(30), 2);
    EXPECT_EQ(KxDateText::ZodiacofALongitude(359.9), 12);
    // Numbers wrap into 1 to 12, so 24 gives 12 and not 0.
    EXPECT_EQ(KxDateText::getArudamValue(1, 24), 12);
    EXPECT_EQ(KxDateText::getArudamValue(1, 13), 1);
    std::set<int> seen;
    // Here the result varies between calls with equal arguments. The set is sorted, so its ends
    // are the extremes, and 12 different values from 1 to 12 mean that each one turned up.
    for (int i = 0; i < 500; ++i) seen.insert(KxDateText::getArudamValue(2, 0));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 12);
    EXPECT_EQ(seen.size(), 12u);
    expectYMD(KxDateText::GetYMD(7.5), 7, 6, 0);
    // Months have 30 days here: 0.3 of a year is 3.6 months, and 0.6 of a month is 18 days.
    expectYMD(KxDateText::GetYMD(7.3), 7, 3, 18);
}

TEST(KxDateText, DateTextsAndParsing) {
    EXPECT_EQ(KxDateText::DateValue(at(2009, 3, 5)), "20090305");
    EXPECT_EQ(KxDateText::DateString(at(2009, 3, 5, 14, 7)), 200902051407LL);

    TimeZone before = TimeZone::getDefault();
    // getDate works in the default zone, which is global to the process, so it is restored right
    // after the call.
    TimeZone::setDefault(IST);
    // Month first, then day; the time is dropped and the result is midnight.
    Calendar d = KxDateText::getDate("3/5/2009 10:30 AM");
    EXPECT_EQ(d.debugString(), "2009-03-05 00:00:00.000+05:30");
    TimeZone::setDefault(before);
    // The blank after the date is required, even though the text behind it is not used.
    EXPECT_THROW(KxDateText::getDate("3/5/2009"), IndexError);
    EXPECT_THROW(KxDateText::getDate("3/5 x"), IndexError);
    EXPECT_THROW(KxDateText::getDate("3/x/2009 x"), NumberFormatError);

    Calendar c = at(2009, 12, 31, 23, 59, 30);
    Calendar& same = KxDateText::IncrementSeconds(c, 45);
    // The calendar is changed in place and returned by reference.
    EXPECT_EQ(&same, &c);
    EXPECT_EQ(c.debugString(), "2010-01-01 00:00:15.000+05:30");
}
