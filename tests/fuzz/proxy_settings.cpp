// The saved proxy settings (proxy.ini) and the proxy for an address from the environment's form.
#include "foundation/ProxySettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto& f = fuzz::Folders::get();
    const auto p = fuzz::parts(data, size, 2);
    f.write("user/proxy.ini", p[0]);
    try {
        ProxySettings::readSaved();
        if (p[1].find('\0') == std::string::npos) {
            ::setenv("https_proxy", p[1].c_str(), 1);
            ProxySettings::forAddress("https://" + p[0].substr(0, 64));
            ::unsetenv("https_proxy");
        }
    } catch (const std::exception&) {
    }
    return 0;
}
