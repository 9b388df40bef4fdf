#pragma once
// The form encoding of query values (application/x-www-form-urlencoded over the UTF-8 bytes):
// ASCII letters, digits and ". - * _" stay, a blank becomes "+", every other byte "%XX" with
// upper-case hex. Header-only, so that programs that link nothing of the foundation use it too.
#include <string>
#include <string_view>

namespace hv {

inline std::string formEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
            c == '*' || c == '_') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace hv
