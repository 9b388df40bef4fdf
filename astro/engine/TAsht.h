#pragma once
// The benefic-place patterns of one body's ashtakavarga table: entry c (1-10) for contributor c
// (Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu, Ketu, Lagna). Character k of a pattern
// is "1" when the k-th sign from the contributor's (its own the first) gives the body a point.
#include <array>
#include <string>

namespace hv {

struct TAsht {
    std::array<std::string, 11> S{" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "};
};

}  // namespace hv
