#include "app/settings/UserAyanamsaRange.h"

#include <cmath>

#include "foundation/JavaText.h"

namespace hv::settings {

std::string userAyanamsaRangeError(int baseYear, double precision) {
    if (baseYear >= kUserAyanamsaFirstBaseYear && baseYear <= kUserAyanamsaLastBaseYear &&
        std::fabs(precision) <= kUserAyanamsaMaxPrecision)  // false for NaN
        return "";
    return "The user-defined ayanamsa needs a base year of " + std::to_string(kUserAyanamsaFirstBaseYear) + " to " +
           std::to_string(kUserAyanamsaLastBaseYear) + " and a yearly precision of -1000 to 1000 arc-seconds";
}

std::string userAyanamsaRangeError(const std::string& baseYear, const std::string& precision) {
    try {
        return userAyanamsaRangeError(parseInt(trim(baseYear)), parseInt(trim(precision)));
    } catch (const std::exception&) {
        return userAyanamsaRangeError(kUserAyanamsaLastBaseYear + 1, 0);
    }
}

}  // namespace hv::settings
