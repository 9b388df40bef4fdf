#pragma once
// Opens a web address in a browser: the given browser program when one is named and exists,
// else the desktop's opener xdg-open. The address is handed over as one argument, so no character
// in it ("&", ";", quotes, blanks) can change what is started.
#include <string>

#include "platform/system/ProcessLauncher.h"

namespace hv::platform {

// Starts `browser` (when not empty and something exists at that path) or xdg-open with `address`
// as its only argument, without waiting.
ProcessResult openUrl(const std::string& browser, const std::string& address);

}  // namespace hv::platform
