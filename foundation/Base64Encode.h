#pragma once
// Base64 (RFC 4648 alphabet, "=" padding) between bytes and text. Byte strings and character
// arrays are both std::string; texts are taken as their bytes.
#include <string>
#include <string_view>

namespace hv {

class Base64Encode {
public:
    // CR LF, the line end of encodeLines without a separator of its own.
    static const std::string systemLineSeparator;

    // ((length + 2) / 3) * 4 characters, "=" after the (length * 4 + 2) / 3 data characters; no
    // line breaks. A range outside the bytes raises IndexError.
    static std::string encode(std::string_view bytes);
    static std::string encode(std::string_view bytes, int length);
    static std::string encode(std::string_view bytes, int offset, int length);

    // Blocks of lineLength * 3 / 4 bytes, each encoded by itself and followed by the separator;
    // a block size of 0 or less raises InvalidArgumentError. The short form: 76-character lines
    // ended by systemLineSeparator.
    static std::string encodeLines(std::string_view bytes);
    static std::string encodeLines(std::string_view bytes, int offset, int length, int lineLength,
                                   std::string_view lineSeparator);
    static std::string encodeString(std::string_view text);

    // The bytes of Base64 text. A length that is not a multiple of 4 raises InvalidArgumentError
    // "Length of Base64 encoded input string is not a multiple of 4.", a character outside the
    // alphabet (an inner "=" too) "Illegal character in Base64 encoded data.".
    static std::string decode(std::string_view text);
    static std::string decode(std::string_view chars, int offset, int length);
    // decode after removing every blank, tab, CR and LF.
    static std::string decodeLines(std::string_view text);
    static std::string decodeString(std::string_view text);

private:
    Base64Encode() = default;
};

}  // namespace hv
