#pragma once
// One row of the planetary strength record: a value per body in virupas.
#include <array>

namespace hv {

class TkxBala {
public:
    // Slot b = body b (1 Moon .. 7 Saturn, 8 Rahu, 9 Ketu, 10 Lagna); slot 0 is never used and
    // every slot a row does not compute stays 0.
    std::array<double, 11> FBala{};
    double moonBala = 0, sunBala = 0, mercuryBala = 0, venusBala = 0, marsBala = 0;
    double jupiterBala = 0, saturnBala = 0, rahuBala = 0, ketuBala = 0, lagnaBala = 0;

    // Copies slots 1-10 into the named fields.
    void Update();
    // Raises IndexError outside 0-10.
    double getBalaOf(int body) const;
};

}  // namespace hv
