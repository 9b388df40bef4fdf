/*
 * Checks reading, writing, copying and deleting of files inside a sandbox folder. GoogleTest
 * builds a new FileUtilTest for each test; its sandbox writes and reads raw bytes, while the
 * helpers under test get full paths from p(). The recording sink collects reported messages, so
 * the copy test can check the report as well as the return value. Steps within a test share files,
 * so later expectations build on what earlier calls left behind.
 */
#include "foundation/FileUtil.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/ReadUTF8.h"
#include "tests/support/Sandbox.h"

using namespace hv;
using L = FileUtil::List;

namespace {
struct FileUtilTest : ::testing::Test {
    test::Sandbox box;
    ScopedRecordingSink rec;
    FileUtil fu;
    // Joined without a separator, so box.temp() has to end in one; p("f.txt") and the sandbox name
    // "tmp/f.txt" must mean the same file.
    std::string p(const std::string& name) { return box.temp() + name; }
};
}  // namespace

TEST_F(FileUtilTest, ReadsLines) {
    struct Case {
        std::string bytes;
        // Blanks around a line are trimmed here but kept in first: " a \r\n" gives "a" in the list
        // and " a " as the first line.
        L lines;
        std::optional<std::string> first;
    } cases[] = {
        {"a\nb", {"a", "b"}, "a"},
        {" a \r\n\r\nb\r", {"a", "", "b"}, " a "},
        {"x\ry\n", {"x", "y"}, "x"},
        {"", {}, std::nullopt},
        {"\n", {""}, ""},
    };
    for (const auto& c : cases) {
        box.write("tmp/f.txt", c.bytes);
        EXPECT_EQ(fu.fileToVector(p("f.txt")), c.lines) << c.bytes;
        EXPECT_EQ(fu.readFromFile(p("f.txt")), c.first) << c.bytes;
    }
    // A missing file reads just like an empty one, so callers cannot tell the two apart by the
    // result.
    EXPECT_EQ(fu.fileToVector(p("none")), L{});
    EXPECT_EQ(fu.readFromFile(p("none")), std::nullopt);
}

TEST_F(FileUtilTest, Writes) {
    EXPECT_TRUE(fu.writeToFile(p("w.txt"), "old", false, false));
    EXPECT_TRUE(fu.writeToFile(p("w.txt"), "new", false, false));
    EXPECT_EQ(box.read("tmp/w.txt"), "new");
    // The Windows-1252 reading of a byte, cut to its low 8 bits: 0x80 (the euro sign) becomes 0xAC.
    EXPECT_TRUE(fu.writeToFile(p("w.txt"), "\x80\x81\x9f\xa0\xe9", false, false));
    // 0x81 has no Windows-1252 character and becomes U+FFFD, cut to 0xFD; 0x9F is U+0178, cut to
    // 0x78.
    EXPECT_EQ(box.read("tmp/w.txt"), "\xac\xfd\x78\xa0\xe9");
    EXPECT_FALSE(fu.writeToFile(box.temp() + "no/such/folder/w.txt", "x", false, false));

    fu.vectorToFile({"x", "y"}, p("v.txt"));
    EXPECT_EQ(box.read("tmp/v.txt"), "\nx\ny");
    // An empty list leaves the earlier content in place.
    fu.vectorToFile({}, p("v.txt"));
    EXPECT_EQ(box.read("tmp/v.txt"), "\nx\ny");

    box.write("tmp/src.txt", "Alpha\r\nbeta\r\nALPHA \r\ngamma");
    // Case and the trailing blank do not count in the comparison, and the last duplicate stays:
    // "Alpha" gives way to "ALPHA ". The result is appended after x and y.
    fu.copyUniqueElements(p("src.txt"), p("v.txt"));
    EXPECT_EQ(box.read("tmp/v.txt"), "\nx\ny\nbeta\nALPHA\ngamma");
}

TEST_F(FileUtilTest, DeletesAndTests) {
    box.write("tmp/d/f", "x");
    EXPECT_TRUE(fu.isFileExists(p("d")));
    EXPECT_FALSE(fu.deleteFile(p("d")));  // not empty
    EXPECT_TRUE(fu.deleteFile(p("d/f")));
    EXPECT_TRUE(fu.deleteFile(p("d")));
    EXPECT_FALSE(fu.isFileExists(p("d")));
    EXPECT_FALSE(fu.deleteFile(p("d")));
}

TEST_F(FileUtilTest, CopyReportsAFileItCannotOpenAndGoesOn) {
    box.write("tmp/empty", "");
    EXPECT_TRUE(Files::copyfile(p("empty"), p("copy")));
    EXPECT_EQ(box.read("tmp/copy"), "");
    std::string big(5000, 'q');
    // A zero byte inside the data would cut short a copy that treated it as a C string.
    big[4321] = '\0';
    box.write("tmp/big", big);
    EXPECT_TRUE(Files::copyfile(p("big"), p("copy")));
    EXPECT_EQ(box.read("tmp/copy"), big);
    EXPECT_TRUE(rec->criticals().empty());

    // A missing source: reported with its name, the destination untouched, the program runs on.
    EXPECT_FALSE(Files::copyfile(p("missing"), p("copy")));
    // Fatal on purpose: going on would read index 0 of an empty list.
    ASSERT_EQ(rec->criticals().size(), 1u);
    EXPECT_NE(rec->criticals()[0].find("missing"), std::string::npos);
    EXPECT_TRUE(rec->criticals()[0].ends_with(" in the specified directory."));
    EXPECT_EQ(box.read("tmp/copy"), big);
    // A destination folder that does not exist.
    EXPECT_FALSE(Files::copyfile(p("big"), p("nofolder/copy")));
    ASSERT_EQ(rec->criticals().size(), 2u);
    EXPECT_NE(rec->criticals()[1].find("nofolder"), std::string::npos);
    EXPECT_TRUE(rec->criticals()[1].ends_with(" in the specified directory."));
}

TEST_F(FileUtilTest, ReadUtf8PrintsWindows1252AsText) {
    box.write("tmp/w.txt", "caf\xe9 \x80");
    std::ostringstream out;
    ReadUTF8().readFromFile(p("w.txt"), out);
    EXPECT_EQ(out.str(), "caf\xc3\xa9 \xe2\x82\xac");
    std::ostringstream none;
    ReadUTF8().readFromFile(p("none"), none);
    EXPECT_EQ(none.str(), "");
}
