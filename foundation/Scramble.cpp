#include "foundation/Scramble.h"

#include <cstring>

namespace hv::scramble {

namespace {

bool isLineByte(unsigned char c) { return c == 9 || c == 10 || c == 13; }

unsigned char keepingLineEnds(unsigned char c, unsigned char mask) {
    const auto x = static_cast<unsigned char>(c ^ mask);
    return isLineByte(c) || isLineByte(x) ? c : x;
}

}  // namespace

namespace {

// Writes the scrambled bytes of in[0, n) to out (which may be in itself).
void scrambleBytes(const char* in, char* out, size_t n, unsigned char mask) {
    // Sixteen bytes at a time: a byte keeps its value where it or its masked value is a tab, CR or
    // LF, else it takes the masked value.
    using Bytes = unsigned char __attribute__((vector_size(16)));
    Bytes m;
    for (int k = 0; k < 16; ++k) m[k] = mask;
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        Bytes v;
        std::memcpy(&v, in + i, 16);
        const Bytes x = v ^ m;
        const auto keep = (v == 9) | (v == 10) | (v == 13) | (x == 9) | (x == 10) | (x == 13);
        const Bytes k = __builtin_convertvector(keep, Bytes);  // all ones where true
        const Bytes r = (v & k) | (x & ~k);
        std::memcpy(out + i, &r, 16);
    }
    for (; i < n; ++i) out[i] = static_cast<char>(keepingLineEnds(static_cast<unsigned char>(in[i]), mask));
}

}  // namespace

std::string xorKeepingLineEnds(std::string_view text, unsigned char mask) {
    std::string out(text.size(), '\0');
    scrambleBytes(text.data(), out.data(), text.size(), mask);
    return out;
}

void xorKeepingLineEndsInPlace(std::string& text, unsigned char mask) {
    scrambleBytes(text.data(), text.data(), text.size(), mask);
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
