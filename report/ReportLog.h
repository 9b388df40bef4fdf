#pragma once
// The report log replog.db in the per-user folder: one scrambled line "&date=Y-M-D&count=N" (no
// leading zeros, no line end) counting the reports made so far. The online worker sends it with
// its update check.
#include <string>
#include <string_view>

#include "foundation/Calendar.h"

namespace hv {

class ReportLog {
public:
    // kxAppDataPath + "replog.db".
    static std::string path();
    // The count an unscrambled log text holds: the decimal number after "&count=". A text without
    // a readable count (missing file, no "&count=", not a number) holds 0, so a damaged log never
    // stops later reports.
    static long long storedCount(std::string_view text);
    // "&date=" + year + "-" + month 1..12 + "-" + day + "&count=" + count.
    static std::string entry(const Calendar& date, long long count);
    // Counts one more report on `today`; returns the new count. A failed write is reported
    // through Messages::showCriticalErrorMessage.
    static long long update(const Calendar& today);
};

}  // namespace hv
