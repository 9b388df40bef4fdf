#pragma once
// The lunar mansion of a body: its lord, quarter, dasa balance and the stellar sub-lords.
#include "astro/chart/TkxPlanetRef.h"

namespace hv {

class TkxPlanet;

class TkxStar {
public:
    // The star is fixed at construction from the record's longitude.
    TkxStar(PlanetRefs planetRef, int planet);

    // Years of the star lord's period still to run at the body's position.
    double Dasabalance() const;
    // Degrees traversed in the star.
    double ElapsedLongitude() const;
    TkxPlanet Lord() const;
    int Quarter() const;  // pada 1-4
    // The lord at a depth of the stellar sub-division; level 0 or less gives the star lord.
    int SubLordAtALevel(int level) const;
    int Value() const { return value_; }
    TkxPlanet subLord() const;
    TkxPlanet subsubLord() const;

private:
    double longitude() const;

    PlanetRefs planetRef_;
    int planet_;
    int value_;
};

}  // namespace hv
