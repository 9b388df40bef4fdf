#pragma once
// The three one-byte masks of the text scramble and the two XOR rules built on them. The masks are
// fixed: every scrambled file shipped or written by the program can only be read back with them.
// The main and calendar masks have the high bit set, so that a scrambled ASCII character never
// falls to 32 or below (trimming a scrambled line keeps it) and never becomes tab, LF or CR.
#include <string>
#include <string_view>

namespace hv::scramble {

inline constexpr unsigned char kMainMask = 0xB7;
inline constexpr unsigned char kCalendarMask = 0x8E;
inline constexpr unsigned char kThirdMask = 0x5D;

// Each byte XOR mask, except tab, LF, CR and the three bytes that the mask turns into them, which
// pass unchanged. Its own inverse over all 256 byte values; the result has the same length.
std::string xorKeepingLineEnds(std::string_view text, unsigned char mask);
// The same rule applied to text itself.
void xorKeepingLineEndsInPlace(std::string& text, unsigned char mask);

// Tab, LF and CR pass; every other byte becomes byte XOR mask and is kept only when that lies in
// 32..126 or 160..255. Lossy and not its own inverse.
std::string xorFiltered(std::string_view text, unsigned char mask);

}  // namespace hv::scramble
