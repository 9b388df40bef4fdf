#pragma once
// A parameter record of the planetary strength; nothing creates or reads it.
#include <string>

#include "astro/chart/KxJMCalc.h"

namespace hv {

struct TkxParamShadbala {
    LongitudeArray PlanetArray{};
    int BirthDay = 0, BirthMonth = 0, BirthYear = 0;
    double BirthTimeDecimal = 0;
    double PlaceLongitude = 0;
    std::string LongitudeDir;
    std::string Ayanamsa;
    int BaseYear = 0;
    double Precision = 0;
};

}  // namespace hv
