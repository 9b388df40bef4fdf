#pragma once
// How the about box opens its link: the browsers "firefox", "opera", "konqueror", "epiphany",
// "mozilla", "netscape" looked up in PATH in this order, then the desktop's opener xdg-open; the
// first found is started with the address as its one argument. Both steps are replaceable.
#include <functional>
#include <string>
#include <vector>

namespace hv {

struct BrowserStarter {
    // The program's path, or "" when it is not in PATH.
    std::function<std::string(const std::string& name)> find;
    // Starts the program without waiting; "" on success, else the failure's text.
    std::function<std::string(const std::string& program, const std::vector<std::string>& args)> start;
    static BrowserStarter system();
};

// "" when a browser was started, else the failure ("Could not find web browser" when none exists).
std::string openAboutLink(const std::string& address, const BrowserStarter& starter = BrowserStarter::system());

}  // namespace hv
