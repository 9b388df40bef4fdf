/*
 * Checks how per-language settings are created, loaded and saved as a scrambled text file in the
 * user folder, along with a plain file of user-defined ayanamsa values. saveSettings supplies a
 * missing file, loadSettings fills the map from it, and saveUpdatedSettings writes the record of
 * the language in FillFormForLanguage back into its line. The tests compare file contents as well
 * as objects, and watch the recorded messages to see what was reported.
 */
#include "foundation/EntrySettings.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/SettingsDefaults.h"
#include "foundation/SettingsFile.h"
#include "tests/support/Sandbox.h"

using namespace hv;

namespace {
struct EntrySettingsTest : ::testing::Test {
    test::Sandbox box;
    ScopedRecordingSink rec;
    void store(const std::string& plain) { box.write("user/Settings.dat", KxTextFiles::Scramble(plain)); }
    // The same call scrambles and restores, since applying Scramble twice gives back the text.
    std::string stored() { return KxTextFiles::Scramble(box.read("user/Settings.dat")); }
};

// The first line names the chosen language; each line after it is one record of 16 comma-separated
// fields. Counted from 0, field 2 is Ayanamsa, 5 Chart, 6 ClockType, 8 DasaBaseYear, 14
// CalendarType and 15 BhavaType. No line break follows the last record, and the exact comparison
// depends on that.
const char* kFreshSettings =
    "ENG\r\n"
    "ENG,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1,2\r\n"
    "MAL,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,1,2\r\n"
    "TEL,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,1,2\r\n"
    "TAM,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,1,2\r\n"
    "MAR,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1,2\r\n"
    "KAN,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1,2\r\n"
    "HIN,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1,2\r\n"
    "BEN,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1,2\r\n"
    "ORI,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1,2";
}  // namespace

TEST_F(EntrySettingsTest, FreshFolderGetsBothDefaultFilesExactly) {
    EntrySettings s;
    // Saving comes first because it creates the file that loading then reads.
    s.saveSettings();
    s.loadSettings();
    EntrySettings::writeDefaultUserDefinedAyanamsa();
    EXPECT_EQ(box.read("user/Settings.dat"), KxTextFiles::Scramble(kFreshSettings));
    // Unlike the settings, this file is stored as readable text, without a closing line break.
    EXPECT_EQ(box.read("user/Ayanamsa.dat"), "\"Fagen-Allen\",\"200\",\"50\"");
    EXPECT_EQ(box.read("user/Ayanamsa.dat").size(), 24u);

    EXPECT_EQ(s.FillFormForLanguage, "ENG");
    ASSERT_EQ(s.horavelSettings.size(), 9u);
    for (const std::string& code : SettingsDefaults::languages()) {
        const HoravelSettings& r = s.horavelSettings.at(code);
        EXPECT_EQ(r, SettingsDefaults::record(code)) << code;
        EXPECT_EQ(r.BhavaType, 2);
        EXPECT_EQ(r.CalendarType, code == "MAL" || code == "TEL" || code == "TAM" ? 1 : -1) << code;
    }
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(EntrySettingsTest, ExistingFilesAreNeverTouched) {
    // Presence alone decides: a settings file with no records and an empty ayanamsa file both
    // count as existing and stay as they are.
    store("HIN");
    box.write("user/Ayanamsa.dat", "");
    EntrySettings s;
    s.saveSettings();
    EntrySettings::writeDefaultUserDefinedAyanamsa();
    EXPECT_EQ(stored(), "HIN");
    EXPECT_EQ(box.read("user/Ayanamsa.dat"), "");
}

TEST_F(EntrySettingsTest, AyanamsaWriteFailureReachesTheCaller) {
    // A per-user folder below a plain file cannot hold files, for root as well.
    box.write("plain", "x");
    paths::setOverride(paths::Folder::User, box.root() + "/plain/user/");
    EXPECT_THROW(EntrySettings::writeDefaultUserDefinedAyanamsa(), IoError);
}

TEST_F(EntrySettingsTest, LoadingKeysByUpperCaseCodeAndSkipsRejectedLinesOnly) {
    // The lower-case code must end up under "TAM". The MAL line lacks only its last field, so it
    // fails after its other values could have been read; its Chart of 5 must not survive in the
    // defaults that replace it.
    store("TAM\r\n"
          "tam,Choose Ayanamsa,2,0,0,2,12,25,365.25,30,1,1,1,0,1,1\r\n"
          "MAL,Choose Ayanamsa,0,0,0,5,12,25,365.25,30,1,1,1,0,1\r\n"      // 15 fields
          "KAN,Choose Ayanamsa,zero,0,0,1,12,25,365.25,30,1,1,1,0,-1,2\r\n"  // not a number
          "HIN,Choose Ayanamsa,1,0,0,3,24,25,360.0,30,1,1,1,0,-1,2");
    EntrySettings s;
    s.loadSettings();
    EXPECT_EQ(s.FillFormForLanguage, "TAM");
    EXPECT_EQ(s.horavelSettings.at("TAM").Ayanamsa, 2);
    EXPECT_EQ(s.horavelSettings.at("TAM").BhavaType, 1);
    // Each rejected line is reported once and its language takes the defaults; later lines load.
    EXPECT_EQ(s.horavelSettings.at("MAL"), SettingsDefaults::record("MAL"));
    EXPECT_EQ(s.horavelSettings.at("KAN"), SettingsDefaults::record("KAN"));
    EXPECT_EQ(s.horavelSettings.at("HIN").Chart, 3);
    EXPECT_EQ(s.horavelSettings.at("HIN").ClockType, "24");
    // Fatal on a wrong count, because the next lines index the list. Messages come in file order,
    // MAL before KAN.
    ASSERT_EQ(rec->criticals().size(), 2u);
    EXPECT_EQ(rec->criticals()[0], "Index 15 out of bounds for length 15");
    EXPECT_NE(rec->criticals()[1].find("zero"), std::string::npos);
}

TEST_F(EntrySettingsTest, SavingTheFormLanguageRewritesOnlyItsLine) {
    EntrySettings s;
    s.saveSettings();
    s.loadSettings();
    // This picks the record to save. The first line of the file still has to read "ENG"
    // afterwards, as the loop below checks from index 0.
    s.FillFormForLanguage = "MAL";
    s.horavelSettings["MAL"].Chart = 3;
    s.saveUpdatedSettings();
    const std::vector<std::string> before = split(kFreshSettings, "\r\n");
    const std::vector<std::string> after = split(stored(), "\r\n");
    // Equal counts make the indexing safe and show that no line was added at the end.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        if (i == 2) continue;
        EXPECT_EQ(after[i], before[i]) << i;
    }
    EXPECT_EQ(after[2], "MAL,Choose Ayanamsa,0,0,0,3,12,25,365.25,30,1,1,1,0,1,2");

    // 360 days are written "360.0" and read back as 360.
    s.horavelSettings["MAL"].DasaBaseYear = 360;
    s.saveUpdatedSettings();
    // A fresh object has no values of its own, so what it returns must come from the file.
    EntrySettings again;
    again.loadSettings();
    EXPECT_EQ(again.horavelSettings.at("MAL").DasaBaseYear, 360.0);
    EXPECT_NE(stored().find(",360.0,"), std::string::npos);
    EXPECT_TRUE(rec->criticals().empty());
}

TEST_F(EntrySettingsTest, SavingWithoutRecordOrFileWritesNothing) {
    EntrySettings s;
    s.FillFormForLanguage = "ORI";
    s.saveUpdatedSettings();  // no record, no file
    EXPECT_FALSE(box.exists("user/Settings.dat"));
    // With the record present, only the file is missing. Updating changes an existing file and
    // does not create one; that is left to saveSettings.
    s.horavelSettings["ORI"] = SettingsDefaults::record("ORI");
    s.saveUpdatedSettings();  // a record, but the file could not be read
    EXPECT_FALSE(box.exists("user/Settings.dat"));
}
