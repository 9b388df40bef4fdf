#pragma once
// A house counted from the chart's reference sign, with the bodies 1-11 standing in it.
#include <array>
#include <type_traits>

#include "astro/chart/TkxPlanetRef.h"

namespace hv {

class TkxRasi;

class TkxHouse {
public:
    // Flags for the bodies 1-11 (Moon .. Gulika); index 0 is never set. Upagrahas never count.
    using Occupants = std::array<bool, 12>;

    TkxHouse(PlanetRefs planetRef, int house);

    bool AnyOccupant() const;
    const Occupants& Occupant() const { return occupant_; }
    // True when any of the given bodies (1 to 11 of them) stands in the house; 0 never does, a
    // number outside 0-11 raises IndexError.
    template <typename... More>
    bool OccupiedBy(int first, More... more) const {
        static_assert(sizeof...(More) <= 10, "at most eleven bodies");
        static_assert((std::is_convertible_v<More, int> && ...), "bodies are numbers");
        return (occupied(first) || ... || occupied(static_cast<int>(more)));
    }
    TkxRasi Rasi() const;
    int Value() const { return value_; }

private:
    bool occupied(int body) const;

    PlanetRefs planetRef_;
    int value_;
    Occupants occupant_{};
};

}  // namespace hv
