/*
 * Checks the fixed texts and numbers of kxConstants, then the folder paths and web addresses it
 * works out when asked. The table tests read static data and need no setup. The path and address
 * tests each create a Sandbox first, because the expected folders and the server.ini file come
 * from it. The address test also changes an environment variable of the whole process and puts it
 * back at the end.
 */
#include "foundation/kxConstants.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>

#include "foundation/Constants.h"
#include "tests/support/Sandbox.h"

using namespace hv;

TEST(kxConstants, NameTablesKeepTheirExactTexts) {
    EXPECT_EQ(kxConstants::kxSunSignName[5], "Leo ");
    EXPECT_EQ(kxConstants::kxPlanetName[10], "Lagnam");
    EXPECT_EQ(kxConstants::kxEnglishMonths[12], "December");
    EXPECT_EQ(kxConstants::kxChartStyleName[5], "Srilankan");
    EXPECT_EQ(kxConstants::kxReportLanguages[2], "Bengali");
    EXPECT_EQ(kxConstants::kxTimeCorrectionValues[3], "War Time");
    EXPECT_EQ(kxConstants::karanaAnimal[11], "Worm");
    EXPECT_EQ(kxConstants::kxHouseName[7], "Thulam");
}

TEST(kxConstants, TimeZoneTableIsOrderedByOffset) {
    const auto& z = kxConstants::kxTimeZone;
    EXPECT_EQ(z.size(), 50u);
    EXPECT_EQ(z[0], "12:00W  International Date Line West");
    EXPECT_EQ(z[23].substr(0, 6), "00:00W");
    EXPECT_EQ(z[24].substr(0, 6), "00:00E");
    EXPECT_EQ(z[34], "05:30E  Indian Standard Time");
    EXPECT_EQ(z[49], "12:00E  International Date Line East");
    // Signed minutes strictly rise from west to east (only the two Greenwich entries tie).
    auto minutes = [](const std::string& e) {
        // Digits 0-1 are hours, 3-4 minutes, and character 5 is the side: "05:30E" gives 5 * 60 +
        // 30 = 330, "12:00W" gives -720.
        int m = std::stoi(e.substr(0, 2)) * 60 + std::stoi(e.substr(3, 2));
        return e[5] == 'W' ? -m : m;
    };
    for (size_t i = 1; i < z.size(); ++i) {
        EXPECT_EQ(z[i].substr(6, 2), "  ") << i;
        // Entries 23 and 24 are 00:00W and 00:00E. Both come to 0 minutes, so a strict rise would
        // fail at this one index.
        if (i == 24) EXPECT_EQ(minutes(z[i]), minutes(z[i - 1]));
        else EXPECT_GT(minutes(z[i]), minutes(z[i - 1])) << z[i];
    }
}

TEST(kxConstants, NumberTables) {
    // The Vimshottari periods of the nine lords make 120 years.
    int total = 0;
    // Bodies count from 1, so entry 0 stays out of the sum.
    for (int body = 1; body <= 9; ++body) total += kxConstants::kxDasaPeriodOfAPlanet[body];
    EXPECT_EQ(total, 120);
    // Star lords repeat Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury.
    for (int star = 1; star <= 27; ++star)
        EXPECT_EQ(kxConstants::kxStarLord[star], kxConstants::kxStarLord[(star - 1) % 9 + 1]);
    EXPECT_EQ(kxConstants::kxStarLord[1], kxConstants::kxPlanet_Ketu);
    EXPECT_EQ(kxConstants::kxRasiLord[kxConstants::kxRasi_Chingam], kxConstants::kxPlanet_Sun);
    EXPECT_EQ(kxConstants::kxRasiLord[kxConstants::kxRasi_Meenam], kxConstants::kxPlanet_Jupiter);

    const auto& k = kxConstants::karanaValue;
    EXPECT_EQ(k[1], 11);
    EXPECT_EQ(k[2], 2);
    EXPECT_EQ(k[29], 7);
    EXPECT_EQ(k[30], 9);
    EXPECT_EQ(k[31], 1);
    EXPECT_EQ(k[58], 6);
    EXPECT_EQ(k[59], 8);
    EXPECT_EQ(k[60], 10);

    const auto& keys = kxConstants::kxValidTextFieldKeys;
    // The searches below give meaningful answers only on a sorted table, so the order is checked
    // first.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), 'Z'));
    EXPECT_TRUE(std::binary_search(keys.begin(), keys.end(), 'a'));
    // '[' directly follows 'Z' in ASCII and lies before 'a', so this probes the gap between the
    // two letter ranges.
    EXPECT_FALSE(std::binary_search(keys.begin(), keys.end(), '['));
    EXPECT_EQ(keys.back(), 'z');

    EXPECT_EQ(kxConstants::kxWeekHouses[6][3], 7);
    EXPECT_EQ(kxConstants::kxEnemyPlanets[7][2], 5);
    EXPECT_EQ(kxConstants::kxVargaBalaPoints[9][7], -1);
    for (const auto& row : kxConstants::kxVargaBalaPoints) EXPECT_EQ(row[0], 0);

    // The two arrays are paired index by index: each product must be a full turn of 2 pi, so
    // changing an entry in one without its partner fails here.
    EXPECT_EQ(Constants::NUMBER_SIGN[3], Constants::NUMBER_MAX);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(Constants::ANGLE_SIGN_R[i] * Constants::NUMBER_SIGN[i], 6.283185307179586);
}

TEST(kxConstants, FoldersFollowTheFolderLayerAtCallTime) {
    test::Sandbox box;
    EXPECT_EQ(kxConstants::kxAppDataPath(), box.user());
    EXPECT_EQ(kxConstants::kxReadDataPath(), box.data());
    EXPECT_EQ(kxConstants::kxWriteDataPath(), kxConstants::kxReadDataPath());
    EXPECT_EQ(kxConstants::kxRootPath(), box.program());
    EXPECT_EQ(kxConstants::kxTempPath(), box.temp());
    // The sandbox folder already ends in a separator, which is why the subfolder is appended
    // without one.
    EXPECT_EQ(kxConstants::kxRootCalendarPath(), box.user() + "CALENDARS/");
    EXPECT_EQ(kxConstants::kxCityDataPath(), box.user() + "DATA/CDATA/");

    // Callers append names with a leading separator; the doubled "/" opens the same file.
    box.write("program/DATA/LANG/ENG/x.txt", "abc");
    std::ifstream in(kxConstants::kxReadDataPath() + "/LANG/ENG/x.txt");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "abc");
}

TEST(kxConstants, WebAddressesComeFromTheServerSetting) {
    test::Sandbox box;
    const char* saved = getenv("HORAVEL_SERVER_URL");
    // The value is copied because a later setenv or unsetenv may invalidate the pointer from
    // getenv. After this, `saved` only tells whether the variable existed.
    std::string keep = saved ? saved : "";
    // With the variable gone, the addresses below have to come from server.ini.
    unsetenv("HORAVEL_SERVER_URL");

    box.write("program/server.ini", "[Server]\r\nsite = http://127.0.0.1:8080/\r\n");
    // The setting ends in "/", which is dropped here, so appending "/support" does not double the
    // separator.
    EXPECT_EQ(kxConstants::kxWebsite(), "http://127.0.0.1:8080");
    EXPECT_EQ(kxConstants::kxSupport(), "http://127.0.0.1:8080/support");
    EXPECT_EQ(kxConstants::kxErrorSubmitPage(), "http://127.0.0.1:8080/horavel_lite/error/post_error.php");
    EXPECT_EQ(kxConstants::kxCheckUpdates_URL(), "http://127.0.0.1:8080/horavel_lite/update/updatelist.xml");

    // server.ini still names port 8080, so getting port 9 shows that the variable wins over the
    // file and is read again at each call.
    setenv("HORAVEL_SERVER_URL", "http://127.0.0.1:9", 1);
    EXPECT_EQ(kxConstants::kxHVLServerRoot(), "http://127.0.0.1:9/horavel_lite/");

    if (saved) setenv("HORAVEL_SERVER_URL", keep.c_str(), 1);
    else unsetenv("HORAVEL_SERVER_URL");
}
