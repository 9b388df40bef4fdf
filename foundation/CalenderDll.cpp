/*
 * Binds one C function of a shared library at run time: INSTANCE loads and looks it up under a
 * lock, then keeps one wrapper that passes its strings on as C text.
 */
#include "foundation/CalenderDll.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>

#include "foundation/Errors.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

using ShowCal = void (*)(const char*, const char*);

class LoadedCalendarLibrary : public CalenderDll {
public:
    explicit LoadedCalendarLibrary(ShowCal f) : showCal_(f) {}
    void showCal(const std::string& mode, const std::string& language) override {
        showCal_(mode.c_str(), language.c_str());
    }

private:
    ShowCal showCal_;
};

}  // namespace

std::string CalenderDll::libraryPath() { return kxConstants::kxRootPath() + "libTithora.so"; }

CalenderDll& CalenderDll::INSTANCE() {
    static std::mutex mutex;
    static std::unique_ptr<CalenderDll> instance;
    std::lock_guard<std::mutex> lock(mutex);
    if (instance) return *instance;
    // Bound once per run and kept: the library is never unloaded.
    const std::string path = libraryPath();
    // RTLD_NOW resolves the library's undefined functions here, so a missing dependency fails as a
    // load error and not in the middle of showCal.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        throw HvError(why ? why : path + ": cannot be loaded");
    }
    auto f = reinterpret_cast<ShowCal>(::dlsym(handle, "showCal"));
    if (!f) {
        const char* why = ::dlerror();
        ::dlclose(handle);
        throw HvError(why ? why : path + ": no showCal");
    }
    // Set only after both steps succeeded, so a throw above leaves it empty and the next call
    // loads again.
    instance = std::make_unique<LoadedCalendarLibrary>(f);
    return *instance;
}

}  // namespace hv
