#pragma once
// The range check of the user-defined ayanamsa (astro/chart: a base year of -9999 to 9999 and a
// yearly precision of -1000 to 1000 arc-seconds) for the texts of a table row or the preferences
// labels.
#include <string>

#include "astro/chart/TkxGetNirayanaParam.h"

namespace hv::settings {

using hv::userAyanamsaRangeError;

// "" when both texts are decimal integers in the range, else the range's message (a text that is
// not a decimal integer is outside it too).
std::string userAyanamsaRangeError(const std::string& baseYear, const std::string& precision);

}  // namespace hv::settings
