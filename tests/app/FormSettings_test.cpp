/*
 * Tests how stored settings fall back: an unknown language code becomes ENG, and a record that is
 * missing or out of range gives way to its language's default.
 */
#include "app/FormSettings.h"

#include <gtest/gtest.h>

#include "foundation/SettingsDefaults.h"

namespace hv {
namespace {

TEST(FormSettings, InterfaceLanguage) {
    EXPECT_EQ(FormSettings::interfaceLanguage("MAL"), "MAL");
    // Blanks and the carriage return are trimmed and case is ignored, but the whole code must
    // match: "ENGLISH" is no code.
    EXPECT_EQ(FormSettings::interfaceLanguage("  tam \r"), "TAM");
    EXPECT_EQ(FormSettings::interfaceLanguage("XYZ"), "ENG");
    EXPECT_EQ(FormSettings::interfaceLanguage(""), "ENG");
    EXPECT_EQ(FormSettings::interfaceLanguage("ENGLISH"), "ENG");
}

TEST(FormSettings, UnusableRecordsGetTheirDefaultsWithOneMessage) {
    std::map<std::string, HoravelSettings> records;
    for (const std::string& code : SettingsDefaults::languages()) records[code] = SettingsDefaults::record(code);
    EXPECT_EQ(FormSettings::repair(records), "");

    records["ENG"].Chart = -1;  // no style chosen yet: usable
    records["MAL"].ClockType = "13";
    records["TAM"].Chart = 6;
    records.erase("HIN");
    // A usable record that differs from the default, to show that repair leaves it alone.
    HoravelSettings kept = records["KAN"];
    kept.Chart = 3;
    records["KAN"] = kept;
    const std::string message = FormSettings::repair(records);
    // One message names all three, and not in the map's sorted order, which would put HIN first.
    EXPECT_EQ(message, "Settings.dat holds no usable settings for MAL, TAM, HIN; the default settings are used.");
    EXPECT_EQ(records["MAL"], SettingsDefaults::record("MAL"));
    EXPECT_EQ(records["TAM"], SettingsDefaults::record("TAM"));
    EXPECT_EQ(records["HIN"], SettingsDefaults::record("HIN"));
    EXPECT_EQ(records["ENG"].Chart, -1);
    EXPECT_EQ(records["KAN"], kept);
}

}  // namespace
}  // namespace hv
