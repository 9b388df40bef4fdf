#include "foundation/StrUtil.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"

using namespace hv;

TEST(StrUtil, TrimsBlanksOnly) {
    EXPECT_EQ(StrUtil::LTrim("\tx "), "\tx ");
    EXPECT_EQ(StrUtil::LTrim("  x "), "x ");
    EXPECT_EQ(StrUtil::RTrim(" x \n"), " x \n");
    EXPECT_EQ(StrUtil::RTrim(" x  "), " x");
    EXPECT_EQ(StrUtil::Trim("   "), "");
    EXPECT_EQ(StrUtil::Trim(""), "");
    EXPECT_EQ(StrUtil::Trim("  a b  "), "a b");
}

TEST(StrUtil, LeftAndRightCuts) {
    EXPECT_EQ(StrUtil::StrRight("abcd", 4), "abcd");
    EXPECT_EQ(StrUtil::StrRight("abcd", 1), "d");
    EXPECT_EQ(StrUtil::StrLeft("abcd", 0), "");
    EXPECT_EQ(StrUtil::StrLeft("abcd", 3), "abc");
    for (int n : {-1, 5}) {
        EXPECT_THROW(StrUtil::StrLeft("abcd", n), IndexError) << n;
        EXPECT_THROW(StrUtil::StrRight("abcd", n), IndexError) << n;
    }
    // The ashtakavarga's turn of a 12-character pattern.
    const std::string pattern = "101100110011";
    for (int a = 1; a <= 12; ++a) {
        std::string row = StrUtil::StrLeft(StrUtil::StrRight(pattern, a - 1) + pattern, 12);
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(row[k - 1], pattern[((k - a) % 12 + 12) % 12]) << a << "," << k;
    }
}

TEST(StrUtil, ReplaceChangesOnlyTheFirstOccurrence) {
    EXPECT_EQ(StrUtil::replace("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StrUtil::replace("abc", "abc", ""), "");
    EXPECT_THROW(StrUtil::replace("abc", "x", "y"), IndexError);
}
