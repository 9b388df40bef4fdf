#pragma once
// The Windows-1252 code page, for the file utilities that read bytes as that page: bytes 0x80 to
// 0x9F are typographic characters there (0x80 the euro sign), the five unassigned ones decode to
// U+FFFD; every other byte is its own code point.
#include <cstdint>
#include <string>
#include <string_view>

namespace hv::cp1252 {

// The code point of one byte.
uint32_t toUnicode(unsigned char byte);
// The bytes read as Windows-1252, as UTF-8 text.
std::string toUtf8(std::string_view bytes);

}  // namespace hv::cp1252
