#include "foundation/Scramble.h"

#include <array>

namespace hv::scramble {

namespace {

bool isLineByte(unsigned char c) { return c == 9 || c == 10 || c == 13; }

using Table = std::array<unsigned char, 256>;

Table keepingLineEndsTable(unsigned char mask) {
    Table t{};
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(i);
        t[i] = isLineByte(c) || isLineByte(static_cast<unsigned char>(c ^ mask)) ? c : static_cast<unsigned char>(c ^ mask);
    }
    return t;
}

// The byte map of a mask, made once for each of the fixed masks.
const Table& tableFor(unsigned char mask, Table& scratch) {
    static const Table main = keepingLineEndsTable(kMainMask);
    static const Table calendar = keepingLineEndsTable(kCalendarMask);
    static const Table third = keepingLineEndsTable(kThirdMask);
    if (mask == kMainMask) return main;
    if (mask == kCalendarMask) return calendar;
    if (mask == kThirdMask) return third;
    scratch = keepingLineEndsTable(mask);
    return scratch;
}

}  // namespace

std::string xorKeepingLineEnds(std::string_view text, unsigned char mask) {
    Table scratch;
    const Table& table = tableFor(mask, scratch);
    std::string out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
    return out;
}

std::string xorFiltered(std::string_view text, unsigned char mask) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (isLineByte(c)) {
            out += ch;
            continue;
        }
        unsigned char v = c ^ mask;
        if ((v >= 32 && v <= 126) || v >= 160) out += static_cast<char>(v);
    }
    return out;
}

}  // namespace hv::scramble
