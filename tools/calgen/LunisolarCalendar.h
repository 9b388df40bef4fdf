#pragma once
// A lunisolar (amanta) regional calendar: a month runs from new moon to new moon and begins on the
// first civil day whose sunrise follows the new moon. A month is named after the sign the Sun
// enters during it (the Sun entering Mesha names Chaitra, month 1); a month in which the Sun
// enters no sign is adhika and takes the name of the month after it; where the Sun enters two
// signs, the second name is dropped (a kshaya month). The year begins with the first month named
// Chaitra, an adhika Chaitra where there is one.
#include <vector>

#include "tools/calgen/Sky.h"
#include "tools/calgen/YearLine.h"

namespace hv::calgen {

struct LunisolarCalendar {
    Place place;        // the reference place whose sunrise counts
    int eraOffset = 0;  // regional year = Gregorian year of the year's first day + eraOffset
};

struct LunarMonth {
    int number = 0;       // 1 Chaitra .. 12 Phalguna
    bool adhika = false;  // no ingress during the month
    int firstDay = 0;     // Julian day number (IST) of its first day
    int days = 0;
};

// The civil day (Julian day number, IST) on which the month of a new moon begins.
int lunarMonthStart(Sky& sky, double newMoon, const Place& place);

// The months that begin from the first new moon after the start of fromJdn on, to the last one
// that begins before toJdn.
std::vector<LunarMonth> lunarMonths(Sky& sky, const Place& place, int fromJdn, int toJdn);

// The years whose first day falls in firstYear..lastYear (Gregorian), in order. A year without
// an adhika month is one short-form line. The calendar reader counts months by their position in
// a line, so a year with an adhika month cannot be one line: it is cut after each adhika month,
// and each part is a long-form line of 13 months in which the months outside the part are 0 days
// long, the adhika month stands in the slot of its name (and again in slot 13, the reader's
// extra month), and the repeated month is the adhika month of the part or of the part before.
std::vector<YearLine> lunisolarYears(Sky& sky, const LunisolarCalendar& calendar, int firstYear, int lastYear);

}  // namespace hv::calgen
