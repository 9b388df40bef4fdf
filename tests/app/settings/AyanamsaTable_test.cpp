/*
 * Checks the table of user-defined ayanamsas: the previewed value, the input limits, the checks
 * before a row is added or updated, and the file the rows are kept in. The first two tests call
 * static helpers, while the others work on a table whose rows are set directly or filled by
 * load(). Errors in the user's input come back as text, with an empty string for success, but
 * loading a missing file throws. The file test runs as one chain in a sandbox, each step using the
 * file that the step before it left.
 */
#include "app/settings/AyanamsaTable.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/EntrySettings.h"
#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "tests/support/Sandbox.h"

namespace hv::settings {
namespace {

// Base year and yearly rate in seconds give an angle. For 200 and 50 in 1950 the whole years make
// (1950 - 200) * 50 = 87500 seconds, or 24 degrees 18'20". The date adds its share of a year: 4
// seconds on 1 January, 8 on 1 February.
TEST(AyanamsaTable, Preview) {
    struct Case {
        const char *base, *rate;
        int month, day, year;
        const char* text;
    };
    // The literals are split after the degree sign because a hex escape takes in all hex digits
    // that follow, so "\xB018" would be read as one number. The last row shows that blanks and a
    // stray CR around the numbers do no harm.
    const std::vector<Case> cases{
        {"200", "50", 1, 1, 1950, "24\xC2\xB0" "18'24\""}, {"200", "50", 1, 1, 1901, "23\xC2\xB0" "37'34\""},
        {"200", "50", 2, 1, 1950, "24\xC2\xB0" "18'28\""}, {"200", "51", 12, 31, 2025, "25\xC2\xB0" "52'10\""},
        {"600", "49", 1, 1, 1901, "17\xC2\xB0" "42'33\""}, {"300", "50", 1, 1, 1956, "23\xC2\xB0" "00'04\""},
        {" 200 ", "50\r", 1, 1, 1950, "24\xC2\xB0" "18'24\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AyanamsaTable::preview(c.base, c.rate, c.month, c.day, c.year), std::optional<std::string>(c.text))
            << c.base << " " << c.year;
    // Empty or non-numeric input gives no value at all, which is different from an angle of zero.
    EXPECT_EQ(AyanamsaTable::preview("", "50", 1, 1, 1950), std::nullopt);
    EXPECT_EQ(AyanamsaTable::preview("2x", "50", 1, 1, 1950), std::nullopt);
}

TEST(AyanamsaTable, DaysKeysAndLimits) {
    // 2000 is a leap year because it divides by 400, while 1901 and 1999 do not divide by 4.
    for (const auto& [month, year, days] : std::vector<std::tuple<int, int, int>>{
             {2, 1904, 29}, {2, 2000, 29}, {2, 2024, 29}, {2, 1901, 28}, {2, 1999, 28},
             {1, 1901, 31}, {4, 1950, 30}, {12, 2025, 31}, {11, 2025, 30}})
        EXPECT_EQ(AyanamsaTable::monthLength(month, year), days) << month << "/" << year;
    EXPECT_EQ(AyanamsaTable::monthNames().size(), 12u);
    // Besides the digits, the control codes for backspace (8), line feed (10) and delete (127)
    // must pass, or the field could not be edited.
    for (char32_t c : {U'0', U'9', char32_t(8), char32_t(10), char32_t(127)}) EXPECT_TRUE(AyanamsaTable::numberKey(c));
    // U+0D66 is the Malayalam zero: a digit in Unicode, but refused because only ASCII digits
    // count.
    for (char32_t c : {U'x', U'-', U' ', U'.', U'\u0d66'}) EXPECT_FALSE(AyanamsaTable::numberKey(c));
    // A number outside the range moves to the nearer end, so 700 becomes 600 and 150 becomes 200.
    // Empty or non-numeric text comes back unchanged.
    for (const auto& [text, lo, hi, out] : std::vector<std::tuple<std::string, int, int, std::string>>{
             {"700", 200, 600, "600"}, {"150", 200, 600, "200"}, {"300", 200, 600, "300"}, {"", 200, 600, ""},
             {"55", 49, 51, "51"}, {"40", 49, 51, "49"}, {"50", 49, 51, "50"}, {"5x", 49, 51, "5x"}})
        EXPECT_EQ(AyanamsaTable::limited(text, lo, hi), out) << text;
}

TEST(AyanamsaTable, AddAndUpdateChecks) {
    AyanamsaTable t;
    t.rows = {{"Fagen-Allen", "200", "50"}, {"Caf\xC3\xA9", "300", "51"}};
    // The last two fields are the expected messages of addError() and updateError(). They differ
    // where the name exists with other values: adding is refused, while updating is the very
    // purpose.
    struct Case {
        std::string name, base, rate, add, update;
    };
    const std::string exists = "Ayanamsa already exists. Please give a different name";
    const std::string bad = "An ayanamsa name cannot hold a comma, a double quote or a control character";
    // These characters would break a line of the file, where fields are quoted and parted by
    // commas. The byte 0xFF, which is not valid UTF-8, is refused with the same text.
    const std::vector<Case> cases{
        {"", "200", "50", "Enter a name for the ayanamsa", "Enter a name for the ayanamsa"},
        {"  ", "200", "50", "Enter a name for the ayanamsa", "Enter a name for the ayanamsa"},
        {"New", "", "50", "Enter the values !", "Enter the values !"},
        {"New", "200", " ", "Enter the values !", "Enter the values !"},
        {"fagen-allen", "200", "50", "Ayanamsa already added", "Ayanamsa already added"},
        {"CAF\xC3\x89", "300", "51", "Ayanamsa already added", "Ayanamsa already added"},
        {"FAGEN-ALLEN", "250", "50", exists, ""},
        {" Fagen-Allen ", "250", "50", exists, ""},
        {"New", "200", "50", "", ""},
        {"a,b", "200", "50", bad, bad},
        {"a\"b", "200", "50", bad, bad},
        {"a\tb", "200", "50", bad, bad},
        {std::string("a\xff"), "200", "50", bad, bad},
        {"\xE0\xB4\xAE\xE0\xB4\xB2", "250", "50", "", ""},  // Malayalam script
    };
    // Names are compared without regard to case or outer blanks, beyond ASCII too: the capital and
    // the small accented e count as the same letter.
    for (const Case& c : cases) {
        EXPECT_EQ(t.addError(c.name, c.base, c.rate), c.add) << c.name;
        EXPECT_EQ(t.updateError(c.name, c.base, c.rate), c.update) << c.name;
    }
    EXPECT_EQ(AyanamsaTable::rowOf(" New ", " 250", "50 "), (AyanamsaRow{"New", "250", "50"}));
}

TEST(AyanamsaTable, FileRoundTrips) {
    test::Sandbox box;
    EntrySettings::writeDefaultUserDefinedAyanamsa();
    AyanamsaTable t;
    // Starts at -1 so that the 0 below proves that load() set it.
    int skipped = -1;
    t.load(&skipped);
    ASSERT_EQ(t.rows, (std::vector<AyanamsaRow>{{"Fagen-Allen", "200", "50"}}));
    EXPECT_EQ(skipped, 0);
    ASSERT_EQ(t.save(), "");
    EXPECT_EQ(files::readAll(AyanamsaTable::path()), "\"Fagen-Allen\",\"200\",\"50\"\n");
    t.load();
    EXPECT_EQ(t.rows.size(), 1u);

    // Names are kept byte for byte.
    const std::string bytes = "\"Caf\xC3\xA9\",\"300\",\"51\"\n\"\xE0\xB4\xAE\xE0\xB4\xB2\",\"250\",\"49\"\n";
    files::writeAll(AyanamsaTable::path(), bytes);
    t.load();
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1].name, "\xE0\xB4\xAE\xE0\xB4\xB2");
    ASSERT_EQ(t.save(), "");
    // Loading and saving again gives the same bytes, so a file does not drift with repeated saves.
    EXPECT_EQ(files::readAll(AyanamsaTable::path()), bytes);

    // Lines that are no ayanamsa are left out and counted.
    files::writeAll(AyanamsaTable::path(), "\"A\",\"200\",\"50\"\n\n\"B\",\"200\"\n\"C\",\"1\",\"2\",\"3\"\n\"D\",\"210\",\"50\"\r\n");
    t.load(&skipped);
    // The three are the empty line, the one with two fields and the one with four.
    EXPECT_EQ(skipped, 3);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1].precision, "50\r");  // kept as read; its users trim it

    // A missing file raises; an unwritable one keeps the old file and says why.
    std::filesystem::remove(AyanamsaTable::path());
    EXPECT_THROW(t.load(), IoError);
    // The two rows of the earlier load are gone, so a failed load does not leave old rows looking
    // like the file's content.
    EXPECT_TRUE(t.rows.empty());
    // A directory in the file's place makes the write fail.
    std::filesystem::create_directories(AyanamsaTable::path());
    t.rows = {{"A", "200", "50"}};
    EXPECT_NE(t.save(), "");
    EXPECT_TRUE(std::filesystem::is_directory(AyanamsaTable::path()));
}

}  // namespace
}  // namespace hv::settings
