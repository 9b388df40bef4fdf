// The data-file tester on working copies in a sandbox: the menu, the folder operations, the
// pointer comparisons and the working folder it never leaves.
#include "app/devtools/FileTester.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "foundation/Scramble.h"
#include "tests/support/Sandbox.h"

using hv::KXUtils;
using hv::devtools::FileTester;
using hv::devtools::WorkFolder;

namespace {

struct Started {
    std::string program;
    std::vector<std::string> args;
};

class FileTesterTest : public ::testing::Test {
protected:
    // One run of the tool on the typed input; the outputs and any viewer start are kept.
    void run(const std::string& input) {
        std::istringstream in(input);
        std::ostringstream out, err;
        FileTester tester(WorkFolder(work()), in, out, err,
                          [this](const std::string& p, const std::vector<std::string>& a, const std::string&) {
                              started.push_back({p, a});
                          });
        tester.main();
        this->out = out.str();
        this->err = err.str();
    }
    std::string work() const { return box.root() + "/work/"; }
    void put(const std::string& relative, const std::string& bytes) { box.write("work/" + relative, bytes); }
    std::string get(const std::string& relative) const { return box.read("work/" + relative); }

    hv::test::Sandbox box;
    hv::ScopedRecordingSink sink;
    std::string out, err;
    std::vector<Started> started;
};

}  // namespace

TEST_F(FileTesterTest, OnlyAnExactKeyActs) {
    put("BEN/CHKLST.DAT", "check");
    for (const char* input : {"10\n", " 1\n", "\n", "", "2 \n", "x\n"}) {
        run(input);
        EXPECT_EQ(out, "Key: ") << input;
        EXPECT_TRUE(started.empty()) << input;
        EXPECT_EQ(get("BEN/CHKLST.DAT"), "check") << input;
    }
    // A Windows line end is no part of the key.
    run("2\r\n");
    EXPECT_EQ(get("BEN/CHKLST.DAT"), KXUtils::Scramble("check"));
}

TEST_F(FileTesterTest, ViewerStartsOnTheIndexFileOfTheWorkingFolder) {
    run("1\n");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "KXVIEW.EXE");
    const std::string index = WorkFolder(work()).root() + "root.tmp";
    EXPECT_EQ(started[0].args, (std::vector<std::string>{"[" + index + "]", "NOT"}));
}

TEST_F(FileTesterTest, MainScrambleSwitchOfAFolder) {
    const std::string first = "JO line\r\nsecond\r\n", second = "\x80\xFF binary\n";
    put("data/A.DAT", first);
    put("data/B.DAT", second);
    std::filesystem::create_directories(work() + "empty");
    // An empty folder prompts again silently; "Q" ends.
    run("6\nempty\ndata\nQ\n");
    EXPECT_EQ(out, "Key: Path: Path: Path: ");
    EXPECT_EQ(get("data/A.DAT"), KXUtils::Scramble(first));
    EXPECT_EQ(get("data/B.DAT"), KXUtils::Scramble(second));
    run("6\ndata\nQ\n");
    EXPECT_EQ(get("data/A.DAT"), first);
    EXPECT_EQ(get("data/B.DAT"), second);
}

TEST_F(FileTesterTest, CalendarUnscrambleOfAFolder) {
    // Three lines with blanks and tabs around them and one byte whose unscrambled value is 7.
    std::string plain = "  2026;1;2 \r\n\tline two\t\r\nthree\x07!";
    std::string stored;
    for (char c : plain)
        stored += (c == '\r' || c == '\n' || c == '\t') ? c : static_cast<char>(c ^ hv::scramble::kCalendarMask);
    put("cal/TelCalendar.dat", stored);
    std::filesystem::create_directories(work() + "none");
    run("3\nnone\ncal\nQ\n");
    EXPECT_EQ(out, "Key: Path: 0\nPath: 1\n" + WorkFolder(work()).root() + "cal/TelCalendar.dat\nPath: ");
    EXPECT_EQ(get("cal/TelCalendar.dat"), "2026;1;2\r\nline two\r\nthree!\r\n");
}

TEST_F(FileTesterTest, QuitAndFoldersThatCannotBeUsed) {
    put("data/A.DAT", "keep");
    run("6\nQ\n");
    EXPECT_EQ(out, "Key: Path: ");
    EXPECT_EQ(get("data/A.DAT"), "keep");
    // A lower-case q is a folder name; a folder that does not exist ends the operation.
    run("6\nq\ndata\nQ\n");
    EXPECT_EQ(out.rfind("Key: Path: ", 0), 0u);
    EXPECT_NE(out.find("Not a folder"), std::string::npos);
    EXPECT_EQ(get("data/A.DAT"), "keep");
    // The input ends inside the prompt loop.
    run("6\n");
    EXPECT_EQ(out, "Key: Path: No line found\n");
}

TEST_F(FileTesterTest, NoPathLeadsOutOfTheWorkingFolder) {
    box.write("outside/SECRET.DAT", "secret");
    put("data/A.DAT", "a");
    std::filesystem::create_symlink(box.root() + "/outside/SECRET.DAT", work() + "data/LINK.DAT");
    std::filesystem::create_symlink(box.root() + "/outside", work() + "away");
    for (const std::string& typed : {box.root() + "/outside", std::string("../outside"), std::string("away"),
                                     std::string("/etc")}) {
        run("6\n" + typed + "\nQ\n");
        EXPECT_NE(out.find("lies outside the working folder"), std::string::npos) << typed;
    }
    EXPECT_EQ(box.read("outside/SECRET.DAT"), "secret");
    // Inside a folder, an entry that leads out is reported and left alone; the others are done.
    sink->clear();
    run("6\nC:\\data\nQ\n");
    EXPECT_EQ(box.read("outside/SECRET.DAT"), "secret");
    EXPECT_EQ(get("data/A.DAT"), KXUtils::Scramble("a"));
    ASSERT_EQ(sink->criticals().size(), 1u);
    EXPECT_NE(sink->criticals()[0].find("LINK.DAT (lies outside the working folder)"), std::string::npos);
}

TEST_F(FileTesterTest, PointerLinesMissingFromTheTranslations) {
    const std::string english = "HOUSE1-INTRO\r\nText of the house.\r\nINTRO\r\nIntro-Main\r\nABCD\r\n1INTRO\r\n"
                                "TWO WORDS\r\n  LAGNA_2  \r\n";
    for (const std::string base : {"data", "LENGTH"}) {
        const std::string partner = base == "LENGTH" ? "LBENTH" : base;
        put(base + "/ENG/JOTEST.DAT", english);
        put(partner + "/BEN/JOTEST.DAT", "INTRO\r\nbengali text\r\n");
        put(partner + "/TAM/JOTEST.DAT", "HOUSE1-INTRO INTRO LAGNA_2");
        run("7\n" + base + "\nQ\n");
        // The typed folder is removed from the partner path printed; under LBENTH nothing is.
        const std::string shown =
            base == "LENGTH" ? WorkFolder(work()).root() + "LBENTH/BEN/JOTEST.DAT" : "/BEN/JOTEST.DAT";
        EXPECT_EQ(out, "Key: Path: HOUSE1-INTRO ----- " + shown + "\nLAGNA_2 ----- " + shown + "\nPath: ") << base;
    }
}

TEST_F(FileTesterTest, PointerLineTest) {
    struct Case {
        const char* line;
        const char* pointer;
    };
    const Case cases[] = {{"HOUSE1-INTRO", "HOUSE1-INTRO"}, {"  INTRO\t", "INTRO"}, {"JO_1-2", "JO_1-2"},
                          {"Intro-Main", ""},               {"ABCD", ""},           {"1INTRO", ""},
                          {"TWO WORDS", ""},                {"", ""},               {"-ABCDE", ""}};
    for (const Case& c : cases) EXPECT_EQ(FileTester::IsALineKxPointer(c.line), c.pointer) << c.line;
}

TEST_F(FileTesterTest, TwoCopyComparison) {
    put("test/e/JODPAR.DAT", "head\r\nKXPOINTER-ONE\r\nx KXPOINTER-TWO \r\nKXPOINTER-THREE\r\nKXPOINTER-LAST");
    put("test/b/JODPAR.DAT", "KXPOINTER-ONE\r\nKXPOINTER-THREE\r\n");
    run("4\n");
    EXPECT_EQ(err, "KXPOINTER-TWO \r\n");
    put("test/b/JODPAR.DAT", "KXPOINTER-ONE KXPOINTER-TWO KXPOINTER-THREE");
    run("4\n");
    EXPECT_EQ(err, "");
}

TEST_F(FileTesterTest, CharacterReplacement) {
    put("r/A.DAT", "a\x80" "b\x8E" "c\x80");
    put("r/B.DAT", "plain \xE9");
    run("5\nr\n");
    const std::string root = WorkFolder(work()).root();
    EXPECT_EQ(get("r/A.DAT"), "a\xA8" "b\xFF" "c\xA8");
    EXPECT_EQ(get("r/B.DAT"), "plain \xE9");
    EXPECT_EQ(out, "Key: Path: " + root + "r/A.DAT\n");
    EXPECT_EQ(err, root + "r/A.DAT\n");
}

TEST_F(FileTesterTest, CheckListQuotedListAndUnreadableFiles) {
    // The check list is missing: reported, nothing written.
    run("2\n");
    ASSERT_EQ(sink->criticals().size(), 1u);
    EXPECT_FALSE(box.exists("work/BEN/CHKLST.DAT"));
    put("clist.txt", KXUtils::Scramble("ABC\r\n\r\n  Kerala \r\n"));
    run("9\n");
    EXPECT_EQ(out, "Key: \"ABC\",\n\"Kerala\",\n");
}

TEST_F(FileTesterTest, RegionalDateWithoutItsCalendarFile) {
    run("8\n");
    EXPECT_EQ(out.rfind("Key: Date:", 0), 0u);
    ASSERT_FALSE(sink->criticals().empty());
    EXPECT_NE(sink->criticals()[0].find(" not found!"), std::string::npos);
}

TEST(FileTesterTexts, ScrambleVariants) {
    const unsigned char cal = hv::scramble::kCalendarMask;
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string s = FileTester::scramble(all), u = FileTester::unScrambler(all), r = FileTester::Scrambler(all);
    ASSERT_EQ(s.size(), 256u);
    ASSERT_EQ(u.size(), 256u);
    ASSERT_EQ(r.size(), 256u);
    // The byte equal to the calendar mask stays (its XOR is 0), as does the one that would give 255.
    EXPECT_EQ(static_cast<unsigned char>(s[cal]), cal);
    EXPECT_EQ(static_cast<unsigned char>(s[cal ^ 255]), cal ^ 255);
    EXPECT_EQ(static_cast<unsigned char>(s['\n']), '\n' ^ cal);
    for (unsigned char c : {9, 10, 13}) {
        EXPECT_EQ(static_cast<unsigned char>(u[c]), c);
        EXPECT_EQ(static_cast<unsigned char>(r[c]), c);
    }
    EXPECT_EQ(static_cast<unsigned char>(u['A']), 'A' ^ cal);
    for (int c = 0; c < 256; ++c) {
        if (c == 9 || c == 10 || c == 13) continue;
        const unsigned char x = c ^ FileTester::kMasks[0];
        const unsigned char expected = (x >= 32 && x <= 126) || x >= 160 ? x : c ^ FileTester::kMasks[5];
        EXPECT_EQ(static_cast<unsigned char>(r[c]), expected) << c;
    }
    EXPECT_EQ(FileTester::kMasks[5], cal);
}

TEST(FileTesterTexts, FindFileEscapesCharactersFromU0100) {
    hv::test::Sandbox box;
    std::istringstream in;
    std::ostringstream out, err;
    FileTester tester(WorkFolder(box.root()), in, out, err);
    tester.findfile("a\xC3\xA9\xE0\xB4\x95");
    EXPECT_EQ(out.str(), "a\xC3\xA9\\ud15");
}
