/*
 * Creates house and planet views on demand, passing each the container's record handle.
 */
#include "astro/chart/TkxContainer.h"

#include "astro/chart/TkxViews.h"

namespace hv {

TkxHouse TkxContainer::HouseOf(int house) const { return TkxHouse(planetRef_, house); }

TkxPlanet TkxContainer::PlanetOf(int planet) const { return TkxPlanet(planetRef_, planet); }

}  // namespace hv
