#include "foundation/Scramble.h"

namespace hv::scramble {

namespace {
bool isLineByte(unsigned char c) { return c == 9 || c == 10 || c == 13; }
}  // namespace

std::string xorKeepingLineEnds(std::string_view text, unsigned char mask) {
    std::string out(text);
    for (char& ch : out) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (isLineByte(c) || isLineByte(static_cast<unsigned char>(c ^ mask))) continue;
        ch = static_cast<char>(c ^ mask);
    }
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
