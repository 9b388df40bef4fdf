/*
 * Finds a browser by asking the starter for one candidate name after another, then returns
 * whatever text the start of the first hit gives.
 */
#include "app/AboutLink.h"

#include "platform/system/ProcessLauncher.h"

namespace hv {

BrowserStarter BrowserStarter::system() {
    return {[](const std::string& name) { return platform::findProgram(name); },
            [](const std::string& program, const std::vector<std::string>& args) {
                const platform::ProcessResult r = platform::startDetached(program, args);
                return r.started ? std::string() : r.error;
            }};
}

std::string openAboutLink(const std::string& address, const BrowserStarter& starter) {
    for (const char* name : {"firefox", "opera", "konqueror", "epiphany", "mozilla", "netscape", "xdg-open"}) {
        const std::string program = starter.find(name);
        // A failed start is the final answer too: its error text is returned and the later names
        // are not tried.
        if (!program.empty()) return starter.start(program, {address});
    }
    return "Could not find web browser";
}

}  // namespace hv
