// Glyph offset tables of the regional report scripts (members of KxResources).
#include <string>

#include "foundation/Errors.h"
#include "foundation/KxResources.h"

namespace hv {

namespace {

// One letter per character code 0 to 255; the offset is the letter minus 'N' (N 0, M -1, O +1).
constexpr const char kKannadaX[] =
    "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"
    "NNNNNNNNNNNNNNNNNNNNNGNNGNNGNGNNINNGNNNGNGNGNNNGNNGNNGNNGNNNGNNN"
    "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNENNGNNGNNGNNJNNGNNNNGNNNGNNGLNN"
    "NNNGNNNGNNINNGNNGNNINNGNNGKKNNNNNNIGGGJIGGGGGNGGGGNNNNNNNNNNNNNN";
constexpr const char kTeluguX[] =
    "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNLNLN"
    "NNNNNNNNNNNNNNNNMNLKKKMNNNNGNLLLKNNNLNLNNNMKNNLIJNNNNNMMNKNNNNLN"
    "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNLLNNNNMMNNKNNNLLLNMNNNNNNLNNNNN"
    "NMNNNNNNNNNNNNNNNNNNNNNNNLLNLLLNNNNNNLLLNGLLLLLLNLELLNNNNNNNLLNN";
constexpr const char kHindiX[] =
    "NNLLNNLNNNNNNNNNNNNNLNLNNLNNNNLLLLLKLLLLLLLLLLLLLLLLLLLLLLLLLLLL"
    "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL"
    "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLJLLLLLLLLLLLLLLLLLLL"
    "LLJIHIJJJLLLLLLLLLKKKKIIHHJIIJIIHHHHIIIIIIIIIHGGLLLLLLLLLLLLLLLL";
constexpr const char kBengaliX[] =
    "OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOMMMMMKMLMMMMMMMMMMMMMMMMMMMMMMLLMM"
    "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"
    "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMLDMMMMMMMMMMMMMMMMMMMGM"
    "LMGMMMMIMJHMMMMMFLLMMMMMMMMHMHMMMMMMMMMMMMMMMMMMRMMMMMMMMMMMMMMM";
constexpr const char kKannadaY[] =
    "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNSNNNNNNNNNNNNNNNNNNNNNNNNNNN"
    "NNNNNNNNNNNNNNNNNNNNNSNNSQNSNSNNSQQSNNNSQSNSNNNSNNSNNSQQSNNNSNNN"
    "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNSQNUNNSQQSNNSNNSQQNNSNNNSQQSSNN"
    "SNNSNNNSNNUNNSNNSNNSNNSNNSNNNNNNNNQSSSNSNNSSSSSSSSNNNNNNNNNNNNNN";

int offsetAt(const char* table, int code) {
    if (code < 0 || code > 255) throw IndexError("Index " + std::to_string(code) + " out of bounds for length 256");
    return table[code] - 'N';
}

}  // namespace

int KxResources::GetCharOffsetX(int code, const std::string& language) {
    if (language == "KAN") return offsetAt(kKannadaX, code);
    if (language == "HIN") return offsetAt(kHindiX, code);
    if (language == "BEN") return offsetAt(kBengaliX, code);
    return offsetAt(kTeluguX, code);  // Telugu and every other language
}

int KxResources::GetCharOffsetY(int code, const std::string& language) {
    if (language == "KAN") return offsetAt(kKannadaY, code);
    if (language == "TEL" || language == "HIN" || language == "BEN") {
        offsetAt(kTeluguX, code);  // the same range check
        return 0;
    }
    // Other languages have no table: every code is out of range.
    throw IndexError("Index " + std::to_string(code) + " out of bounds for length 0");
}

}  // namespace hv
