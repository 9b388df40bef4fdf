#include "foundation/Soundex.h"

#include "foundation/Errors.h"
#include "foundation/JavaText.h"

namespace hv {

namespace {
char classDigit(char c) {
    switch (c) {
        case 'B': case 'F': case 'P': case 'V': return '1';
        case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z': return '2';
        case 'D': case 'T': return '3';
        case 'L': return '4';
        case 'M': case 'N': return '5';
        case 'R': return '6';
        default: return '0';
    }
}
}  // namespace

std::string Soundex::soundex(std::string_view text) {
    const std::string s = toUpperAscii(text);
    if (s.empty()) throw IndexError("Index 0 out of bounds for length 0");
    std::string code(1, s[0]);
    for (size_t i = 1; i < s.size(); ++i) {
        const char d = classDigit(s[i]);
        if (d != '0' && d != classDigit(s[i - 1])) code += d;
    }
    code += "0000";
    return code.substr(0, 4);
}

void Soundex::main(std::ostream& out) {
    for (const char* form : {"matanchery", "mattancheri"}) out << soundex(form) << ": " << form << '\n';
}

}  // namespace hv
