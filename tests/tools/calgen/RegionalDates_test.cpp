// The generated calendar files as the program uses them: copied into the per-user folder by the
// first-run set-up, then looked up with findRegionalDate, against almanac dates.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/UserFolderSetup.h"
#include "tests/support/Sandbox.h"
#include "tests/tools/calgen/CalendarSupport.h"

using namespace hv;

namespace {

struct RegionalDates : ::testing::Test {
    test::Sandbox box;
    ScopedRecordingSink rec;
    void SetUp() override {
        // A first start of the built program folder, with a fresh per-user folder.
        std::filesystem::remove_all(box.user());
        paths::setOverride(paths::Folder::Program, std::string(HV_BUILT_PROGRAM_DIR) + "/");
        ASSERT_TRUE(UserFolderSetup::run().ok());
    }
};

Calendar noon(int y, int m, int d) { return Calendar(y, m - 1, d, 12, 0, 0, 0); }

}  // namespace

TEST_F(RegionalDates, FilesReachTheUserFolderUnchanged) {
    for (const char* name : {"KxmalMethod1Calendar.dat", "KxtamMethod1Calendar.dat", "KxtelMethod1Calendar.dat"}) {
        const std::string user = KXUtils::calendarFilePath(std::string(name).substr(2, 3), 1);
        ASSERT_EQ(user, box.user() + "CALENDARS/" + name);
        EXPECT_EQ(KXUtils::readCalFileIntoList(user), KXUtils::readCalFileIntoList(test::builtCalendar(name))) << name;
    }
}

TEST_F(RegionalDates, AlmanacDays) {
    struct Case {
        const char* language;
        int y, m, d;
        const char* expected;
    } cases[] = {
        // Chingam 1, the Kollam new year.
        {"MAL", 2023, 8, 17, "1199:01:01:Shobhakrit:0"},
        {"MAL", 2024, 8, 17, "1200:01:01:Krodhi:0"},
        {"MAL", 2025, 8, 17, "1201:01:01:Vishvavasu:0"},
        // Medam 1, Vishu: in 2023 the ingress came in the afternoon, past three fifths of the day.
        {"MAL", 2019, 4, 15, "1194:09:01:Vilambi:0"},
        {"MAL", 2023, 4, 15, "1198:09:01:Shubhakrit:0"},
        {"MAL", 2024, 4, 14, "1199:09:01:Shobhakrit:0"},
        {"MAL", 2025, 4, 14, "1200:09:01:Krodhi:0"},
        // Chithirai 1, the Tamil new year; in 2024 the ingress came after sunset of 13 April.
        {"TAM", 2023, 4, 14, "5124:01:01:Shobhakrit:0"},
        {"TAM", 2024, 4, 13, "5124:12:31:Shobhakrit:0"},
        {"TAM", 2024, 4, 14, "5125:01:01:Krodhi:0"},
        {"TAM", 2025, 4, 14, "5126:01:01:Vishvavasu:0"},
        // Thai 1, Pongal: the Sun enters Makara after sunset of 14 January 2023.
        {"TAM", 2023, 1, 15, "5123:10:01:Shubhakrit:0"},
        {"TAM", 2024, 1, 15, "5124:10:01:Shobhakrit:0"},
        {"TAM", 2025, 1, 14, "5125:10:01:Krodhi:0"},
        // Ugadi; the year of 2023 holds an adhika Shravana (18 July to 16 August).
        {"TEL", 2023, 3, 22, "1945:01:01:Shobhakrit:5"},
        {"TEL", 2023, 7, 17, "1945:04:29:Shobhakrit:5"},
        {"TEL", 2023, 7, 18, "1945:05:01:Shobhakrit:5"},
        {"TEL", 2023, 8, 16, "1945:05:30:Shobhakrit:5"},
        {"TEL", 2023, 8, 17, "1945:05:01:Shobhakrit:5"},
        // The new moon of 15 September 2023 came at 07:10 IST, after sunrise: Bhadrapada began on
        // the 16th.
        {"TEL", 2023, 9, 15, "1945:05:30:Shobhakrit:5"},
        {"TEL", 2023, 9, 16, "1945:06:01:Shobhakrit:5"},
        {"TEL", 2024, 4, 8, "1945:12:29:Shobhakrit:5"},
        {"TEL", 2024, 4, 9, "1946:01:01:Krodhi:0"},
        {"TEL", 2025, 3, 30, "1947:01:01:Vishvavasu:0"},
        // 2026: an adhika Jyeshtha from 17 May to 15 June.
        {"TEL", 2026, 5, 17, "1948:03:01:Parabhava:3"},
        {"TEL", 2026, 6, 16, "1948:03:01:Parabhava:3"},
    };
    KXUtils u;
    for (const Case& c : cases)
        EXPECT_EQ(u.findRegionalDate(noon(c.y, c.m, c.d), c.language, 1), c.expected)
            << c.language << " " << c.y << "-" << c.m << "-" << c.d;
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(RegionalDates, DaysFrom1900To2100HaveADate) {
    KXUtils u;
    for (const char* language : {"MAL", "TAM", "TEL"}) {
        int missing = 0;
        // A day in every season of every year (the file test proves the lines leave no gap).
        for (int jdn = calgen::dayNumber(1900, 1, 1); jdn <= calgen::dayNumber(2100, 12, 31); jdn += 97) {
            const calgen::Ymd d = calgen::civilDate(jdn);
            if (u.findRegionalDate(noon(d.year, d.month, d.day), language, 1).size() < 10) ++missing;
        }
        EXPECT_EQ(missing, 0) << language;
        EXPECT_GE(u.findRegionalDate(noon(1900, 1, 1), language, 1).size(), 10u) << language;
        EXPECT_GE(u.findRegionalDate(noon(2100, 12, 31), language, 1).size(), 10u) << language;
    }
}
