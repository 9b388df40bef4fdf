#include "ukxc/HelperStatus.h"

#include <cstring>

namespace hv::ukxc {

Outcome Outcome::actionFailed(int error, std::string detail) {
    return {StatusActionFailed,
            {"The process returned an error: (" + std::to_string(error) + ") " + std::strerror(error)},
            std::move(detail)};
}

Outcome Outcome::notSupported(std::string detail) {
    return {StatusNotSupported, {"Elevation is not supported on this system. (740)"}, std::move(detail)};
}

Outcome Outcome::promptDismissed() {
    return {StatusPromptDismissed, {"Elevation failed. (1223) The operation was canceled by the user."}, ""};
}

Outcome Outcome::notAuthorized() {
    // 0x800704C7 as a signed 32-bit number.
    return {StatusNotAuthorized, {"Elevation failed. (-2147023673) The authorization was not obtained."}, ""};
}

Outcome Outcome::accessDenied(std::string detail) {
    return {StatusAccessDenied, {"Elevation failed. (5) Access is denied."}, std::move(detail)};
}

Outcome Outcome::abnormal(const std::string& message) {
    // 0x800300FA as a signed 32-bit number.
    return {StatusAbnormal, {"Abnormal program termination (-2147286790)", message}, ""};
}

}  // namespace hv::ukxc
