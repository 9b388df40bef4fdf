#pragma once
// The range a user-defined ayanamsa must lie in for the chart to use it: a base year of -9999 to
// 9999 and a yearly precision of -1000 to 1000 arc-seconds (the chart refuses anything else).
#include <string>

namespace hv::settings {

constexpr int kUserAyanamsaFirstBaseYear = -9999;
constexpr int kUserAyanamsaLastBaseYear = 9999;
constexpr double kUserAyanamsaMaxPrecision = 1000;

// "" when the base year and precision lie in that range, else the message that says the range.
std::string userAyanamsaRangeError(int baseYear, double precision);

// The same for the two texts of a table row or the preferences labels: a text that is not a decimal
// integer is outside the range too.
std::string userAyanamsaRangeError(const std::string& baseYear, const std::string& precision);

}  // namespace hv::settings
