#pragma once
// Which addresses the pop-up asks, shows and hands to the browser: absolute http and https ones.
#include <string_view>

namespace hv::promoview {

// "http://" or "https://" (any case), then a host, and no byte of 32 or less anywhere.
bool isWebAddress(std::string_view address);

}  // namespace hv::promoview
