#pragma once
// What the strength calculators read of a chart, copied out of it: the calculators renumber the
// houses of their own records and keep every working value per object, so strength computations
// over different charts can run at the same time and never disturb the chart's shared records.
#include <array>
#include <string>

#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxPlanetRef.h"

namespace hv {

class TkxJCore;

struct StrengthChart {
    LongitudeArray sayana{};    // tropical array: slots 41 sunrise, 42 sunset, 43 zone less LMT
    LongitudeArray nirayana{};  // sidereal array
    TkxPlanetRefArray records{};
    std::array<double, 13> bhavaMiddles{};  // slots 1-12
    int birthDay = 0, birthMonth = 0, birthYear = 0;
    int birthHour = 0, birthMinute = 0, birthSecond = 0;
    int longDegree = 0, longMinute = 0;
    std::string longDirection;  // "E" east, anything else west
    int mercuryBeneficMethod = 0;  // 2 always benefic, anything else by association

    static StrengthChart of(const TkxJCore& chart);
};

}  // namespace hv
