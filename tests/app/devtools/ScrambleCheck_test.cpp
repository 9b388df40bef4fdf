// The scramble test window's core: the round trip through the foundation's scrambles and the two
// files it writes.
#include "app/devtools/ScrambleCheck.h"

#include <gtest/gtest.h>

#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "tests/support/Sandbox.h"

using hv::KXUtils;
using hv::devtools::ScrambleCheck;

namespace {

// The leading text puts known characters at fixed offsets: "Line one" fills 0 to 7, the tab is 8,
// "Tab" is 9 to 11, CR LF are 12 and 13. The counter is an int because a char could not reach 256
// and the loop would not end.
std::string everyByte() {
    std::string all = "Line one\tTab\r\nLine two\n";
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    return all;
}

}  // namespace

TEST(ScrambleCheck, MainScrambleRoundTripAndItsFiles) {
    hv::test::Sandbox box;
    hv::ScopedRecordingSink sink;
    const ScrambleCheck check(box.root());
    const std::string plain = everyByte();
    std::string shown;
    // The callback's copy and the returned one are compared below, so both ways of getting the
    // result must agree.
    const std::string scrambled = check.scramble(plain, [&](const std::string& s) { shown = s; });
    EXPECT_EQ(shown, scrambled);
    EXPECT_EQ(scrambled.size(), plain.size());
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(box.read("scramble.txt"), scrambled);
    // Tab, LF and CR pass unchanged.
    EXPECT_EQ(scrambled.substr(8, 1), "\t");
    EXPECT_EQ(scrambled.substr(12, 2), "\r\n");

    EXPECT_EQ(check.unscramble(scrambled, false), plain);
    EXPECT_EQ(box.read("unscramble.txt"), plain);
    // The sink records messages, so an empty one means neither write reported a problem.
    EXPECT_TRUE(sink->entries().empty());
}

TEST(ScrambleCheck, CalendarUnscrambleShowsItsOwnResultButFilesTheMainOne) {
    hv::test::Sandbox box;
    const ScrambleCheck check(box.root());
    const std::string plain = "Tithi 12, Star 5\r\n";
    const std::string scrambled = check.scramble(plain);
    const std::string shown = check.unscramble(scrambled, true);
    // The flag changes the returned text alone; the file still holds what the main unscramble
    // gives.
    EXPECT_EQ(shown, KXUtils::CalScrambler(scrambled));
    EXPECT_NE(shown, plain);
    EXPECT_EQ(box.read("unscramble.txt"), plain);
}

TEST(ScrambleCheck, EachRunReplacesItsFile) {
    hv::test::Sandbox box;
    const ScrambleCheck check(box.root());
    // The longer text comes first so that leftover bytes would show up if the second write did not
    // cut the file to nothing.
    check.scramble("a much longer first text");
    EXPECT_EQ(check.scramble(""), "");
    EXPECT_TRUE(box.exists("scramble.txt"));
    EXPECT_EQ(box.read("scramble.txt"), "");
}

TEST(ScrambleCheck, AFailedWriteIsReportedAfterTheResultIsShown) {
    hv::test::Sandbox box;
    hv::ScopedRecordingSink sink;
    // The folder is never created, so the file cannot be opened for writing.
    const ScrambleCheck check(box.root() + "/no such folder");
    std::string shown;
    EXPECT_EQ(check.scramble("abc", [&](const std::string& s) { shown = s; }), KXUtils::Scramble("abc"));
    EXPECT_EQ(shown, KXUtils::Scramble("abc"));
    // ASSERT, because the next line reads entry 0.
    ASSERT_EQ(sink->criticals().size(), 1u);
    EXPECT_NE(sink->criticals()[0].find("scramble.txt"), std::string::npos);
    EXPECT_FALSE(box.exists("no such folder/scramble.txt"));
}
