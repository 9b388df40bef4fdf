#include "foundation/Scramble.h"

#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"

using namespace hv;
using K = KxTextFiles;

namespace {
std::string allBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}
}  // namespace

TEST(Scramble, MasksAreDistinctAndMainAndCalendarHaveTheHighBit) {
    EXPECT_NE(scramble::kMainMask, scramble::kCalendarMask);
    EXPECT_NE(scramble::kMainMask, scramble::kThirdMask);
    EXPECT_NE(scramble::kCalendarMask, scramble::kThirdMask);
    EXPECT_GE(scramble::kMainMask, 128);
    EXPECT_GE(scramble::kCalendarMask, 128);
    EXPECT_GE(scramble::kThirdMask, 1);
}

TEST(Scramble, MainScrambleIsItsOwnInverseOverAllBytes) {
    const std::string all = allBytes();
    const std::string once = K::Scramble(all);
    ASSERT_EQ(once.size(), 256u);
    EXPECT_EQ(K::Scramble(once), all);
    for (int c = 0; c < 256; ++c) {
        unsigned char in = static_cast<unsigned char>(c), out = static_cast<unsigned char>(once[c]);
        bool kept = in == 9 || in == 10 || in == 13 || in == (scramble::kMainMask ^ 9) ||
                    in == (scramble::kMainMask ^ 10) || in == (scramble::kMainMask ^ 13);
        EXPECT_EQ(out, kept ? in : static_cast<unsigned char>(in ^ scramble::kMainMask)) << c;
        // Nothing else may become a line byte, or line structure would change.
        if (!kept) {
            EXPECT_TRUE(out != 9 && out != 10 && out != 13) << c;
        }
    }
    EXPECT_EQ(K::Scramble(""), "");
    // Every alias is the same rule.
    for (auto f : {&K::ScrambleLine, &K::UnScrambleLine, &K::ScrambleText, &K::UnScrambleText, &K::Scrambler})
        EXPECT_EQ(f(all), once);
}

// Every byte at every place of a sixteen-byte block and of the tail after the last block, under
// each fixed mask and one that turns line bytes into each other, follows the byte rule.
TEST(Scramble, EveryByteFollowsTheRuleInBlocksAndInTheTail) {
    const std::string all = allBytes();
    for (unsigned char mask : {scramble::kMainMask, scramble::kCalendarMask, scramble::kThirdMask,
                               static_cast<unsigned char>(9 ^ 13)}) {
        for (size_t shift = 0; shift < 17; ++shift) {
            const std::string text = all.substr(shift) + all.substr(0, shift) + all.substr(0, shift);
            const std::string out = scramble::xorKeepingLineEnds(text, mask);
            ASSERT_EQ(out.size(), text.size());
            std::string inPlace = text;
            scramble::xorKeepingLineEndsInPlace(inPlace, mask);
            ASSERT_EQ(inPlace, out);
            for (size_t i = 0; i < text.size(); ++i) {
                const auto c = static_cast<unsigned char>(text[i]);
                const auto x = static_cast<unsigned char>(c ^ mask);
                const bool kept = c == 9 || c == 10 || c == 13 || x == 9 || x == 10 || x == 13;
                ASSERT_EQ(static_cast<unsigned char>(out[i]), kept ? c : x) << int(mask) << " at " << i;
            }
        }
    }
}

TEST(Scramble, ScrambledAsciiNeverFallsToTrimmedBytes) {
    // A trimmed scrambled line (the software-open count) must keep every character.
    for (int c = 33; c < 127; ++c) {
        std::string s = K::Scramble(std::string(1, static_cast<char>(c)));
        EXPECT_GT(static_cast<unsigned char>(s[0]), 32) << c;
    }
    std::string line = "SW_OPEN,12\r\n";
    EXPECT_EQ(K::Scramble(trim(K::Scramble(line))), "SW_OPEN,12");
}

TEST(Scramble, CalendarScrambleDropsBytesOutsideThePrintableRanges) {
    const unsigned char m = scramble::kCalendarMask;
    auto enc = [m](int v) { return static_cast<char>(v ^ m); };
    std::string in;
    for (int v : {65, 0, 31, 127, 128, 159, 160, 255, 32, 126}) in += enc(v);
    in += "\t\r\n";
    EXPECT_EQ(K::CalScrambler(in), std::string("A\xa0\xff ~\t\r\n"));
    // The images of tab, LF and CR get no exception: they become control bytes and are dropped.
    EXPECT_EQ(K::CalScrambler(std::string(1, static_cast<char>(m ^ 13))), "");
    EXPECT_EQ(K::ExScrambler(std::string(1, static_cast<char>('B' ^ scramble::kThirdMask))), "B");
}

TEST(Scramble, ListFormsWorkInPlaceAndReturnTheSameList) {
    K::Lines list{"abc", "", "x\ty"};
    const K::Lines original = list;
    K::Lines& r1 = K::scrambleList(list);
    EXPECT_EQ(&r1, &list);
    EXPECT_EQ(list[0], K::Scramble("abc"));
    K::Lines& r2 = K::UnscrambleList(list);
    EXPECT_EQ(&r2, &list);
    EXPECT_EQ(list, original);
    K::Lines empty;
    EXPECT_TRUE(K::scrambleUnscrambleList(empty, false).empty());
}

TEST(Scramble, IsScrambledTest) {
    EXPECT_FALSE(K::isScrambled(""));
    EXPECT_FALSE(K::isScrambled("plain text"));
    EXPECT_TRUE(K::isScrambled(std::string(1, static_cast<char>('a' ^ scramble::kCalendarMask))));
}
