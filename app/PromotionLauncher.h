#pragma once
// Starts the advertisement pop-up promoview from the program folder, without waiting, with its
// four arguments: "HoravelLite" + the interface language, the software-open count, the
// installation identifier (possibly empty) and "True" (show now) or "False" (start-up).
#include <string>
#include <vector>

namespace hv {

class PromotionLauncher {
public:
    static std::vector<std::string> arguments(const std::string& language, int openCount,
                                              const std::string& installationId, bool showNow);
    // The interface language from line 0 of Settings.dat, "ENG" when the file is missing or the
    // line names none of the nine languages.
    static std::string interfaceLanguage();
    // Starts the pop-up; every failure (no program, no identifier) is dropped.
    static void start(int openCount, bool showNow);
    // The program started: the program folder's promoview.
    static std::string program();
};

}  // namespace hv
