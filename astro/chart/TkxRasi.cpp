/*
 * Finds the bodies tied to a sign by table; the sign number is checked at each lookup, not at
 * construction.
 */
#include "astro/chart/TkxRasi.h"

#include <string>

#include "astro/chart/TkxViews.h"
#include "foundation/Errors.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

// Body exalted and debilitated in sign 1-12; 0 when none.
constexpr int kExalted[13] = {0, 2, 1, 8, 6, 0, 3, 7, 0, 9, 5, 0, 4};
// For bodies 1-9 both tables must stay the inverse of those in TkxPlanet.cpp.
constexpr int kDebilitated[13] = {0, 7, 0, 9, 5, 0, 4, 2, 1, 8, 6, 0, 3};

int checkedSign(int sign) {
    if (sign < 1 || sign > 12) throw IndexError("Index " + std::to_string(sign) + " out of bounds for length 13");
    return sign;
}

}  // namespace

int TkxRasi::DebilitatedPlanet() const { return kDebilitated[checkedSign(value_)]; }

int TkxRasi::ExaltedPlanet() const { return kExalted[checkedSign(value_)]; }

TkxPlanet TkxRasi::Lord() const { return TkxPlanet(planetRef_, kxConstants::kxRasiLord[checkedSign(value_)]); }

}  // namespace hv
