#pragma once
// The input of a chart. A plain value: copying it is the deep copy that every chart keeps of its
// input and that callers make before changing date or time for a chart of their own.
#include <string>

#include "astro/chart/BirthDetails.h"

namespace hv {

struct TkxJCoreInput {
    BirthDetails BirthDet;
    double UserDefAyanamsaPrecision = 0.0;  // arc-seconds per year (ayanamsa type 4)
    double DasaBaseYear = 0.0;              // days of a dasa year; 0 is read as 365.25
    std::string Ayanamsa;                   // ayanamsa type as decimal text "0".."5"
    int UserDefAyanamsaBaseYear = 0;        // year in which the type-4 ayanamsa is zero
    int BhavaCalculationMethod = 0;         // 2 Sripathi, anything else equal bhavas
    int MercuryBeneficMethodForBhavaBala = 0;
};

}  // namespace hv
