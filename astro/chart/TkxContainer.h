#pragma once
// The chart's records as handed out by FromPos and FromRasi.
#include "astro/chart/TkxPlanetRef.h"

namespace hv {

class TkxHouse;
class TkxPlanet;

class TkxContainer {
public:
    explicit TkxContainer(PlanetRefs planetRef) : planetRef_(std::move(planetRef)) {}

    TkxHouse HouseOf(int house) const;
    TkxPlanet PlanetOf(int planet) const;
    const PlanetRefs& PlanetRef() const { return planetRef_; }

private:
    PlanetRefs planetRef_;
};

}  // namespace hv
