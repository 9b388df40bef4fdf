/*
 * Pins helpers that pad, split, join and cut text and numbers. They are called as static functions
 * of KxListText, and the last test reaches two of them through a KXUtils object. Many inputs sit
 * at the edges: empty lists, closing line breaks, high bytes, NaN and infinity. Decimal results
 * are compared exactly, so a cut has to give the same double as the written number.
 */
#include "foundation/KxListText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/Errors.h"
#include "foundation/KXUtils.h"

using namespace hv;
using Strings = std::vector<std::string>;

TEST(KxListText, PaddingString) {
    // The text is trimmed first and then filled to the width, on the left for true and on the
    // right for false. Longer text is not cut.
    EXPECT_EQ(KxListText::paddingString(" 7 ", 2, '0', true), "07");
    EXPECT_EQ(KxListText::paddingString(" 7 ", 2, '0', false), "70");
    EXPECT_EQ(KxListText::paddingString("123", 2, '0', true), "123");
    EXPECT_EQ(KxListText::paddingString("\t ab \r\n", 0, '0', true), "ab");
    EXPECT_EQ(KxListText::paddingString("", 3, '*', false), "***");
    // Bytes above 0x7F are kept and count as characters.
    EXPECT_EQ(KxListText::paddingString("\xE9", 2, ' ', true), " \xE9");
}

TEST(KxListText, PaddingDecimal) {
    EXPECT_EQ(KxListText::paddingDecimal(12.5, 0), "12.50");
    EXPECT_EQ(KxListText::paddingDecimal(3, 9), "3.00");
    // Two decimals are the minimum: longer fractions stay whole, and the second argument makes no
    // difference in these cases.
    EXPECT_EQ(KxListText::paddingDecimal(0.125, 2), "0.125");
    EXPECT_EQ(KxListText::paddingDecimal(-0.0, 2), "0");
    EXPECT_EQ(KxListText::paddingDecimal(1e7, 2), "1.0E7");
    EXPECT_THROW(KxListText::paddingDecimal(std::nan(""), 2), IndexError);
}

TEST(KxListText, ArrayFill) {
    Strings months = KxListText::ArrayFill(1, 12);
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front(), "01");
    EXPECT_EQ(months.back(), "12");
    // Both ends are included, so 0 to 59 gives 60 entries.
    Strings minutes = KxListText::ArrayFill(0, 59);
    ASSERT_EQ(minutes.size(), 60u);
    EXPECT_EQ(minutes[0], "00");
    EXPECT_EQ(minutes[59], "59");
    EXPECT_EQ(KxListText::ArrayFill(-3, -3), Strings{"-3"});
    // The size is last - first + 1: 5 to 4 gives 0 entries and is accepted, 5 to 3 would give -1
    // and throws.
    EXPECT_TRUE(KxListText::ArrayFill(5, 4).empty());
    EXPECT_THROW(KxListText::ArrayFill(5, 3), InvalidArgumentError);
}

TEST(KxListText, ArraysSearchAndJoin) {
    EXPECT_EQ(KxListText::ArrayMerge(Strings{"a", "b", "c"}, Strings{"d"}), (Strings{"a", "b", "c", "d"}));
    Strings langs{"ENG", "MAL", "TAM"};
    // True asks for an exact match; false ignores case.
    EXPECT_EQ(KxListText::ElementInArray(langs, "tam", true), -1);
    EXPECT_EQ(KxListText::ElementInArray(langs, "tam", false), 2);
    EXPECT_EQ(KxListText::ElementInArray(langs, "ENG", true), 0);
    EXPECT_EQ(KxListText::ElementInArray({}, "ENG", false), -1);
    // With duplicates the first position counts.
    EXPECT_EQ(KxListText::ElementInArray({"x", "a", "a"}, "A", false), 1);
    EXPECT_EQ(KxListText::arrayImplode({"a", "b", "c"}, ","), "a,b,c");
    EXPECT_EQ(KxListText::arrayImplode({"a"}, ","), "a");
    EXPECT_EQ(KxListText::arrayImplode({}, ","), "");
    // Empty entries still count, so two of them leave one separator.
    EXPECT_EQ(KxListText::arrayImplode({"", ""}, ", "), ", ");
}

TEST(KxListText, ListsAndLines) {
    EXPECT_EQ(KxListText::ListToString({" x ", "y"}), "x\r\ny");
    // An empty list does not give an empty text, so the two functions are not inverses for it.
    EXPECT_EQ(KxListText::ListToString({}), "[]");
    EXPECT_EQ(KxListText::StringToList("a\r\nb\rc\n"), (Strings{"a", "b", "c"}));
    // A line break ends a line and does not open another: the first closes "a", the second closes
    // an empty line.
    EXPECT_EQ(KxListText::StringToList("a\n\n"), (Strings{"a", ""}));
    EXPECT_EQ(KxListText::StringToList("a\r\n\r\nb"), (Strings{"a", "", "b"}));
    EXPECT_TRUE(KxListText::StringToList("").empty());
    EXPECT_EQ(KxListText::StringToList("\xE9t\xE9"), Strings{"\xE9t\xE9"});
}

TEST(KxListText, UpperCaseWordsAndBlanks) {
    // Outer blanks go, but the double blank between the words stays.
    EXPECT_EQ(KxListText::UpperCaseWords("  new  DELHI "), "New  Delhi");
    EXPECT_EQ(KxListText::UpperCaseWords("x"), "X");
    // Tabs and line breaks separate words too and come out as blanks.
    EXPECT_EQ(KxListText::UpperCaseWords("sAN\tjosE\ncity"), "San Jose City");
    EXPECT_EQ(KxListText::UpperCaseWords(""), "");
    EXPECT_TRUE(KxListText::isBlank(""));
    EXPECT_TRUE(KxListText::isBlank(" \t\r\n"));
    EXPECT_FALSE(KxListText::isBlank(" a "));
}

// Cuts after n decimals without rounding. Short decimal texts keep their value instead of
// failing, and neither the sign nor an exponent is lost.
TEST(KxListText, ExtractDecimalUpTo) {
    // 7.99999 cut to 2 places is 7.99, where rounding would give 8. 1.23456e-5 is 0.0000123456
    // written out, so 7 places leave 0.0000123; counting digits in the exponent form would go
    // wrong.
    struct Case {
        double value;
        int n;
        double expected;
    } cases[] = {
        {123.456789, 4, 123.4567},
        {7.99999, 2, 7.99},
        {12.5, 4, 12.5},
        {0.0, 4, 0.0},
        {359.99999, 4, 359.9999},
        {3.0, 0, 3.0},
        {-0.56789, 2, -0.56},
        {-12.34567, 3, -12.345},
        {1.23456e-5, 7, 0.0000123},
        {5e-4, 4, 0.0005},
        {5e-4, 3, 0.0},
        {12345678.9876, 2, 12345678.98},
        {1e7, 4, 1e7},
    };
    for (const auto& c : cases) EXPECT_EQ(KxListText::ExtractDecimalUpTo(c.value, c.n), c.expected) << c.value << "," << c.n;
    // NaN and infinity have no decimal places to cut.
    EXPECT_THROW(KxListText::ExtractDecimalUpTo(std::nan(""), 4), IndexError);
    EXPECT_THROW(KxListText::ExtractDecimalUpTo(INFINITY, 4), IndexError);
    EXPECT_EQ(KxListText::ExtractDecimal(1.23456, 2), 1.23456);
}

TEST(KxListText, Round) {
    EXPECT_EQ(KxListText::round(2.5), 3);
    // Halves go up, toward positive infinity, so -2.5 gives -2.
    EXPECT_EQ(KxListText::round(-2.5), -2);
    EXPECT_EQ(KxListText::round(-0.5), 0);
    // The value is just below 0.5, but adding 0.5 in double arithmetic rounds to exactly 1, which
    // the floor then keeps.
    EXPECT_EQ(KxListText::round(std::nextafter(0.5, 0.0)), 1);
    EXPECT_EQ(KxListText::round(std::nan("")), 0);
    // Out of range values stop at the limit of the 64-bit type.
    EXPECT_EQ(KxListText::round(-1e300), std::numeric_limits<int64_t>::min());
}

TEST(KxListText, ReachableThroughTheUtilityObject) {
    KXUtils kx;
    EXPECT_EQ(kx.paddingString("5", 2, '0', true), "05");
    EXPECT_EQ(kx.arrayImplode({"a", "b"}, ","), "a,b");
}
