/*
 * Turns hand-made year lines into calendar text and bytes and reads them back with KXUtils, which
 * holds writer and reader to one format. shortYear supplies a 12-month year that the tests copy
 * and alter: into the 13-slot form, into a line one month short, and into one with a name outside
 * ASCII. The names of the 60-year cycle are checked on their own.
 */
#include "tools/calgen/YearLine.h"

#include <gtest/gtest.h>

#include "foundation/KXUtils.h"
#include "tools/calgen/CivilDay.h"

using namespace hv;
using namespace hv::calgen;

namespace {

YearLine shortYear() {
    YearLine y;
    y.year = 1185;
    y.firstDay = dayNumber(2009, 4, 14);
    y.lastDay = dayNumber(2010, 4, 13);
    y.months = {0, 31, 31, 32, 31, 31, 30, 30, 30, 29, 29, 30, 31};
    y.totalDays = 365;
    y.name = "Virodhi";
    return y;
}

}  // namespace

TEST(YearLine, ShortAndLongFormsReadBack) {
    const YearLine s = shortYear();
    EXPECT_EQ(formatYearLine(s), "1185;4/14/2009 12:00:00 AM;4/13/2010 12:00:00 AM;31;31;32;31;31;30;30;30;29;29;30;31;365;Virodhi");

    YearLine l = s;
    l.longForm = true;
    l.months = {0, 30, 29, 30, 29, 30, 0, 0, 0, 0, 0, 0, 0, 30};
    // Months of 30, 29, 30, 29 and 30 days make 148, so the last day is 147 after the first: 14
    // April to 8 September.
    l.lastDay = l.firstDay + 147;
    l.totalDays = 384;
    l.repMonth = 5;
    EXPECT_EQ(formatYearLine(l), "1185;4/14/2009 12:00:00 AM;9/8/2009 12:00:00 AM;13;30;29;30;29;30;0;0;0;0;0;0;0;30;384;5;Virodhi");
    TYearRecord r;
    KXUtils::StuffYearRecord(formatYearLine(l), r);
    EXPECT_EQ(r.monthCount, 13);
    EXPECT_EQ(r.rm, l.months);
    EXPECT_EQ(r.repMonth, 5);
    EXPECT_EQ(r.regionalyearname, "Virodhi");

    YearLine bad = s;
    bad.months.pop_back();
    EXPECT_THROW(formatYearLine(bad), std::invalid_argument);  // the short form holds 12 months
}

TEST(YearLine, CycleNames) {
    // Names repeat after sixty years (1987 and 2047), and years before 1987 must wrap backwards:
    // 1899 lies 88 before it, which is place 32 of the cycle counted from 0.
    struct Case {
        int year;
        const char* name;
    } cases[] = {{1987, "Prabhava"}, {2024, "Krodhi"}, {2025, "Vishvavasu"}, {2046, "Akshaya"},
                 {2047, "Prabhava"}, {1986, "Akshaya"}, {1899, "Vikari"},   {2009, "Virodhi"}};
    for (const Case& c : cases) EXPECT_EQ(cycleYearName(c.year), c.name) << c.year;
}

TEST(YearLine, FileBytesAreWhatTheCalendarReaderGivesBack) {
    YearLine second = shortYear();
    second.year = 1186;
    const std::string bytes = calendarFileBytes({shortYear(), second});
    const std::string plain = formatYearLine(shortYear()) + "\r\n" + formatYearLine(second);
    EXPECT_EQ(KXUtils::CalScrambler(bytes), plain);
    EXPECT_NE(bytes.substr(0, 4), plain.substr(0, 4));

    YearLine accented = shortYear();
    // The literal is split because a hex escape takes in every hex digit that follows, and the d
    // of "dhi" is one.
    accented.name = "Vir\xc3\xb3" "dhi";
    EXPECT_THROW(calendarFileBytes({accented}), std::invalid_argument);
}
