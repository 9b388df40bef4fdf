#include "ukxc/actions/RegistryAction.h"

#include <cerrno>
#include <cstring>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/WinRegistry.h"

namespace hv::ukxc {

std::optional<int> parseRoot(std::string_view text) {
    try {
        return hv::parseInt(text);
    } catch (const NumberFormatError&) {
        return std::nullopt;
    }
}

ActionResult writeRegistryValue(int root, const std::string& key, const std::string& name,
                                const std::string& value, const std::string& storePath) {
    const int hkey = root == 0 ? WinRegistry::HKEY_LOCAL_MACHINE : WinRegistry::HKEY_CURRENT_USER;
    WinRegistry::setStorePath(storePath);
    try {
        WinRegistry::createKey(hkey, key);
        WinRegistry::writeStringValue(hkey, key, name, value);
        return ActionResult::success();
    } catch (const std::exception& e) {
        // The store refuses with "rc=5" when it cannot be read or written; other refusals are
        // values it cannot hold.
        const std::string message = e.what();
        const int error = message.rfind("rc=5", 0) == 0 ? EACCES : EINVAL;
        return ActionResult::failure(error, "registry " + key + ": " + message + " (" + std::strerror(error) + ")");
    }
}

}  // namespace hv::ukxc
