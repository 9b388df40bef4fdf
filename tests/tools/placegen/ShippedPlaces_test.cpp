/*
 * Checks the shipped place tables twice, first as raw lines and then through the searches a user
 * makes. The first test unscrambles each letter's file under kDir and checks order, uniqueness,
 * characters and the form of the six fields. The second opens the same folder through PlaceFiles
 * and checks which pass answers a word and which rows come back, in what order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/PlaceFiles.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/kxConstants.h"

namespace hv {
namespace {

const std::string kDir = std::string(HV_TEST_PROGRAM_DIR) + "/defaults/DATA/CDATA/";

// The length test comes first, so the later indexing and back() stay in range. With degreeDigits
// 3, "076.16E" has 3 + 4 = 7 characters: the dot sits at index 3, the digits at 0 to 2 and 4 to 5,
// and the letter last.
bool angleForm(const std::string& f, std::size_t degreeDigits, int maxDegrees, char a, char b) {
    if (f.size() != degreeDigits + 4 || f[degreeDigits] != '.' || (f.back() != a && f.back() != b)) return false;
    for (std::size_t i = 0; i < degreeDigits + 3; ++i)
        if (i != degreeDigits && (f[i] < '0' || f[i] > '9')) return false;
    // Both parts are known to be digits by now, so stoi cannot throw on them.
    return std::stoi(f.substr(0, degreeDigits)) <= maxDegrees && std::stoi(f.substr(degreeDigits + 1, 2)) <= 59;
}

TEST(ShippedPlaces, EveryLetterFileKeepsTheRules) {
    std::set<std::string> zones;
    // The character at index 2 gives way to a dot, so "05:30E" becomes "05.30E", the form in which
    // the table lines hold their zone.
    for (const std::string& z : kxConstants::kxTimeZone) zones.insert(z.substr(0, 2) + "." + z.substr(3, 3));
    int india = 0, total = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string text = KxTextFiles::Scramble(files::readAll(kDir + "Tb" + std::string(1, letter) + ".acd"));
        if (text.empty()) continue;
        const std::vector<std::string> lines = split(text, "\r\n");
        EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end())) << letter;
        // is_sorted accepts equal neighbours, so only this comparison of sizes catches a repeated
        // line.
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size()) << letter;
        for (const std::string& line : lines) {
            ++total;
            SCOPED_TRACE(line);
            // Six quoted fields make twelve quotes. A line with another count ends the test before
            // it is split.
            ASSERT_EQ(std::count(line.begin(), line.end(), '"'), 12);
            for (const char c : line) {
                const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                std::string_view(" -.()\",").find(c) != std::string_view::npos;
                ASSERT_TRUE(ok);
            }
            const std::vector<std::string> f = placeFields(line);
            ASSERT_EQ(f.size(), 6u);
            EXPECT_EQ(f[0][0], letter);
            EXPECT_EQ(f[0], toUpperAscii(f[0]));
            EXPECT_TRUE(zones.count(f[1]));
            EXPECT_TRUE(angleForm(f[2], 3, 180, 'E', 'W'));
            EXPECT_TRUE(angleForm(f[3], 2, 90, 'N', 'S'));
            EXPECT_EQ(f[4].back(), ' ');
            EXPECT_EQ(f[5].back(), ' ');
            EXPECT_FALSE(f[5].starts_with("State of "));
            if (f[4] == "India " && f[0].find('(') == std::string::npos) ++india;
        }
    }
    // The table's 2,461 cities in India give one line twice once folded; it is kept once.
    EXPECT_EQ(india, 2460);
    EXPECT_GT(total, 24000);
    EXPECT_EQ(files::readAll(kDir + "USER/UserCities.acd"), "");
}

TEST(ShippedPlaces, SearchesUsersMake) {
    const PlaceFiles places(kDir);
    const PlaceSearch koch = places.search("koch");
    ASSERT_EQ(koch.pass, PlaceSearch::Prefix);
    std::vector<std::string> texts;
    for (const PlaceHit& r : koch.rows) {
        // Cells keep a leading space that text() leaves out, hence " koch" here and "Kochi#"
        // below.
        EXPECT_TRUE(toLowerAscii(r.cells[0]).starts_with(" koch")) << r.cells[0];
        texts.push_back(r.text());
    }
    const auto at = [&](const std::string& prefix) {
        return std::find_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.starts_with(prefix); });
    };
    ASSERT_NE(at("Koch Bihar#"), texts.end());
    ASSERT_NE(at("Kochi#05.30E#076.16E#09.56N#India#Kerala"), texts.end());
    ASSERT_NE(at("Kochi#09.00E"), texts.end());
    // Compares positions in texts, which follow the row order. Both iterators were found to be
    // valid above.
    EXPECT_LT(at("Koch Bihar#"), at("Kochi#"));

    const PlaceSearch cochin = places.search("Cochin");
    ASSERT_EQ(cochin.pass, PlaceSearch::Prefix);
    EXPECT_EQ(cochin.rows.at(0).text(), "Cochin (kochi)#05.30E#076.16E#09.56N#India#Kerala");
    const PlaceSearch bombay = places.search("bombay");
    ASSERT_EQ(bombay.pass, PlaceSearch::Prefix);
    EXPECT_TRUE(bombay.rows.at(0).text().starts_with("Bombay (mumbai)#05.30E#072.")) << bombay.rows[0].text();
    const PlaceSearch tri = places.search("Trivandram");
    // No name starts with this misspelling, so the answer comes from the pass by sound.
    ASSERT_EQ(tri.pass, PlaceSearch::Sound);
    EXPECT_EQ(tri.rows.at(0).cells[0], " Trivandrum");
    std::array<std::string, 4> typed{"COCHIN (KOCHI)", "05:30E", "076.16E", "09.56N"};
    EXPECT_EQ(places.check(typed), PlaceFiles::Check::Exact);
}

}  // namespace
}  // namespace hv
