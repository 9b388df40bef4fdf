#pragma once
// One Vimshottari period as the dasa walker hands it out: its start and end, its length in days
// and its lord (body number 1 to 9).
#include "foundation/Calendar.h"

namespace hv {

struct TkxDasa {
    Calendar StartTime;
    double DurationDays = 0.0;
    Calendar EndTime;
    int Lord = 0;
};

}  // namespace hv
