/*
 * Reckons two solar calendars and one lunisolar calendar over the same span of years, all on the
 * one sky passed in.
 */
#include "tools/calgen/RegionalCalendars.h"

namespace hv::calgen {

std::vector<CalendarFile> regionalCalendarFiles(Sky& sky) {
    return {
        {"KxmalMethod1Calendar.dat", solarYears(sky, kMalayalam, kFirstYear, kLastYear)},
        {"KxtamMethod1Calendar.dat", solarYears(sky, kTamil, kFirstYear, kLastYear)},
        {"KxtelMethod1Calendar.dat", lunisolarYears(sky, kTelugu, kFirstYear, kLastYear)},
    };
}

}  // namespace hv::calgen
