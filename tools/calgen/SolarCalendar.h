#pragma once
// Solar regional calendars: a month for each sign of the sidereal Sun, the year beginning with
// the month of one sign. The civil day on which a month begins follows the calendar's rule for an
// ingress: it is the day of the ingress when the Sun enters the sign before a set point of that
// day's daylight, else the next day.
#include <vector>

#include "tools/calgen/Sky.h"
#include "tools/calgen/YearLine.h"

namespace hv::calgen {

struct SolarCalendar {
    Place place;            // the reference place whose sunrise and sunset count
    int firstSign = 0;      // 0 Mesha .. 11 Meena: the sign whose month is month 1
    int eraOffset = 0;      // regional year = Gregorian year of the year's first day + eraOffset
    double dayFraction = 1; // the ingress day counts up to sunrise + this share of the daylight
};

// The civil day (Julian day number, IST) on which the month of an ingress begins.
int solarMonthStart(Sky& sky, double ingress, const SolarCalendar& calendar);

// One short-form line per year, for the years whose first day falls in firstYear..lastYear
// (Gregorian), in order.
std::vector<YearLine> solarYears(Sky& sky, const SolarCalendar& calendar, int firstYear, int lastYear);

}  // namespace hv::calgen
