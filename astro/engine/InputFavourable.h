#pragma once
// A favourable-period query: the date range and the kind of undertaking (kxFavourable_*: 1
// marriage, 2 career, 3 business, 4 house construction).
#include "foundation/Calendar.h"

namespace hv {

struct InputFavourable {
    Calendar StartDate;
    Calendar EndDate;
    int FavourableType = 0;

    // Both dates the current moment, type 0.
    InputFavourable() = default;
    // Keeps start, end and type; the other three arguments are not used.
    InputFavourable(double, const Calendar& start, const Calendar& end, int type, const Calendar&, double)
        : StartDate(start), EndDate(end), FavourableType(type) {}
};

}  // namespace hv
