/*
 * Checks Base64 encoding of strings and ranges, output split into lines, and decoding with its
 * failures. The table of short inputs runs both ways, so each pair also proves the round trip.
 */
#include "foundation/Base64Encode.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"

using namespace hv;
using B = Base64Encode;

TEST(Base64Encode, Encode) {
    // The last case passes its length, 3, because the first byte is zero and would otherwise end
    // the string.
    struct Case {
        std::string bytes, text;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xff\xfe", 3), "AP/+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(B::encode(c.bytes), c.text);
        EXPECT_EQ(B::decode(c.text), c.bytes);
    }
    // With three arguments the second is an offset: 1 and 3 select "foo". With two it is a length,
    // so 2 selects "fo".
    EXPECT_EQ(B::encode("xfoobar", 1, 3), "Zm9v");
    EXPECT_EQ(B::encode("foobar", 2), "Zm8=");
    EXPECT_EQ(B::encodeString("foob"), "Zm9vYg==");
    EXPECT_EQ(B::decodeString("Zm9vYg=="), "foob");
    EXPECT_THROW(B::encode("ab", 1, 2), IndexError);
}

TEST(Base64Encode, EncodeLines) {
    // 57 bytes are 19 groups of three and fill exactly 76 characters; the 58th starts a second
    // line. The last line also ends in a separator.
    const std::string b57(57, 'a'), b58(58, 'a');
    EXPECT_EQ(B::encodeLines(b57), B::encode(b57) + "\r\n");
    EXPECT_EQ(B::encode(b57).size(), 76u);
    EXPECT_EQ(B::encodeLines(b58), B::encode(b57) + "\r\nYQ==\r\n");
    EXPECT_EQ(B::encodeLines(""), "");
    // Line length 10 gives 7-byte blocks, each encoded by itself: 12 characters ending in "==".
    const std::string out = B::encodeLines(std::string(14, 'z'), 0, 14, 10, "|");
    EXPECT_EQ(out, "enp6enp6eg==|enp6enp6eg==|");
    // Two characters leave room for one byte per block, one character for none, hence the refusal
    // below.
    EXPECT_EQ(B::encodeLines("ab", 0, 2, 2, "\n"), "YQ==\nYg==\n");
    EXPECT_THROW(B::encodeLines("ab", 0, 2, 1, "\n"), InvalidArgumentError);
    EXPECT_THROW(B::encodeLines("ab", 0, 2, 0, "\n"), InvalidArgumentError);
}

TEST(Base64Encode, DecodeErrors) {
    const std::string length = "Length of Base64 encoded input string is not a multiple of 4.";
    const std::string illegal = "Illegal character in Base64 encoded data.";
    struct Case {
        std::string text, message;
    } cases[] = {
        {"Zm9vY", length},  {"A===", illegal}, {"Zm=v", illegal},  {"Zm9\xc3", illegal},
        {"Zm9v\r\nYg==", length},  // CR LF makes the length wrong
        {"Zm\r\n", illegal},        // ... or stays a multiple of 4 and is illegal
    };
    for (const auto& c : cases) {
        try {
            B::decode(c.text);
            ADD_FAILURE() << c.text;
        } catch (const InvalidArgumentError& e) {
            EXPECT_EQ(e.what(), c.message) << c.text;
        }
    }
    EXPECT_EQ(B::decode(""), "");
    // Only decodeLines skips blanks, tabs and line breaks.
    EXPECT_EQ(B::decodeLines(" Zm9v\r\n\tYg==\n"), "foob");
    EXPECT_EQ(B::decode("xZm8=x", 1, 4), "fo");
}
