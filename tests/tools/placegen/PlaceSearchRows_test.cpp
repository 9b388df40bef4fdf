// The place search and check over the shipped place files give exactly what the plain walk gives:
// each file read, the user lines marked and merged, the list sorted, every line's fields split and
// its row made anew for every search.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/PlaceFiles.h"
#include "app/RefinedSoundex.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxListText.h"
#include "foundation/KxTextFiles.h"
#include "tests/support/Sandbox.h"

namespace hv {
namespace {

const std::string kShipped = std::string(HV_TEST_PROGRAM_DIR) + "/defaults/DATA/CDATA/";

// A missing file counts as an empty one. Scramble serves for reading here and for writing in
// SetUp, as it undoes itself; the trim also takes off the CR that precedes each LF.
std::vector<std::string> plainLines(const std::string& path) {
    std::vector<std::string> lines;
    if (!std::filesystem::exists(path)) return lines;
    for (const std::string& line : split(KxTextFiles::Scramble(files::readAll(path)), "\n"))
        if (!trim(line).empty()) lines.push_back(trim(line));
    return lines;
}

// Cuts at the first comma, even one inside quotes, before the field is split; a line without a
// comma is taken whole.
std::string lowerName(const std::string& line) {
    const std::vector<std::string> f = placeFields(line.substr(0, line.find(',')));
    return toLowerAscii(trim(f.empty() ? "" : f[0]));
}

std::string shown(const std::string& field) {
    return trim(field).empty() ? " ...." : " " + KxListText::UpperCaseWords(toLowerAscii(trim(field)));
}

// The reference answer, built without keeping anything between calls: collect and mark the lines,
// sort them, then try the prefix and, if that finds no row, the sound. A blank text returns before
// key[0] is read.
PlaceSearch plainSearch(const PlaceFiles& files, const std::string& text) {
    PlaceSearch result;
    result.key = toLowerAscii(trim(text));
    if (result.key.empty()) return result;
    struct Line {
        std::string key, line, file;
        bool user;
    };
    std::vector<Line> list;
    for (const std::string& line : plainLines(files.letterFile(result.key[0])))
        list.push_back({line, line, files.letterFile(result.key[0]), false});
    // The marks go into the sort key alone, while the row keeps the line as it is in the file:
    // "KOCHI","05.30E" sorts as "KOCHI"**,"05.30E". As '*' comes before ',', a user place precedes
    // the master places of the same quoted name. User lines without a comma are left out.
    for (const std::string& line : plainLines(files.userFile()))
        if (const auto comma = line.find(','); comma != std::string::npos)
            list.push_back({line.substr(0, comma) + "**" + line.substr(comma), line, files.userFile(), true});
    // Stable, so that user lines with equal keys keep the order of their file; the row by row
    // comparison depends on it.
    std::stable_sort(list.begin(), list.end(), [](const Line& a, const Line& b) { return a.key < b.key; });
    // Adds a row for each line whose name the given test accepts. Lines of fewer than six fields
    // are skipped first, which also guards the reads up to f[5].
    const auto pass = [&](auto matches) {
        for (const Line& l : list) {
            const std::vector<std::string> f = placeFields(l.line);
            if (f.size() < 6 || !matches(lowerName(l.line))) continue;
            result.rows.push_back({{" " + KxListText::UpperCaseWords(lowerName(l.line)) + (l.user ? "**" : ""), f[1],
                                    f[2], f[3], shown(f[4]), shown(f[5])},
                                   l.user, l.file, l.line});
        }
    };
    pass([&](const std::string& name) { return name.starts_with(result.key); });
    if (!result.rows.empty()) {
        result.pass = PlaceSearch::Prefix;
        return result;
    }
    const std::string code = refinedSoundex(result.key);
    // The place's name is cut at its bracket before it is coded, so "bombay (mumbai" is compared
    // by "bombay " alone. The typed key is coded whole.
    pass([&](const std::string& name) { return refinedSoundex(name.substr(0, name.find('('))) == code; });
    result.pass = result.rows.empty() ? PlaceSearch::NotFound : PlaceSearch::Sound;
    return result;
}

void expectSame(const PlaceSearch& got, const PlaceSearch& want, const std::string& text) {
    SCOPED_TRACE(text);
    EXPECT_EQ(got.pass, want.pass);
    EXPECT_EQ(got.key, want.key);
    EXPECT_EQ(got.error, want.error);
    // The sizes must agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(got.rows.size(), want.rows.size());
    for (std::size_t i = 0; i < got.rows.size(); ++i) {
        const PlaceHit& a = got.rows[i];
        const PlaceHit& b = want.rows[i];
        ASSERT_TRUE(a.cells == b.cells && a.user == b.user && a.file == b.file && a.line == b.line)
            << "row " << i << ": " << a.line << " | " << b.line;
    }
}

// The members are built in this order and each needs the one before: the box gives the root, the
// root the folder, the folder the PlaceFiles. The files themselves arrive later, in SetUp.
struct ShippedCopy : ::testing::Test {
    test::Sandbox box;
    std::string dir = box.root() + "/CDATA/";
    PlaceFiles files{dir};
    void SetUp() override {
        std::filesystem::copy(kShipped, dir, std::filesystem::copy_options::recursive);
        // User places that sort among the master ones, and the odd lines the walk skips or keeps.
        std::string user;
        // Real master lines repeated as user places, so that the same name and position come from
        // both files.
        for (const std::string& line : plainLines(dir + "TbK.acd"))
            if (line.starts_with("\"KOCHI\"")) user += line + "\r\n";
        user += "\"KOCHI\",\"05.30E\",\"076.17E\",\"09.59N\",\"India \",\" \"\r\n";
        // Padding inside the quotes, lower case and surplus fields: the sort key begins with a
        // quote and a blank, so it comes before the letters, while the name is matched trimmed.
        user += "\"  koch new \",\"05.30E\",\"076.17E\",\"09.59N\",\"india   \",\"kerala state \",\"extra\",,\r\n";
        user += "\"SAN\"\"TOS\",\"03.00W\",\"046.20W\",\"23.57S\",\"Brazil \",\"Sao Paulo \"\r\n";
        user += "\"BOMBAY (MUMBAI\",\"05.30E\",\"072.50E\",\"18.58N\",\"\",\"\"\r\n";
        // Three lines for the edges: too few fields for a search row, no comma, and nothing but
        // commas.
        user += "\"SHORT\",\"05.30E\",\"072.50E\"\r\nNOCOMMA\r\n,,,\r\n";
        // No line end follows, so the last line must be found without one.
        user += "\"TRIVANDRUM\",\"05.30E\",\"076.55E\",\"08.29N\",\"India \",\"Kerala \"";
        files::writeAll(dir + "USER/UserCities.acd", KxTextFiles::Scramble(user));
    }
};

TEST_F(ShippedCopy, EverySearchGivesThePlainWalksRows) {
    // One PlaceFiles object answers all these texts in turn, so a result that depended on an
    // earlier search would differ from the plain walk.
    std::vector<std::string> texts{"", "   ", "9zzz", "KOCH", "  koch ", "kochi", "Cochin", "bombay (",
                                   "trivandram", "cochen", "sxqzq", "mumbay", "dilli", "kolkatta", "san\"tos",
                                   "short", "nocomma"};
    for (char a = 'a'; a <= 'z'; ++a) {
        texts.push_back(std::string(1, a));
        texts.push_back(std::string(1, a) + "qxq");  // mostly no prefix: the sound pass
        for (char b = 'a'; b <= 'z'; ++b) texts.push_back(std::string{a, b});
    }
    for (const std::string& text : texts) expectSame(files.search(text), plainSearch(files, text), text);
}

TEST_F(ShippedCopy, EveryCheckGivesThePlainWalksAnswer) {
    // Takes the array by value, because the colon of the typed zone is turned into the files' dot
    // in it. The name must not be blank, as key[0] picks the letter file.
    const auto plainCheck = [&](std::array<std::string, 4> data) {
        std::replace(data[1].begin(), data[1].end(), ':', '.');
        const std::string key = toLowerAscii(trim(data[0]));
        bool sameName = false;
        // A name found in the letter file does not end the walk: an exact match further on, even
        // in the user file, still wins over SameName.
        for (const std::string& path : {files.letterFile(key[0]), files.userFile()})
            for (const std::string& line : plainLines(path)) {
                const std::vector<std::string> f = placeFields(line);
                if (f.empty() || toLowerAscii(trim(f[0])) != key) continue;
                // Four fields are enough here, where a search row needs six. The three-field SHORT
                // line can thus give SameName but never Exact.
                if (f.size() >= 4 && f[1] == data[1] && f[2] == data[2] && f[3] == data[3])
                    return PlaceFiles::Check::Exact;
                sameName = true;
            }
        return sameName ? PlaceFiles::Check::SameName : PlaceFiles::Check::NoName;
    };
    std::vector<std::array<std::string, 4>> typed{{"santos", "03:00W", "046.20W", "23.57S"},
                                                  {"short", "05:30E", "072.50E", ""},
                                                  {"nocomma", "05:30E", "072.50E", "18.58N"},
                                                  {" Kochi ", "05:30E", "076.17E", "09.59N"}};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::vector<std::string> lines = plainLines(files.letterFile(letter));
        // Every 101st line is a sample that keeps the run short, since each check makes the plain
        // walk read two files again.
        for (std::size_t i = 0; i < lines.size(); i += 101) {
            const std::vector<std::string> f = placeFields(lines[i]);
            // Puts the zone into its typed form: "05.30E" becomes "05:30E".
            const std::string zone = f[1].substr(0, 2) + ":" + f[1].substr(3);
            typed.push_back({" " + toLowerAscii(f[0]) + " ", zone, f[2], f[3]});
            // Another latitude and, below, a longer name aim at the two weaker answers; plainCheck
            // decides what is expected, in case such a place exists.
            typed.push_back({f[0], zone, f[2], "00.00N"});
            typed.push_back({f[0] + "X", zone, f[2], f[3]});
        }
    }
    for (const auto& data : typed) {
        // check rewrites the zone in the caller's array, so it gets a copy, and the last line of
        // the loop confirms that the colon is gone.
        std::array<std::string, 4> copy = data;
        EXPECT_EQ(files.check(copy), plainCheck(data)) << data[0] << " " << data[3];
        EXPECT_EQ(copy[1].find(':'), std::string::npos);
    }
    // typed[0] still has its colon, so this repeats the first check after all the others and pins
    // its answer without the plain walk.
    std::array<std::string, 4> user = typed[0];
    EXPECT_EQ(files.check(user), PlaceFiles::Check::Exact);
}

}  // namespace
}  // namespace hv
