#pragma once
// A birth record from the command line:
//   --date YYYY-MM-DD --time HH:MM:SS --zone +05:30 (+ east, - west) --tcorr 0..3
//   --lat 10N01 --lon 076E16 --gender M|F --ayanamsa 0..5 [--user-base-year Y --user-rate R]
// --date, --time, --zone, --lat and --lon are required; tcorr 0, gender M and ayanamsa 0 by
// default; type 4 needs the base year and the yearly rate in arc-seconds.
#include <set>
#include <string>
#include <vector>

#include "astro/chart/TkxJCoreInput.h"
#include "bench/BenchOptions.h"

namespace hv::bench {

const std::set<std::string>& birthOptionNames();
// Raises BenchUsageError for a missing or malformed value.
TkxJCoreInput birthInputFrom(const BenchOptions& options);
// The required option `name` as year, month (1 to 12) and day; raises BenchUsageError unless it
// is a real calendar date in the form YYYY-MM-DD.
std::vector<int> dateOption(const BenchOptions& options, const std::string& name);
// The usage text of the birth options.
std::string birthUsage();

}  // namespace hv::bench
