#include "promoview/NavigationPolicy.h"

#include "promoview/WebAddress.h"

namespace hv::promoview {

NavigationOutcome NavigationPolicy::decide(const std::string& target, NavigationKind kind) const {
    if (kind == NavigationKind::Frame) return {true, false};
    if (kind == NavigationKind::MainFrame && !loaded_) return {true, false};
    // A new window never opens in the pop-up; before the page has loaded it is dropped.
    return {false, loaded_ && isWebAddress(target)};
}

}  // namespace hv::promoview
