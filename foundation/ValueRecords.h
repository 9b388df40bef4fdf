#pragma once
// Small mutable value records that carry pairs and triples of numbers between the angle and time
// arithmetic, the birth-moment astronomy, the calculators and the report.
#include <string>

namespace hv {

// A calendar date, or a difference in years, months and days.
struct YMD {
    int y = 0;
    int m = 0;
    int d = 0;
    YMD() = default;
    YMD(int y_, int m_, int d_) : y(y_), m(m_), d(d_) {}
    bool operator==(const YMD&) const = default;
};

// A point, a polar pair (radius, angle) or a start/end pair of hours.
struct XY {
    double x = 0;
    double y = 0;
    XY() = default;
    XY(double x_, double y_) : x(x_), y(y_) {}
};

// A rectangular point, or a triple such as the years, months and days of a dasa balance.
struct XYZ {
    double x = 0;
    double y = 0;
    double z = 0;
    XYZ() = default;
    XYZ(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
};

// Hours (or degrees), minutes and seconds; z is a spare integer.
struct HMS {
    int h = 0;
    int m = 0;
    int s = 0;
    int z = 0;
    HMS() = default;

    // h, the degree sign (UTF-8), m, an apostrophe, s and a double quote: 12°5'30".
    std::string toString() const {
        return std::to_string(h) + "\xC2\xB0" + std::to_string(m) + "'" + std::to_string(s) + "\"";
    }
};

}  // namespace hv
