#pragma once
// Puts the process into a locale whose decimal mark is a comma (de_DE.UTF-8), as a Qt program does
// when the environment names one, and back to "C" at the end. When the machine has no such locale,
// it is made with localedef into a folder of the test sandbox and found through LOCPATH.
// Test executables that use it link hv_platform_system.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/ProcessLauncher.h"

namespace hv::test {

class ScopedCommaLocale {
public:
    ScopedCommaLocale() {
        if (!select()) {
            const std::string folder = std::string(HV_TEST_SANDBOX) + "/locales";
            std::filesystem::create_directories(folder);
            if (!std::filesystem::exists(folder + "/de_DE.UTF-8"))
                platform::runAndWait(platform::findProgram("localedef"),
                                     {"-i", "de_DE", "-f", "UTF-8", folder + "/de_DE.UTF-8"});
            ::setenv("LOCPATH", folder.c_str(), 1);
            select();
        }
    }
    ~ScopedCommaLocale() { std::setlocale(LC_ALL, "C"); }
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

    // True when numbers of the C library now read and print with a comma.
    bool active() const { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    static bool select() {
        return std::setlocale(LC_ALL, "de_DE.UTF-8") && std::string(std::localeconv()->decimal_point) == ",";
    }
};

}  // namespace hv::test
