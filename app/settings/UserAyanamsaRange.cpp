/*
 * Parses two texts and leaves the verdict and its wording to the numeric range check.
 */
#include "app/settings/UserAyanamsaRange.h"

#include "foundation/JavaText.h"

namespace hv::settings {

std::string userAyanamsaRangeError(const std::string& baseYear, const std::string& precision) {
    try {
        return hv::userAyanamsaRangeError(parseInt(trim(baseYear)), parseInt(trim(precision)));
    } catch (const std::exception&) {
        // One past the last base year draws the range message.
        return hv::userAyanamsaRangeError(kUserAyanamsaLastBaseYear + 1, 0);
    }
}

}  // namespace hv::settings
