#pragma once
// One of the ten upagraha records 12-21 of a chart.
#include "astro/chart/TkxPlanetRef.h"

namespace hv {

class TkxRasi;
class TkxStar;

class TkxUpagraha {
public:
    TkxUpagraha(PlanetRefs planetRef, int index) : planetRef_(std::move(planetRef)), index_(index) {}

    double Longitude() const;
    TkxRasi Rasi() const;
    TkxStar Star() const;
    int Value() const { return index_ - 11; }  // upagraha 1-10

private:
    PlanetRefs planetRef_;
    int index_;
};

}  // namespace hv
