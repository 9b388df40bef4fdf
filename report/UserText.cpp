/*
 * Copies the value byte by byte, writing markup and marker characters as references and control
 * characters as blanks.
 */
#include "report/UserText.h"

namespace hv {

std::string userText(std::string_view value) {
    std::string out;
    out.reserve(value.size() + value.size() / 4);
    for (const char ch : value) {
        // Where char is signed, bytes from 128 up would be negative and turn blank under the
        // "below 32" test; unsigned, they pass through and UTF-8 letters stay whole.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '#': out += "&#35;"; break;
            case ':': out += "&#58;"; break;
            case '[': out += "&#91;"; break;
            case ']': out += "&#93;"; break;
            case '{': out += "&#123;"; break;
            case '}': out += "&#125;"; break;
            default: out += c < 32 || c == 127 ? ' ' : ch;
        }
    }
    return out;
}

}  // namespace hv
