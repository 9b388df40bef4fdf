/*
 * Gives range-checked access to a row of house values and copies the slots into the named fields,
 * which stay as they were if a slot changes later.
 */
#include "astro/engine/TkxHouseBala.h"

#include <string>

#include "foundation/Errors.h"

namespace hv {

double TkxHouseBala::getBalaOf(int house) const {
    // House 0 passes the check and returns the unused slot.
    if (house < 0 || house >= static_cast<int>(FHouseBala.size()))
        throw IndexError("Index " + std::to_string(house) + " out of bounds for length " +
                         std::to_string(FHouseBala.size()));
    return FHouseBala[house];
}

void TkxHouseBala::update() {
    double* named[12] = {&First, &Second, &Third, &Fourth, &Fifth, &Sixth,
                         &Seventh, &Eighth, &Ninth, &Tenth, &Eleventh, &Twelfth};
    for (int h = 1; h <= 12; ++h) *named[h - 1] = FHouseBala[h];
}

}  // namespace hv
