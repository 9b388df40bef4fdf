#pragma once
// The pop-up's one request: an HTTP GET through libcurl with a fixed user agent, never from a
// cache, through the environment's proxy, with bounded connect and transfer times and size.
#include <cstddef>
#include <string>

namespace hv::promoview {

struct FetchLimits {
    long connectSeconds = 10;
    long totalSeconds = 30;
    size_t maxBytes = 64 * 1024;
};

// The body of a successful reply (2xx after at most five http or https redirects), read as pieces
// cut at their first NUL (cutAtNulPerPiece); the empty text when there is none (no server, an
// HTTP error, a time-out, a body over the limit). Raises std::runtime_error when the HTTP client
// cannot be set up.
std::string httpGetText(const std::string& address, const FetchLimits& limits = {});

}  // namespace hv::promoview
