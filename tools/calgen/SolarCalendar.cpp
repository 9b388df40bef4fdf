#include "tools/calgen/SolarCalendar.h"

#include "tools/calgen/CivilDay.h"

namespace hv::calgen {

int solarMonthStart(Sky& sky, double ingress, const SolarCalendar& calendar) {
    // An ingress between midnight and sunrise lies before any point of that day's daylight, as it
    // lies after the point of the Hindu day it belongs to: either way the month begins that day.
    const int day = istDay(ingress);
    const double rise = sky.sunrise(day, calendar.place), set = sky.sunset(day, calendar.place);
    return ingress < rise + calendar.dayFraction * (set - rise) ? day : day + 1;
}

std::vector<YearLine> solarYears(Sky& sky, const SolarCalendar& calendar, int firstYear, int lastYear) {
    // Month starts from a little before the first year to past the end of the last.
    std::vector<int> starts, signs;
    double t = jdOfIst(dayNumber(firstYear - 1, 12, 1), 0);
    const double end = jdOfIst(dayNumber(lastYear + 2, 1, 1), 0);
    while (t < end) {
        t = sky.nextIngress(t);
        starts.push_back(solarMonthStart(sky, t, calendar));
        signs.push_back(sky.sunSign(t + 1));
        t += 28;  // the next ingress is at least 29 days on
    }

    std::vector<YearLine> years;
    for (size_t i = 0; i + 12 < starts.size(); ++i) {
        if (signs[i] != calendar.firstSign) continue;
        const int gregorian = civilDate(starts[i]).year;
        if (gregorian < firstYear || gregorian > lastYear) continue;
        YearLine y;
        y.year = gregorian + calendar.eraOffset;
        y.firstDay = starts[i];
        y.lastDay = starts[i + 12] - 1;
        y.months.assign(13, 0);
        for (int k = 1; k <= 12; ++k) y.months[k] = starts[i + k] - starts[i + k - 1];
        y.totalDays = y.lastDay - y.firstDay + 1;
        y.name = cycleYearName(gregorian);
        years.push_back(y);
    }
    return years;
}

}  // namespace hv::calgen
