#pragma once
// The utility object of the system: created where it is needed, never shared between threads.
// Its members are grouped by theme in the base classes below (text files and the scramble, list
// and text helpers, date and time texts, per-user state files, report resources and row
// resolution, the regional calendar data, web pages). Members that keep no state are static, so
// the themes can call each other as KxTextFiles::readFileIntoList(...).
#include "foundation/KxCalendarData.h"
#include "foundation/KxDateText.h"
#include "foundation/KxListText.h"
#include "foundation/KxResources.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "foundation/KxWeb.h"

namespace hv {

class KXUtils : public KxTextFiles,
                public KxListText,
                public KxDateText,
                public KxStateFiles,
                public KxResources,
                public KxCalendarData,
                public KxWeb {
public:
    KXUtils() = default;

    // The date difference of KxDateText, also kept in the field Date.
    YMD daysBetweenYMD(const Calendar& a, const Calendar& b) {
        Date = KxDateText::daysBetweenYMD(a, b);
        return Date;
    }
    YMD daysBetween(const Calendar& a, const Calendar& b) { return daysBetweenYMD(a, b); }
};

}  // namespace hv
