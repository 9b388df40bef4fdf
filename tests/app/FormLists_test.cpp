/*
 * Pins the entry form's choice lists by their ends and sizes, together with the rules that turn a
 * choice into an index or a language code. Many of the numbers are positions counted from 0: month
 * 1 is February, and a clamped day is one below the day it shows.
 */
#include "app/FormLists.h"

#include <gtest/gtest.h>

#include "foundation/DllHash.h"

namespace hv {
namespace {

TEST(FormLists, HoursOfBothClocks) {
    const std::vector<std::string> twelve = FormLists::hours(12);
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve[0], "12");  // the hour after midnight and after noon
    EXPECT_EQ(twelve[1], "01");
    EXPECT_EQ(twelve[11], "11");
    const std::vector<std::string> day = FormLists::hours(24);
    ASSERT_EQ(day.size(), 24u);
    EXPECT_EQ(day[0], "00");
    EXPECT_EQ(day[23], "23");
    // A count other than 12 or 24, here 13, gives an empty list and no error.
    EXPECT_TRUE(FormLists::hours(13).empty());
}

TEST(FormLists, FixedLists) {
    EXPECT_EQ(FormLists::longitudeDegrees().front(), "000");
    EXPECT_EQ(FormLists::longitudeDegrees().back(), "179");
    EXPECT_EQ(FormLists::latitudeDegrees().back(), "89");
    EXPECT_EQ(FormLists::sixty().size(), 60u);
    EXPECT_EQ(FormLists::years().front(), "1901");
    EXPECT_EQ(FormLists::years().back(), "2050");
    EXPECT_EQ(FormLists::months().size(), 12u);
    EXPECT_EQ(FormLists::corrections().back(), "War Time");
    EXPECT_EQ(FormLists::timeZones()[FormLists::kDefaultZone], "05:30E  Indian Standard Time");
}

TEST(FormLists, DaysOfAMonth) {
    // The century rule decides: 2000 divides by 400 and is a leap year, 1900 does not and is none.
    EXPECT_EQ(FormLists::daysInMonth(2000, 1), 29);
    EXPECT_EQ(FormLists::daysInMonth(2001, 1), 28);
    EXPECT_EQ(FormLists::daysInMonth(1900, 1), 28);
    EXPECT_EQ(FormLists::daysInMonth(2001, 0), 31);
    EXPECT_EQ(FormLists::daysInMonth(2001, 3), 30);
    // Index 30, the 31st, does not exist in a month of 28 days and falls to 27, the 28th.
    EXPECT_EQ(FormLists::clampDay(30, 28), 27);
    EXPECT_EQ(FormLists::clampDay(4, 28), 4);
    EXPECT_EQ(FormLists::days(28).back(), "28");
}

TEST(FormLists, ChartStylesByLanguage) {
    struct Case {
        const char* code;
        int chart;
        size_t count;
        int selected;
    };
    // The selected position is one below the chart number: 3 gives 2, 5 gives 4, and 0 gives -1,
    // no selection. With chart -1, ENG gets the prompt as a sixth entry, selected at 5, while MAL
    // keeps five entries and selects none.
    for (const Case& c : {Case{"ENG", -1, 6, 5}, Case{"ENG", 3, 5, 2}, Case{"TAM", 1, 5, 0}, Case{"MAL", -1, 5, -1},
                          Case{"ENG", 0, 5, -1}, Case{"KAN", 5, 5, 4}}) {
        const StyleList list = FormLists::chartStyles(c.code, c.chart);
        EXPECT_EQ(list.items.size(), c.count) << c.code << c.chart;
        EXPECT_EQ(list.selected, c.selected) << c.code << c.chart;
    }
    EXPECT_EQ(FormLists::chartStyles("ENG", -1).items[5], "Select Horoscope Style");
    EXPECT_EQ(FormLists::chartStyles("ENG", 4).items[3], "Bengali");
}

TEST(FormLists, LanguagesAndTheCalendarItem) {
    EXPECT_EQ(FormLists::languages(DllHash::getlangArray()), FormLists::languageNames());
    // Given names come first, in their own order and spelling. "english" still counts as English,
    // so the list is filled up to nine, not ten.
    const std::vector<std::string> some = FormLists::languages({"Tamil", "english"});
    ASSERT_EQ(some.size(), 9u);
    EXPECT_EQ(some[0], "Tamil");
    EXPECT_EQ(some[1], "english");
    EXPECT_EQ(some[2], "Malayalam");

    for (const std::string& name : FormLists::languageNames()) {
        const std::string code = FormLists::codeOf(name);
        EXPECT_TRUE(FormLists::isLanguageCode(code)) << name;
        const bool regional = code == "MAL" || code == "TAM" || code == "TEL";
        EXPECT_EQ(FormLists::calendarVisible(code), regional) << name;
        EXPECT_EQ(FormLists::getDefaultCalendarForLanguage(code), regional ? 1 : -1) << name;
    }
    // The visibility check ignores case, the default calendar does not.
    EXPECT_TRUE(FormLists::calendarVisible("mal"));
    EXPECT_EQ(FormLists::getDefaultCalendarForLanguage("mal"), -1);
    EXPECT_EQ(FormLists::codeOf("En"), "");
    EXPECT_FALSE(FormLists::isLanguageCode("XYZ"));
}

}  // namespace
}  // namespace hv
