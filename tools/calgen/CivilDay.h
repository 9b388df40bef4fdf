#pragma once
// Civil days as Julian day numbers, and Indian Standard Time on the universal-time Julian day.
#include <cmath>

namespace hv::calgen {

struct Ymd {
    int year = 0, month = 0, day = 0;  // month 1-12
};

// Julian day number of a Gregorian date (the day that begins at the civil midnight before the
// noon of that number).
inline int dayNumber(int year, int month, int day) {
    const int a = (14 - month) / 12, y = year + 4800 - a, m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

inline Ymd civilDate(int jdn) {
    const int a = jdn + 32044, b = (4 * a + 3) / 146097, c = a - 146097 * b / 4;
    const int d = (4 * c + 3) / 1461, e = c - 1461 * d / 4, m = (5 * e + 2) / 153;
    return {100 * b + d - 4800 + m / 10, m + 3 - 12 * (m / 10), e - (153 * m + 2) / 5 + 1};
}

// Every calendar is reckoned in Indian Standard Time.
inline constexpr double kIstHours = 5.5;

// The universal-time Julian day of an IST clock time (hours) on a civil day.
inline double jdOfIst(int jdn, double hours) { return jdn - 0.5 + (hours - kIstHours) / 24; }

// The civil day in IST on which a universal-time Julian day falls.
inline int istDay(double jdUt) { return static_cast<int>(std::floor(jdUt + 0.5 + kIstHours / 24)); }

}  // namespace hv::calgen
