#include "promoview/WebAddress.h"

namespace hv::promoview {

namespace {

bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 32) return false;
    size_t rest;
    if (startsWithIgnoringCase(address, "http://")) rest = 7;
    else if (startsWithIgnoringCase(address, "https://")) rest = 8;
    else return false;
    // A host: something before any path, query or fragment.
    const std::string_view after = address.substr(rest);
    const size_t end = after.find_first_of("/?#");
    return (end == std::string_view::npos ? after.size() : end) > 0;
}

}  // namespace hv::promoview
