#pragma once
// The texts of the start-up windows: the splash's five status lines and the start-up frame's text.
#include <array>
#include <string>

namespace hv {

class StartupTexts {
public:
    static constexpr std::array<const char*, 5> kStatus{"Loading Settings....", "Initializing Application....",
                                                        "Loading Libraries...", "Verifying Registry Entries...",
                                                        "Loading Interface..."};
    static constexpr const char* kTitle = "Orvantis Horavel Lite";
    static constexpr const char* kNotice = "\u00A9 Orvantis. All rights reserved.";

    // The program version as the splash and the start-up frame show it ("1.1.1.0" when
    // version.info is missing or its first line is too short to read).
    static std::string version();
    // "\r\nApplication : Horavel Lite\r\nVersion : " + version + "\r\n\r\nHelp & Support : " +
    // address + "\r\nPh : " + telephone numbers.
    static std::string starterText();
};

}  // namespace hv
