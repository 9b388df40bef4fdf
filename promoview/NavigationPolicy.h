#pragma once
// What the pop-up's browser does with a navigation: the promotion page loads in the pop-up; once
// its first main-frame load has finished, every main-frame navigation and every new window is
// cancelled, and its target goes to the user's browser when it is an http or https address
// (other schemes are dropped). Frames inside the page are never blocked.
#include <string>

namespace hv::promoview {

enum class NavigationKind { MainFrame, Frame, NewWindow };

struct NavigationOutcome {
    bool proceed = false;         // the navigation goes ahead in the pop-up
    bool openExternally = false;  // the target goes to the user's browser
};

class NavigationPolicy {
public:
    void pageLoaded() { loaded_ = true; }
    bool loaded() const { return loaded_; }
    NavigationOutcome decide(const std::string& target, NavigationKind kind) const;

private:
    bool loaded_ = false;
};

}  // namespace hv::promoview
