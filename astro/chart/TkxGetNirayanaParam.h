#pragma once
// The parameters of the tropical-to-sidereal conversion.
#include <string>

#include "astro/chart/KxJMCalc.h"

namespace hv {

struct TkxGetNirayanaParam {
    LongitudeArray PlanetArray{};       // tropical array; slot 44 the base ayanamsa (arc-minutes)
    double AyanamsaUserPrec = 0;        // arc-seconds per year (type 4)
    std::string AyanamsaType;           // decimal integer
    int BaseYear = 0;                   // year in which the type-4 ayanamsa is zero
    int BirthYear = 0, BirthMonth = 0, BirthDay = 0;
};

// The ayanamsa in degrees for the parameters; raises NumberFormatError for a type that is not a
// decimal integer.
double ayanamsaDegrees(const TkxGetNirayanaParam& param);

// The sidereal array: bodies and upagrahas less the ayanamsa g, the aprakasha points from the
// sidereal Sun in slots 34-38, every other slot copied. Every longitude is kept in [0, 360).
LongitudeArray nirayanaLongitudes(const LongitudeArray& sayana, double g);

}  // namespace hv
