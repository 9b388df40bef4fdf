#pragma once
// The hand-worked chart of the strength tests: every value the strength calculators read.
//
// Kochi (76°16' E, zone +5:30), 17 May 1990 at 04:20:30: a night birth after midnight and before
// sunrise, so the astrological day is Wednesday 16 May. Mercury stands at exactly 40.0 (10° of
// Taurus, a decanate boundary) beside the Sun, Mars and Jupiter are half a degree apart (a
// planetary war), the Moon is in its moolatrikona arc and the bhavas are unequal.
#include <cmath>
#include <map>

#include "astro/engine/StrengthChart.h"

namespace hv::test {

// Records as the chart sets them from a sidereal array: sign from the longitude, the retrograde
// flag of slot b + 14, house 0.
inline void recordsFromSidereal(StrengthChart& c) {
    c.records = {};
    for (int b = 1; b <= 11; ++b) {
        double lon = c.nirayana[b];
        c.records[b] = TkxPlanetRef(0, static_cast<int>(std::floor(lon / 30)) + 1, lon, static_cast<int>(c.nirayana[b + 14]));
    }
}

inline StrengthChart handWorkedChart() {
    StrengthChart c;
    const std::map<int, double> sidereal{{1, 47.3},  {2, 33.25},  {3, 40.0},  {4, 61.8},  {5, 128.4}, {6, 128.9},
                                         {7, 283.6}, {8, 300.2},  {9, 120.2}, {10, 95.5}, {11, 150.7}};
    const std::map<int, double> tropical{{1, 71.0},  {2, 56.95},  {3, 63.7},  {4, 85.5},   {5, 152.1}, {6, 152.6},
                                         {7, 307.3}, {8, 323.9},  {9, 143.9}, {10, 119.2}, {11, 174.4}};
    for (auto [b, v] : sidereal) c.nirayana[b] = v;
    for (auto [b, v] : tropical) c.sayana[b] = v;
    c.sayana[41] = 6.0412;    // sunrise, 06:02 when cut to minutes
    c.sayana[42] = 18.5687;   // sunset, 18:34
    c.sayana[43] = -0.41556;  // local mean time less zone time, hours
    recordsFromSidereal(c);
    const double middles[13] = {0, 95.5, 124.4, 153.4, 182.3, 213.4, 244.5, 275.5, 304.4, 333.4, 2.3, 33.4, 64.5};
    for (int h = 1; h <= 12; ++h) c.bhavaMiddles[h] = middles[h];
    c.birthYear = 1990;
    c.birthMonth = 5;
    c.birthDay = 17;
    c.birthHour = 4;
    c.birthMinute = 20;
    c.birthSecond = 30;
    c.longDegree = 76;
    c.longMinute = 16;
    c.longDirection = "E";
    c.mercuryBeneficMethod = 1;
    return c;
}

// The same chart with some sidereal longitudes moved (records follow).
inline StrengthChart withSidereal(StrengthChart c, const std::map<int, double>& longitudes) {
    for (auto [b, v] : longitudes) c.nirayana[b] = v;
    recordsFromSidereal(c);
    return c;
}

}  // namespace hv::test
