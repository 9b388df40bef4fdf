#include "app/RefinedSoundex.h"

namespace hv {

std::string refinedSoundex(std::string_view text) {
    static constexpr std::string_view kMapping = "01360240043788015936020505";
    std::string code;
    char last = 0;
    for (const char raw : text) {
        char c = raw;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') continue;
        if (code.empty()) code.push_back(c);
        const char digit = kMapping[static_cast<std::size_t>(c - 'A')];
        if (digit == last) continue;
        code.push_back(digit);
        last = digit;
    }
    return code;
}

}  // namespace hv
