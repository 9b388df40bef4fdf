#pragma once
// A factory of calendar values: each call gives a new one for the current instant in the default
// zone.
#include "foundation/Calendar.h"

namespace hv {

class kxCalendar {
public:
    kxCalendar() = default;
    static Calendar getInstance() { return Calendar(); }
};

}  // namespace hv
