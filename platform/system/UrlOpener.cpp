#include "platform/system/UrlOpener.h"

#include <sys/stat.h>

namespace hv::platform {

ProcessResult openUrl(const std::string& browser, const std::string& address) {
    struct stat st {};
    if (!browser.empty() && ::stat(browser.c_str(), &st) == 0) return startDetached(browser, {address});
    return startDetached("xdg-open", {address});
}

}  // namespace hv::platform
