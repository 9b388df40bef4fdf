#pragma once
// A window of a day: its start and end.
#include "foundation/Calendar.h"

namespace hv {

class TAstroPeriod {
public:
    const Calendar& getEndingTime() const { return endingTime; }
    const Calendar& getStartingTime() const { return startingTime; }
    void setEndingTime(const Calendar& t) { endingTime = t; }
    void setStartingTime(const Calendar& t) { startingTime = t; }

private:
    Calendar startingTime;
    Calendar endingTime;
};

}  // namespace hv
