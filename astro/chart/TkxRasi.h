#pragma once
// A sign of a chart: its nature, lord and the bodies exalted and debilitated in it.
#include "astro/chart/TkxPlanetRef.h"

namespace hv {

class TkxPlanet;

class TkxRasi {
public:
    TkxRasi(PlanetRefs planetRef, int sign) : planetRef_(std::move(planetRef)), value_(sign) {}

    int DebilitatedPlanet() const;  // 0 when none
    int ExaltedPlanet() const;      // 0 when none
    bool IsChara() const { return value_ % 3 == 1; }   // movable
    bool IsOjja() const { return value_ % 2 == 1; }    // odd
    bool IsSthira() const { return value_ % 3 == 2; }  // fixed
    bool IsUbhaya() const { return value_ % 3 == 0; }  // dual
    bool IsYugma() const { return value_ % 2 == 0; }   // even
    TkxPlanet Lord() const;
    int Value() const { return value_; }

private:
    PlanetRefs planetRef_;
    int value_;
};

}  // namespace hv
