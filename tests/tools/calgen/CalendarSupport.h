#pragma once
// Shared by the calendar tests: the generated files as the program reads them, and an independent
// search of new moons and sign ingresses (Newton steps on the library's Sun and Moon, seeded from
// a month start, instead of the generator's scan and bisection).
#include <cmath>
#include <string>
#include <vector>

#include "astro/chart/Ephemeris.h"
#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxGetNirayanaParam.h"
#include "foundation/KXUtils.h"
#include "tools/calgen/CivilDay.h"

namespace hv::test {

inline std::string builtCalendar(const std::string& name) {
    return std::string(HV_BUILT_PROGRAM_DIR) + "/CALENDARS/" + name;
}

// One year line of a calendar file as the reader fills it, with its days as day numbers.
struct ReadLine {
    TYearRecord record;
    int firstDay = 0, lastDay = 0;
};

inline int dayOf(const Calendar& c) { return calgen::dayNumber(c.year(), c.month1(), c.day()); }

inline std::vector<ReadLine> readCalendar(const std::string& name) {
    std::vector<ReadLine> out;
    for (const std::string& line : KXUtils::readCalFileIntoList(builtCalendar(name))) {
        ReadLine r;
        KXUtils::StuffYearRecord(line, r.record);
        if (r.record.beginDate) r.firstDay = dayOf(*r.record.beginDate);
        if (r.record.lastDate) r.lastDay = dayOf(*r.record.lastDate);
        out.push_back(r);
    }
    return out;
}

// The first day of each month that a line gives days to, in order, with its number.
struct MonthStart {
    int number = 0;
    int day = 0;
};

inline std::vector<MonthStart> monthStarts(const std::vector<ReadLine>& lines) {
    std::vector<MonthStart> out;
    for (const ReadLine& l : lines) {
        int day = l.firstDay;
        // Slot 13 repeats the adhika month, which its own slot already holds.
        for (int k = 1; k <= 12 && k < static_cast<int>(l.record.rm.size()); ++k) {
            if (l.record.rm[k] == 0) continue;
            out.push_back({k, day});
            day += l.record.rm[k];
        }
    }
    return out;
}

inline double wrap180(double x) {
    x = std::fmod(x, 360);
    if (x < -180) x += 360;
    if (x > 180) x -= 360;
    return x;
}

inline double libraryLongitude(int body, double jdUt) {
    Ephemeris& e = *Ephemeris::current();
    return e.longitude(body, jdUt + e.deltaT(jdUt));
}

inline double siderealSunOf(double jdUt) {
    TkxGetNirayanaParam p;
    p.PlanetArray[44] = kxJMCalc::GetAyanamsa((jdUt - 2415020) / 36525);
    p.AyanamsaType = "0";
    return libraryLongitude(kEphSun, jdUt) - ayanamsaDegrees(p);
}

// Newton steps on f (degrees, rising through 0 near the guess) with a numerical slope.
template <class F>
double zeroNear(double guess, F f) {
    double t = guess;
    for (int i = 0; i < 12; ++i) {
        const double v = f(t), slope = (f(t + 0.01) - f(t - 0.01)) / 0.02;
        t -= v / slope;
        if (std::fabs(v) < 1e-7) break;
    }
    return t;
}

// The new moon nearest a moment.
inline double newMoonNear(double jdUt) {
    return zeroNear(jdUt, [](double t) { return wrap180(libraryLongitude(kEphMoon, t) - libraryLongitude(kEphSun, t)); });
}

// The sidereal Sun's entry into the sign boundary nearest a moment; the sign entered 0-11.
inline double ingressNear(double jdUt, int& signEntered) {
    const double boundary = 30 * std::round(siderealSunOf(jdUt) / 30);
    signEntered = static_cast<int>(std::lround(boundary / 30) % 12 + 12) % 12;
    return zeroNear(jdUt, [&](double t) { return wrap180(siderealSunOf(t) - boundary); });
}

// IST clock hours of a moment on its civil day.
inline double istHours(double jdUt) {
    const double local = jdUt + 0.5 + calgen::kIstHours / 24;
    return (local - std::floor(local)) * 24;
}

}  // namespace hv::test
