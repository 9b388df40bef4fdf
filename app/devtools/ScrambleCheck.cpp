#include "app/devtools/ScrambleCheck.h"

#include "foundation/KXUtils.h"
#include "foundation/Paths.h"

namespace hv::devtools {

ScrambleCheck::ScrambleCheck(std::string folder) : folder_(std::move(folder)) {}

std::string ScrambleCheck::pathOf(const char* name) const {
    return folder_.empty() ? std::string(name) : paths::join(folder_, name);
}

std::string ScrambleCheck::scramble(std::string_view plain, const Show& show) const {
    const std::string scrambled = KXUtils::Scramble(plain);
    if (show) show(scrambled);
    KXUtils::writeFileFromString(scrambled, pathOf(kScrambledFile), false, false);
    return scrambled;
}

std::string ScrambleCheck::unscramble(std::string_view scrambled, bool calendar, const Show& show) const {
    const std::string main = KXUtils::Scramble(scrambled);
    const std::string shown = calendar ? KXUtils::CalScrambler(scrambled) : main;
    if (show) show(shown);
    KXUtils::writeFileFromString(main, pathOf(kUnscrambledFile), false, false);
    return shown;
}

}  // namespace hv::devtools
