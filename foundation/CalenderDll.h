#pragma once
// The binding of the native calendar library: libTithora.so of the program folder, loaded on first
// use, whose exported showCal(mode, language) shows the regional calendar and returns when the user
// has closed it.
#include <string>

namespace hv {

class CalenderDll {
public:
    virtual ~CalenderDll() = default;
    virtual void showCal(const std::string& mode, const std::string& language) = 0;

    // The bound library; the first call loads it. Raises HvError with the loader's message when the
    // library is missing or has no showCal; a later call tries again.
    static CalenderDll& INSTANCE();
    // kxRootPath + "libTithora.so".
    static std::string libraryPath();
};

}  // namespace hv
