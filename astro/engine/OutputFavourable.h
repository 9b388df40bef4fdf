#pragma once
// One favourable sub-period: the major-period and sub-period lords, its start and end, and the
// rating (kxFavourableSatisfactory 1 when one lord favours the undertaking, kxFavourableExcellent
// 2 when both do).
#include "foundation/Calendar.h"

namespace hv {

struct OutputFavourable {
    int Dasa = 0;     // lord of the major period, body 1-9
    int Bhukthi = 0;  // lord of the sub-period
    Calendar StartDate;
    Calendar EndDate;
    int Result = 0;

    // Both dates the current moment, result 0.
    OutputFavourable() = default;
    OutputFavourable(int dasa, int bhukthi, const Calendar& start, const Calendar& end, int result)
        : Dasa(dasa), Bhukthi(bhukthi), StartDate(start), EndDate(end), Result(result) {}

    static OutputFavourable getNewInstance(int dasa, int bhukthi, const Calendar& start, const Calendar& end,
                                           int result) {
        return OutputFavourable(dasa, bhukthi, start, end, result);
    }
};

}  // namespace hv
