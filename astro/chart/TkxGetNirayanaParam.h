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

// The range of the user-defined ayanamsa (type 4), wide enough for every ayanamsa in use (their
// yearly precession lies near 50 arc-seconds): a base year of -9999 to 9999 and a yearly precision
// of -1000 to 1000 arc-seconds.
constexpr int kUserAyanamsaFirstBaseYear = -9999;
constexpr int kUserAyanamsaLastBaseYear = 9999;
constexpr double kUserAyanamsaMaxPrecision = 1000;

// "" when the base year and precision lie in that range, else the message that says the range.
std::string userAyanamsaRangeError(int baseYear, double precision);

// The ayanamsa in degrees for the parameters; raises NumberFormatError for a type that is not a
// decimal integer, InvalidArgumentError for a user-defined ayanamsa outside its range or an
// ayanamsa that is no finite number.
double ayanamsaDegrees(const TkxGetNirayanaParam& param);

// The sidereal array: bodies and upagrahas less the ayanamsa g, the aprakasha points from the
// sidereal Sun in slots 34-38, every other slot copied. Every longitude is kept in [0, 360); a
// longitude that is no finite number raises InvalidArgumentError, before it becomes a sign or a star.
LongitudeArray nirayanaLongitudes(const LongitudeArray& sayana, double g);

}  // namespace hv
