/*
 * Covers the path from a line of a regional calendar file to a regional date. First
 * StuffYearRecord is checked alone, on good lines of both forms and on lines that break off
 * partway. Then findRegionalDate is run on files in the sandbox, where it picks the year holding
 * the date and counts through its month lengths. A KXUtils object remembers the files it has read
 * and the missing ones it has reported, so several tests compare one object with a new one.
 */
#include "foundation/KxCalendarData.h"

#include <gtest/gtest.h>

#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "tests/support/ResourceFixture.h"

using namespace hv;

namespace {

// Short form, 17 fields: year, first and last date, twelve month lengths, their total and the
// name. The lengths here add up to 365.
const std::string kShort =
    "1185;4/14/2009 12:00:00 AM;4/13/2010 12:00:00 AM;31;31;32;31;31;30;30;30;29;29;30;31;365;Virodhi";
// Long form: a month count follows the dates, and the repeated month comes before the name.
// Thirteen lengths, eleven of 30 and two of 29, make 388 days.
const std::string kLong13 =
    "1187;4/14/2011 12:00:00 AM;5/5/2012 12:00:00 AM;13;30;30;30;30;29;30;30;30;30;30;30;30;29;388; 5 ;Khara";

// Takes months from 1, while Calendar counts from 0. The default time is well away from midnight,
// so lookups must ignore the time of day.
Calendar day(int y, int m, int d, int h = 10, int mi = 30) { return Calendar(y, m - 1, d, h, mi, 15, 250); }

void expectDay(const std::optional<Calendar>& c, int y, int m, int d) {
    // Leaves this helper before an empty date is read; the calling test goes on.
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->year(), y);
    EXPECT_EQ(c->month1(), m);
    EXPECT_EQ(c->day(), d);
    // None of the terms is negative, so a sum of 0 means exactly midnight.
    EXPECT_EQ(c->hourOfDay() * 3600 + c->minute() * 60 + c->second(), 0);
}

}  // namespace

TEST(StuffYearRecord, ShortAndLongLines) {
    TYearRecord r;
    KXUtils::StuffYearRecord(kShort, r);
    EXPECT_EQ(r.getRegionalyear(), 1185);
    expectDay(r.getBeginDate(), 2009, 4, 14);
    expectDay(r.getLastDate(), 2010, 4, 13);
    EXPECT_EQ(r.getMonthCount(), 12);
    // Index 0 is a filler, so month n is found at index n and thirteen months need 14 entries.
    EXPECT_EQ(r.getRm(), (std::vector<int>{0, 31, 31, 32, 31, 31, 30, 30, 30, 29, 29, 30, 31}));
    EXPECT_EQ(r.getTotaldays(), 365);
    EXPECT_EQ(r.getRepMonth(), 0);
    EXPECT_EQ(r.getRegionalyearname(), "Virodhi");

    // The same record is used again, so values of the short line must be replaced, among them the
    // month count and the repeated month.
    KXUtils::StufftheRecord(kLong13, r);
    EXPECT_EQ(r.getMonthCount(), 13);
    EXPECT_EQ(r.getRm().size(), 14u);
    EXPECT_EQ(r.getRm()[13], 29);
    EXPECT_EQ(r.getTotaldays(), 388);
    EXPECT_EQ(r.getRepMonth(), 5);  // blanks around the repeated month are allowed
    EXPECT_EQ(r.getRegionalyearname(), "Khara");
}

TEST(StuffYearRecord, LinesThatDoNotParse) {
    // Each line is read into a record that last held the short-form year 1185.
    struct Case {
        std::string line;
        int year;
        int beginYear;  // the begin date left in the record
    } cases[] = {
        {"1190;4/14/2015 0:00:00;4/13/2016 0:00:00;31;31;32;31;31;30;30;30;29;29;30;31;365", 1190, 2015},  // 16 fields
        {"1190;4/14/2015;4/13/2016 0:00:00;31;31;32;31;31;30;30;30;29;29;30;31;365;X", 1190, 2009},  // no blank
        {"1190;4-14-2015 0;4/13/2016 0:00:00;31;31;32;31;31;30;30;30;29;29;30;31;365;X", 1190, 2009},  // no "/"
        {"1190;4/14/2015 0;4/13/2016 0;31;x;32;31;31;30;30;30;29;29;30;31;365;X", 1190, 2015},
        {"1190;4/14/2015 0;4/13/2016 0;-1;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15", 1190, 2015},  // negative count
        {"1190;4/14/2015 0;4/13/2016 0;999999999;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15", 1190, 2015},
        {"1190;4/14/300000000 0;4/13/2016 0;31;31;32;31;31;30;30;30;29;29;30;31;365;X", 1190, 2009},  // year range
        {"1190;4/14/0 0;4/13/2016 0;31;31;32;31;31;30;30;30;29;29;30;31;365;X", 1190, 2009},
        {"1190;4/14/2015 0;4/13/10000 0;31;31;32;31;31;30;30;30;29;29;30;31;365;X", 1190, 2015},
        {" 1190;4/14/2015 0", 1185, 2009},  // the year admits no blank
        {"", 1185, 2009},
    };
    for (const Case& c : cases) {
        TYearRecord r;
        KXUtils::StuffYearRecord(kShort, r);
        KXUtils::StuffYearRecord(c.line, r);
        // The name is what marks a record as not parsed; the year and dates may already look
        // valid.
        EXPECT_EQ(r.getRegionalyearname(), "unknown") << c.line;
        EXPECT_EQ(r.getRegionalyear(), c.year) << c.line;
        ASSERT_TRUE(r.getBeginDate()) << c.line;
        EXPECT_EQ(r.getBeginDate()->year(), c.beginYear) << c.line;
    }
}

class RegionalDate : public testing::Test {
protected:
    void SetUp() override { test::installCalendarFixture(box); }
    test::Sandbox box;
};

TEST_F(RegionalDate, DaysInShortAndLongYears) {
    ScopedRecordingSink rec;
    KXUtils u;
    struct Case {
        Calendar date;
        // Year, month, day, name and repeated month. 15 May 2009 is day 32 of its year, and the
        // first month has 31 days, so it is day 1 of month 2. A 13th month takes the number of the
        // repeated month or the one after it if the length matches, else 13. Dates outside the
        // file give an empty text.
        std::string expected;
    } cases[] = {
        {day(2009, 4, 14, 0, 0), "1185:01:01:Virodhi:0"},   // first day of a year
        {day(2009, 5, 15), "1185:02:01:Virodhi:0"},
        {day(2010, 4, 13, 23, 59), "1185:12:31:Virodhi:0"},  // last day of a 12-month year
        {day(2010, 4, 14), "1186:01:01:Vikrithi:0"},         // long form of 12 months
        {day(2011, 4, 13), "1186:12:31:Vikrithi:0"},
        {day(2012, 4, 7), "1187:05:01:Khara:5"},             // 13th month as long as month 5
        {day(2012, 5, 5), "1187:05:29:Khara:5"},
        {day(2013, 5, 1), "1188:06:01:Nandana:5"},           // as long as month 6
        {day(2014, 5, 27), "1189:13:01:Vijaya:5"},           // as long as neither
        {day(2008, 1, 1), ""},
        {day(2014, 6, 24), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(u.findRegionalDate(c.date, "ENG", 1), c.expected) << c.date.debugString();
    // The case of the language code does not matter.
    EXPECT_EQ(u.findRegionalDate(day(2009, 4, 14), "eng", 1), "1185:01:01:Virodhi:0");
    EXPECT_EQ(u.destpath, box.user() + "CALENDARS/");
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(RegionalDate, MissingFileIsReportedOncePerObject) {
    ScopedRecordingSink rec;
    KXUtils u;
    EXPECT_EQ(u.findRegionalDate(day(2009, 4, 14), "MAL", -1), "");  // no file is looked for
    EXPECT_TRUE(rec->entries().empty());

    // Method 0 looks for the Custom file and 2 for the Method2 file. Three calls for the first
    // give one report, and the second file gets its own.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(u.findRegionalDate(day(2009, 4, 14), "MAL", 0), "");
    EXPECT_EQ(u.findRegionalDate(day(2009, 4, 14), "MAL", 2), "");
    EXPECT_EQ(rec->criticals(), (std::vector<std::string>{box.user() + "CALENDARS/KxmalCustomCalendar.dat not found!",
                                                          box.user() + "CALENDARS/KxmalMethod2Calendar.dat not found!"}));

    // The next report run has a new utility object, which reports again.
    KXUtils next;
    EXPECT_EQ(next.findRegionalDate(day(2009, 4, 14), "MAL", 0), "");
    EXPECT_EQ(rec->criticals().size(), 3u);
}

TEST_F(RegionalDate, InconsistentMonthTables) {
    // Written before the first lookup, since an object reads a file once.
    box.write("user/CALENDARS/KxtstMethod1Calendar.dat",
              test::calendarScrambled("1;1/1/2020 0;12/31/2020 0;1;1;1;1;1;1;1;1;1;1;1;1;366;Short\n"
                                      "2;1/1/2021 0;12/31/2021 0;14;1;1;1;1;1;1;1;1;1;1;1;1;1;1;365;0;Fourteen\n"
                                      "3;1/1/2022 0;12/31/2022 0;13;30;30;30;30;30;30;30;30;30;30;30;30;5;365;14;Rep\n"));
    KXUtils u;
    testing::internal::CaptureStderr();
    // Twelve months of one day cover 12 days, but 1 June 2020 is day 153.
    EXPECT_EQ(u.findRegionalDate(day(2020, 6, 1), "TST", 1), "");  // the months end before the day
    EXPECT_EQ(u.findRegionalDate(day(2021, 6, 1), "TST", 1), "");  // 14 months
    // Twelve months of 30 days make 360, so day 365 falls in month 13, where the repeated month is
    // needed.
    EXPECT_EQ(u.findRegionalDate(day(2022, 12, 31), "TST", 1), "");  // a repeated month beyond 13
    // The first month does not depend on the repeated month, so 14 is passed through.
    EXPECT_EQ(u.findRegionalDate(day(2022, 1, 1), "TST", 1), "3:01:01:Rep:14");
    const std::string err = testing::internal::GetCapturedStderr();
    // One line for each of the three failed lookups and none for the good one.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
}

TEST_F(RegionalDate, EachFileIsReadOncePerObject) {
    KXUtils u;
    EXPECT_EQ(u.findRegionalDate(day(2009, 5, 15), "ENG", 1), "1185:02:01:Virodhi:0");
    // The object that has read the file still answers from memory, while a new object meets the
    // garbage and finds no year.
    box.write("user/CALENDARS/KxengMethod1Calendar.dat", test::calendarScrambled("garbage\n"));
    EXPECT_EQ(u.findRegionalDate(day(2010, 4, 14), "ENG", 1), "1186:01:01:Vikrithi:0");
    EXPECT_EQ(KXUtils().findRegionalDate(day(2010, 4, 14), "ENG", 1), "");
}
