/*
 * Copies strength slots 1 to 10 into named fields and offers range-checked reads by body number;
 * the named fields change only when Update runs again.
 */
#include "astro/engine/TkxBala.h"

#include <string>

#include "foundation/Errors.h"

namespace hv {

void TkxBala::Update() {
    moonBala = FBala[1];
    sunBala = FBala[2];
    mercuryBala = FBala[3];
    venusBala = FBala[4];
    marsBala = FBala[5];
    jupiterBala = FBala[6];
    saturnBala = FBala[7];
    rahuBala = FBala[8];
    ketuBala = FBala[9];
    lagnaBala = FBala[10];
}

double TkxBala::getBalaOf(int body) const {
    // Slot 0 passes the check although Update ignores it.
    if (body < 0 || body >= static_cast<int>(FBala.size()))
        throw IndexError("Index " + std::to_string(body) + " out of bounds for length " + std::to_string(FBala.size()));
    return FBala[body];
}

}  // namespace hv
