/*
 * Runs formEncode over a table of inputs and exact outputs; a blank becomes "+", and other bytes
 * outside the kept set become "%" and two upper-case hex digits.
 */
#include "foundation/FormEncoding.h"

#include <gtest/gtest.h>

TEST(FormEncoding, KeepsTheSafeCharactersAndEncodesEveryOtherByte) {
    struct Case {
        std::string in, out;
    };
    // The explicit length 5 keeps the zero byte, at which a plain literal would end.
    const Case cases[] = {
        {"", ""},
        {"HoravelLiteENG", "HoravelLiteENG"},
        {"AZaz09.-*_", "AZaz09.-*_"},
        {"a b", "a+b"},
        {"+&=?#%/~", "%2B%26%3D%3F%23%25%2F%7E"},
        {"\"'<>\\", "%22%27%3C%3E%5C"},
        {std::string("nul\0x", 5), "nul%00x"},
        {"\r\n\t", "%0D%0A%09"},
        {"caf\xC3\xA9", "caf%C3%A9"},              // UTF-8 bytes, upper-case hex
        {"\xE0\xB4\x95", "%E0%B4%95"},              // a Malayalam letter
        {"\xFF", "%FF"},
    };
    for (const Case& c : cases) EXPECT_EQ(hv::formEncode(c.in), c.out) << c.in;
}
