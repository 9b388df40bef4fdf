#include "foundation/KxTextFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "foundation/Errors.h"
#include "foundation/Messages.h"
#include "foundation/Scramble.h"
#include "tests/support/Sandbox.h"

using namespace hv;
using K = KxTextFiles;
using V = std::vector<std::string>;

namespace {
struct TextFiles : ::testing::Test {
    test::Sandbox box;
    ScopedRecordingSink rec;
    std::string path(const std::string& name) const { return box.user() + name; }
};
}  // namespace

TEST_F(TextFiles, ReadIntoListSplitsAtLfAndTrimsEveryLine) {
    struct Case {
        std::string plain;
        V lines;
    } cases[] = {
        {"one\r\ntwo\r\nthree\r\n", {"one", "two", "three"}},
        {"one\r\ntwo\r\nthree", {"one", "two", "three"}},
        {"  abc  \r\n\r\nxyz", {"abc", "", "xyz"}},
        {"\n", {""}},
        {"", {}},
        {" caf\xe9\r\n\xa0x\xa0 ", {"caf\xe9", "\xa0x\xa0"}},  // high bytes at line ends stay
        {"a\n\n", {"a", ""}},
    };
    for (const auto& c : cases) {
        box.write("user/f.dat", K::Scramble(c.plain));
        EXPECT_EQ(K::readFileIntoList(path("f.dat")), c.lines) << c.plain;
    }
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(TextFiles, CalendarKindUsesTheCalendarScramble) {
    std::string stored;
    for (char c : std::string("2026,1,Ab\r\n x \n")) {
        stored += (c == '\r' || c == '\n') ? c : static_cast<char>(c ^ scramble::kCalendarMask);
    }
    box.write("user/cal.txt", stored);
    EXPECT_EQ(K::readCalFileIntoList(path("cal.txt")), (V{"2026,1,Ab", "x"}));
    EXPECT_EQ(K::readFileIntoList(path("cal.txt"), 7), (V{"2026,1,Ab", "x"}));
}

TEST_F(TextFiles, MissingFiles) {
    EXPECT_TRUE(K::readFileIntoList(path("none.dat")).empty());
    ASSERT_EQ(rec->criticals().size(), 1u);
    EXPECT_NE(rec->criticals()[0].find("none.dat"), std::string::npos);
    rec->clear();

    EXPECT_EQ(K::readFileFromDisk(path("none.dat"), false), "");
    EXPECT_EQ(K::readUnSFileIntoStringArrayList(path("none.dat"), ","), (K::Rows{{""}}));
    EXPECT_TRUE(rec->entries().empty());

    EXPECT_EQ(K::readFileFromDisk(box.user()), "");  // a folder is not a file
    EXPECT_EQ(rec->criticals().size(), 1u);
}

TEST_F(TextFiles, WriteFromListTrimsJoinsWithCrLfAndScrambles) {
    K::writeFileFromList({"a ", " b"}, path("s.dat"));
    EXPECT_EQ(box.read("user/s.dat"), K::Scramble("a\r\nb"));
    EXPECT_EQ(K::readFileIntoList(path("s.dat")), (V{"a", "b"}));
    K::writeFileFromList({}, path("s.dat"));
    EXPECT_EQ(box.read("user/s.dat"), "");
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(TextFiles, WriteFromStringScramblesUnlessAskedNotTo) {
    K::writeFileFromString("x\r\ny", path("a"), false);
    EXPECT_EQ(box.read("user/a"), K::Scramble("x\r\ny"));
    K::writeFileFromString("plain", path("b"), false, false);
    EXPECT_EQ(box.read("user/b"), "plain");
    K::writeFileFromStringOS("+more", path("b"), true, false);
    EXPECT_EQ(box.read("user/b"), "plain+more");
    K::writeFileFromStringOS("new", path("b"), false, false);
    EXPECT_EQ(box.read("user/b"), "new");
    // A scrambled line written through both scrambles lands in plain text.
    K::writeFileFromString(K::Scramble("SW_OPEN,3"), path("c"), false, true);
    EXPECT_EQ(box.read("user/c"), "SW_OPEN,3");
}

TEST_F(TextFiles, FailedWritesAreReportedAndLeaveTheOldFile) {
    K::writeFileFromString("x", box.user() + "no/such/folder/f", false, false);
    ASSERT_EQ(rec->criticals().size(), 1u);
    EXPECT_NE(rec->criticals()[0].find("no/such/folder/f"), std::string::npos);

    // Replacing a folder fails without touching what is inside it.
    box.write("user/dir/keep", "kept");
    K::writeFileFromList({"a"}, path("dir"));
    EXPECT_EQ(rec->criticals().size(), 2u);
    EXPECT_EQ(box.read("user/dir/keep"), "kept");

    // No leftover temporary files next to a written file.
    K::writeFileFromString("data", path("w"), false, false);
    int count = 0;
    for (auto& e : std::filesystem::directory_iterator(box.user())) count += e.path().filename().string().rfind("w", 0) == 0;
    EXPECT_EQ(count, 1);
}

TEST_F(TextFiles, ReplacingKeepsPermissionsAndWritesThroughLinks) {
    box.write("user/p", "old");
    ::chmod(path("p").c_str(), 0640);
    K::writeFileFromString("new", path("p"), false, false);
    struct stat st {};
    ASSERT_EQ(::stat(path("p").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    std::filesystem::create_symlink(path("p"), path("link"));
    K::writeFileFromString("via link", path("link"), false, false);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link")));
    EXPECT_EQ(box.read("user/p"), "via link");
}

TEST_F(TextFiles, RowsWriteAndRead) {
    K::writeFileFromStringArrayList(path("r"), {{"x", "y"}, {"z"}}, ",", false, false);
    EXPECT_EQ(box.read("user/r"), "x,y\r\nz");
    EXPECT_THROW(K::writeFileFromStringArrayList(path("r"), {{"q"}, {}}, ",", false, false), IndexError);
    EXPECT_EQ(box.read("user/r"), "x,y\r\nz");  // nothing written

    K::writeFileFromStringArrayList(path("cache"), {{"a", "", "b", "", ""}, {";"}}, ";", false, true);
    EXPECT_EQ(K::readFileIntoStringArrayList(path("cache"), ";"), (K::Rows{{"a", "", "b"}, {}}));

    box.write("user/usertype.info", "1,0\r\n0,1\r\n");
    EXPECT_EQ(K::readUnSFileIntoStringArrayList(path("usertype.info"), ","), (K::Rows{{"1", "0"}, {"0", "1"}}));
    box.write("user/empty", "");
    EXPECT_EQ(K::readUnSFileIntoStringArrayList(path("empty"), ","), (K::Rows{{""}}));
    box.write("user/blankline", "");
    K::writeFileFromString(K::Scramble("\r\n"), path("blankline"), false, true);
    EXPECT_EQ(K::readFileIntoStringArrayList(path("blankline"), ";"), (K::Rows{{""}}));
}

TEST_F(TextFiles, ReadLine) {
    std::istringstream in(" a \r\nb");
    EXPECT_EQ(K::readLine(in), "a");
    EXPECT_EQ(K::readLine(in), "b");
    EXPECT_EQ(K::readLine(in), std::nullopt);
    std::istringstream lone("\n");
    EXPECT_EQ(K::readLine(lone), "");
}

TEST_F(TextFiles, CopyFile) {
    std::string bytes;
    for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(i % 256);
    box.write("user/src", bytes);
    box.write("user/dst", "old content");
    K::CopyFile(path("src"), path("dst"));
    EXPECT_EQ(box.read("user/dst"), bytes);
    K::CopyFile(path("missing"), path("dst"));
    EXPECT_EQ(box.read("user/dst"), bytes);
    ASSERT_EQ(rec->entries().size(), 1u);
    EXPECT_EQ(rec->entries()[0].title, "Error");
}

TEST_F(TextFiles, DeleteDir) {
    box.write("user/tree/a/b/f", "1");
    box.write("user/tree/g", "2");
    box.write("user/outside/precious", "3");
    std::filesystem::create_directory_symlink(path("outside"), path("tree/a/link"));
    EXPECT_TRUE(K::deleteDir(path("tree")));
    EXPECT_FALSE(box.exists("user/tree"));
    EXPECT_EQ(box.read("user/outside/precious"), "3");  // the link went, not its target
    EXPECT_FALSE(K::deleteDir(path("tree")));
    box.write("user/plain", "x");
    EXPECT_TRUE(K::deleteDir(path("plain")));
}

TEST_F(TextFiles, DeleteDirStopsAtAnEntryThatCannotBeDeleted) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    box.write("user/tree/locked/f", "1");
    ::chmod(path("tree/locked").c_str(), 0500);
    EXPECT_FALSE(K::deleteDir(path("tree")));
    EXPECT_TRUE(box.exists("user/tree/locked/f"));
    ::chmod(path("tree/locked").c_str(), 0700);
}

TEST_F(TextFiles, PermissionCases) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    // A file that cannot be read is never replaced by the appended tail alone.
    box.write("user/wo", "old");
    ::chmod(path("wo").c_str(), 0200);
    K::writeFileFromString("tail", path("wo"), true, false);
    EXPECT_EQ(rec->criticals().size(), 1u);
    ::chmod(path("wo").c_str(), 0600);
    EXPECT_EQ(box.read("user/wo"), "old");

    // A writable file in a folder that takes no new files is still rewritten.
    box.write("user/ro/f", "old");
    ::chmod(path("ro").c_str(), 0500);
    K::writeFileFromString("new", path("ro/f"), false, false);
    K::writeFileFromString("+", path("ro/f"), true, false);
    K::writeFileFromString("x", path("ro/g"), false, false);
    ::chmod(path("ro").c_str(), 0700);
    EXPECT_EQ(box.read("user/ro/f"), "new+");
    EXPECT_FALSE(box.exists("user/ro/g"));
    EXPECT_EQ(rec->criticals().size(), 2u);
}

TEST_F(TextFiles, PrintLogAndUnscrambleString) {
    const unsigned char m = scramble::kCalendarMask;
    K::writePrintLog(path("like"), "ok\r\n");
    const std::string expected{static_cast<char>('o' ^ m), static_cast<char>('k' ^ m), '\r', '\n'};
    EXPECT_EQ(box.read("user/like"), expected);
    K::writePrintLog(box.user() + "missing/like", "x");
    EXPECT_EQ(rec->criticals().size(), 1u);

    box.write("user/u", "KXC10\r\n" + K::Scramble("ab") + "\r\n  \r\n" + K::Scramble("cd"));
    EXPECT_EQ(K::FileReadUnScrambleString(path("u")), "ab  cd");
    box.write("user/v", K::Scramble("KXC10") + "\r\n" + K::Scramble("x"));
    EXPECT_EQ(K::FileReadUnScrambleString(path("v")), "KXC10x");
    EXPECT_EQ(K::FileReadUnScrambleString(path("none")), "");
    EXPECT_EQ(rec->entries().size(), 2u);
}
