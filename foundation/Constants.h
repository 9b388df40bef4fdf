#pragma once
// The sign-division tables of the angle arithmetic: the circle divided into 2, 3, 4 or 12 equal
// parts, and the arc of one part in radians for each.
#include <array>

namespace hv {

class Constants {
public:
    static constexpr std::array<int, 4> NUMBER_SIGN{2, 3, 4, 12};
    static constexpr std::array<double, 4> ANGLE_SIGN_R{3.141592653589793, 2.0943951023931953,
                                                        1.5707963267948966, 0.5235987755982988};
    static constexpr int NUMBER_MAX = 12;
};

}  // namespace hv
