#pragma once
// Where the report content takes "now" from: the sections that compare with the current moment
// or year (dasa remedies and predictions, transits, favourable marriage periods) ask this clock,
// so tests can run them on fixed dates.
#include <functional>

#include "foundation/Calendar.h"

namespace hv {

using ReportClock = std::function<Calendar()>;

// The computer's current moment in the default zone.
inline ReportClock systemClock() {
    return [] { return Calendar(); };
}

// Always the given moment.
inline ReportClock fixedClock(const Calendar& moment) {
    return [moment] { return moment; };
}

}  // namespace hv
