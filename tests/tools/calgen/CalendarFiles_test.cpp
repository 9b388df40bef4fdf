// The generated calendar files line by line, and their month starts against new moons and sign
// ingresses found independently from the library's Sun and Moon.
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/calgen/CalendarSupport.h"
#include "tools/calgen/YearLine.h"

using namespace hv;
using test::ReadLine;

namespace {

struct FileShape {
    const char* name;
    int firstYear;       // regional year of the first line
    int minDays, maxDays;  // of a month that has days
};

const FileShape kFiles[] = {
    {"KxmalMethod1Calendar.dat", 1075, 29, 32},
    {"KxtamMethod1Calendar.dat", 5000, 29, 32},
    {"KxtelMethod1Calendar.dat", 1821, 29, 30},
};

}  // namespace

TEST(CalendarFiles, LinesReadWholeAndFollowEachOther) {
    for (const FileShape& f : kFiles) {
        SCOPED_TRACE(f.name);
        const std::vector<ReadLine> lines = test::readCalendar(f.name);
        ASSERT_GT(lines.size(), 200u);
        EXPECT_LE(lines.front().firstDay, calgen::dayNumber(1900, 1, 1));
        EXPECT_GE(lines.back().lastDay, calgen::dayNumber(2100, 12, 31));
        EXPECT_EQ(lines.front().record.regionalyear, f.firstYear);
        for (size_t i = 0; i < lines.size(); ++i) {
            const TYearRecord& r = lines[i].record;
            SCOPED_TRACE(r.regionalyear);
            ASSERT_NE(r.regionalyearname, "unknown");
            int days = 0;
            for (int k = 1; k <= 12; ++k) {
                days += r.rm[k];
                if (r.rm[k] != 0) {
                    EXPECT_GE(r.rm[k], f.minDays) << k;
                    EXPECT_LE(r.rm[k], f.maxDays) << k;
                }
            }
            // The months fill the line exactly, so the reader never runs past them.
            EXPECT_EQ(days, lines[i].lastDay - lines[i].firstDay + 1);
            if (r.monthCount == 13) {
                // A part of a year with an adhika month: slot 13 is 0 or the repeated month's days.
                EXPECT_GE(r.repMonth, 1);
                if (r.rm[13] != 0) {
                    EXPECT_EQ(r.rm[13], r.rm[r.repMonth]);
                }
            } else {
                EXPECT_EQ(r.monthCount, 12);
                EXPECT_EQ(r.repMonth, 0);
                EXPECT_EQ(r.totaldays, days);
            }
            if (i == 0) continue;
            const ReadLine& before = lines[i - 1];
            EXPECT_EQ(lines[i].firstDay, before.lastDay + 1);
            const int step = r.regionalyear - before.record.regionalyear;
            ASSERT_TRUE(step == 1 || (step == 0 && r.monthCount == 13));
            // The names follow the 60-year cycle.
            const std::string& expected = step == 0 ? before.record.regionalyearname
                                                    : calgen::cycleYearName(r.regionalyear - f.firstYear + 1899);
            EXPECT_EQ(r.regionalyearname, expected);
        }
    }
}

TEST(CalendarFiles, LunarMonthsBeginOnTheFirstSunriseAfterTheNewMoon) {
    const std::vector<test::MonthStart> starts = test::monthStarts(test::readCalendar("KxtelMethod1Calendar.dat"));
    ASSERT_GT(starts.size(), 2400u);
    int adhika = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        const int day = starts[i].day;
        const double moon = test::newMoonNear(calgen::jdOfIst(day, 0));
        const int moonDay = calgen::istDay(moon);
        const double hours = test::istHours(moon);
        // Sunrise at Hyderabad lies between 05:40 and 06:50 IST all year round.
        if (hours < 5.6)
            EXPECT_EQ(day, moonDay) << day;
        else if (hours > 6.9)
            EXPECT_EQ(day, moonDay + 1) << day;
        else
            EXPECT_TRUE(day == moonDay || day == moonDay + 1) << day;
        if (i > 0 && starts[i].number == starts[i - 1].number) ++adhika;
    }
    // Seven adhika months in 19 years: about 74 in the file's 202 years.
    EXPECT_GE(adhika, 70);
    EXPECT_LE(adhika, 78);
}

TEST(CalendarFiles, SolarMonthsBeginByEachCalendarsIngressRule) {
    struct Rule {
        const char* name;
        int signOfMonth1;   // 0 Mesha
        double sameDayBefore, nextDayAfter;  // IST hours; between them either day is sound
    } rules[] = {
        // Tamil: before sunset at Chennai (17:48 to 18:40 over the year).
        {"KxtamMethod1Calendar.dat", 0, 17.7, 18.75},
        // Malayalam: before three fifths of the daylight at Thiruvananthapuram (13:10 to 14:00).
        {"KxmalMethod1Calendar.dat", 4, 13.0, 14.1},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.name);
        const std::vector<test::MonthStart> starts = test::monthStarts(test::readCalendar(r.name));
        ASSERT_EQ(starts.size(), 202u * 12);
        for (const test::MonthStart& s : starts) {
            int sign = 0;
            const double ingress = test::ingressNear(calgen::jdOfIst(s.day, 0), sign);
            EXPECT_EQ(sign, (r.signOfMonth1 + s.number - 1) % 12) << s.day;
            const int ingressDay = calgen::istDay(ingress);
            const double hours = test::istHours(ingress);
            if (hours < r.sameDayBefore)
                EXPECT_EQ(s.day, ingressDay) << s.day;
            else if (hours > r.nextDayAfter)
                EXPECT_EQ(s.day, ingressDay + 1) << s.day;
            else
                EXPECT_TRUE(s.day == ingressDay || s.day == ingressDay + 1) << s.day;
        }
    }
}
