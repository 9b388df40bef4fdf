#pragma once
// One row of the house strength record: a value per house in virupas.
#include <array>

namespace hv {

class TkxHouseBala {
public:
    // Slot h = house h (1-12); slot 0 stays 0.
    std::array<double, 13> FHouseBala{};
    double First = 0, Second = 0, Third = 0, Fourth = 0, Fifth = 0, Sixth = 0;
    double Seventh = 0, Eighth = 0, Ninth = 0, Tenth = 0, Eleventh = 0, Twelfth = 0;

    // Raises IndexError outside 0-12.
    double getBalaOf(int house) const;
    // Copies slots 1-12 into the named fields.
    void update();
};

}  // namespace hv
