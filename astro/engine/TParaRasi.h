#pragma once
// The signs of the ashtakavarga contributors and one query: a body's table, or the totals.
#include <array>

namespace hv {

struct TParaRasi {
    std::array<int, 13> aRasi{};  // slot b (1-11): sign of body b; slots 0 and 12 stay 0
    int intForPlanet = 0;   // 1-7 a body's table; 0 the totals
    int intFromPlanet = 0;  // 1-10 one contributor's row; 0 the whole body
};

}  // namespace hv
