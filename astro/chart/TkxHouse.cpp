/*
 * Marks which bodies stand in one house at construction, and derives the house's sign from record
 * 0 on request.
 */
#include "astro/chart/TkxHouse.h"

#include <string>

#include "astro/chart/TkxViews.h"
#include "foundation/Errors.h"

namespace hv {

TkxHouse::TkxHouse(PlanetRefs planetRef, int house) : planetRef_(std::move(planetRef)), value_(house) {
    // A snapshot: later recounts of the shared records leave these flags unchanged.
    for (int i = 1; i <= 11; ++i) occupant_[i] = (*planetRef_)[i].House == house;
}

bool TkxHouse::AnyOccupant() const {
    for (int i = 1; i <= 11; ++i)
        if (occupant_[i]) return true;
    return false;
}

bool TkxHouse::occupied(int body) const {
    if (body < 0 || body > 11) throw IndexError("Index " + std::to_string(body) + " out of bounds for length 12");
    return occupant_[body];
}

TkxRasi TkxHouse::Rasi() const {
    // Reference sign 10 and house 5 give 14, hence sign 2.
    int sign = (*planetRef_)[0].Rasi + value_ - 1;
    if (sign > 12) sign -= 12;
    return TkxRasi(planetRef_, sign);
}

}  // namespace hv
