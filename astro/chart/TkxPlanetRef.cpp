/*
 * Turns a bad record number into an IndexError before the unchecked array access could read
 * outside the array.
 */
#include "astro/chart/TkxPlanetRef.h"

#include <string>

#include "foundation/Errors.h"

namespace hv {

const TkxPlanetRef& recordAt(const PlanetRefs& refs, int index) {
    if (index < 0 || index > 21) throw IndexError("Index " + std::to_string(index) + " out of bounds for length 22");
    return (*refs)[index];
}

}  // namespace hv
