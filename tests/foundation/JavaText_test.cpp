/*
 * Pins text and number helpers that follow Java's rules where C++ differs. The tests cover
 * trimming, splitting, parsing, number output, narrowing and searching, each by calling free
 * functions that share no state. Failures are part of the contract: bad numbers raise
 * NumberFormatError and bad ranges raise IndexError.
 */
#include "foundation/JavaText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/Errors.h"

using namespace hv;

TEST(JavaText, TrimRemovesControlBytesButKeepsHighBytes) {
    EXPECT_EQ(trim("\t \r\n abc \x01\x1f"), "abc");
    EXPECT_EQ(trim("caf\xe9 "), "caf\xe9");
    // Bytes above 0x7F are negative where char is signed, so a plain "<= ' '" test would strip
    // them.
    EXPECT_EQ(trim("\xa0x\xa0"), "\xa0x\xa0");
    EXPECT_EQ(trim(""), "");
    // Blanks alone are removed here, so trimming stops at the tab.
    EXPECT_EQ(trimBlanks(" \tx\t "), "\tx\t");
}

TEST(JavaText, SplitDropsTrailingEmptiesOnly) {
    using V = std::vector<std::string>;
    EXPECT_EQ(split("a,b,,", ","), (V{"a", "b"}));
    EXPECT_EQ(split(",a", ","), (V{"", "a"}));
    EXPECT_EQ(split(",,,", ","), V{});
    // Empty input gives one empty part, whereas input made of separators alone gives no parts.
    EXPECT_EQ(split("", ","), V{""});
    EXPECT_EQ(split("abc", ","), V{"abc"});
    EXPECT_EQ(split("a****b", "****"), (V{"a", "b"}));
    EXPECT_EQ(split("a.b", "."), (V{"a", "b"}));  // literal, not a pattern
    // A negative limit keeps the trailing empties; a limit of 2 stops after one cut and leaves
    // "b,c" whole.
    EXPECT_EQ(split("a,b,,", ",", -1), (V{"a", "b", "", ""}));
    EXPECT_EQ(split("a,b,c", ",", 2), (V{"a", "b,c"}));
}

TEST(JavaText, StrictIntegerParsing) {
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt("-7"), -7);
    EXPECT_EQ(parseInt("+7"), 7);
    EXPECT_EQ(parseInt("-2147483648"), std::numeric_limits<int>::min());
    // Blanks are refused here, unlike in parseDouble. 2147483648 is one above the largest int.
    for (const char* bad : {"", " 1", "1 ", "1.0", "2147483648", "-", "+", "12a", "0x10"})
        EXPECT_THROW(parseInt(bad), NumberFormatError) << bad;
    EXPECT_EQ(parseLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
    try {
        parseInt("x1");
        // Reached if parseInt returns normally, so a missing exception fails the test.
        FAIL();
    } catch (const NumberFormatError& e) {
        EXPECT_STREQ(e.what(), "For input string: \"x1\"");
    }
}

TEST(JavaText, DecimalParsing) {
    EXPECT_DOUBLE_EQ(parseDouble(" 12.5 "), 12.5);
    EXPECT_DOUBLE_EQ(parseDouble("1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(parseDouble(".5"), 0.5);
    EXPECT_DOUBLE_EQ(parseDouble("5."), 5.0);
    // Java's type suffix "d" is accepted.
    EXPECT_DOUBLE_EQ(parseDouble("-3d"), -3.0);
    EXPECT_TRUE(std::isnan(parseDouble("NaN")));
    EXPECT_TRUE(std::isinf(parseDouble("-Infinity")));
    // Out of range reads as Java does: Infinity, a subnormal, or zero.
    EXPECT_EQ(parseDouble("1e400"), INFINITY);
    EXPECT_EQ(parseDouble("-1e400"), -INFINITY);
    EXPECT_EQ(parseDouble("1e-400"), 0.0);
    EXPECT_EQ(parseDouble("4.9e-324"), std::numeric_limits<double>::denorm_min());
    for (const char* bad : {"", "  ", ".", "e5", "1e", "1,5", "abc", "1.2.3"})
        EXPECT_THROW(parseDouble(bad), NumberFormatError) << bad;
}

TEST(JavaText, DoubleTextIsShortestRoundTripInJavaForm) {
    struct Case { double v; const char* text; };
    // Plain notation runs from 0.001 up to but not including 1.0E7: 9999999.0 stays plain, 1e7 and
    // 0.0001 get an exponent.
    for (const Case& c : std::initializer_list<Case>{
             {3.0, "3.0"}, {365.25, "365.25"}, {0.1, "0.1"}, {1e7, "1.0E7"}, {12345678.9, "1.23456789E7"},
             {0.001, "0.001"}, {0.0001, "1.0E-4"}, {-2.5, "-2.5"}, {0.0, "0.0"}, {-0.0, "-0.0"},
             {100.0, "100.0"}, {9999999.0, "9999999.0"}, {1.0 / 3, "0.3333333333333333"},
             {std::numeric_limits<double>::quiet_NaN(), "NaN"}, {-INFINITY, "-Infinity"}})
        EXPECT_EQ(doubleToString(c.v), c.text);
}

TEST(JavaText, SafeDoubleToInt) {
    // Fractions are cut toward zero, NaN gives 0 and large values stop at the type's limits; a
    // bare C++ cast of 1e300 to int is undefined.
    EXPECT_EQ(toInt(2.9), 2);
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(std::nan("")), 0);
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(toLong(1e300), std::numeric_limits<int64_t>::max());
}

TEST(JavaText, SearchAndReplace) {
    EXPECT_EQ(replaceAll("a{dash}b{dash}", "{dash}", "-"), "a-b-");
    EXPECT_EQ(replaceFirst("a{dash}b{dash}", "{dash}", "-"), "a-b{dash}");
    // An empty search text changes nothing.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(indexOf("abcabc", "c", 3), 5);
    EXPECT_EQ(lastIndexOf("abcabc", "a"), 3);
    // The last argument is the highest start allowed, so the match at 3 is passed over for the one
    // at 0.
    EXPECT_EQ(lastIndexOf("abcabc", "a", 2), 0);
    EXPECT_EQ(toUpperAscii("eng\xe9"), "ENG\xe9");
    EXPECT_THROW(substring("abc", 2, 5), IndexError);
    EXPECT_EQ(substring("abc", 1), "bc");
}
