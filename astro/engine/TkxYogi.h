#pragma once
// The yogi results of a chart's Jaimini points.
namespace hv {

struct TkxYogi {
    double YogiPoint = 0;   // degrees, [0, 360)
    int YogiStar = 0;       // star 1-27 of the yogi point
    int YogiPlanet = 0;     // lord of YogiStar, body 1-9
    int DuplicateYogi = 0;  // lord of the sign of the yogi point, body 1-7
    int AvayogiStar = 0;    // the sixth star from the yogi star (that one counted first)
    int AvayogiPlanet = 0;  // lord of AvayogiStar
};

}  // namespace hv
