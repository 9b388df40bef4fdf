#pragma once
// Logarithms, exponentials, powers and inverse trigonometric functions by the program's own
// series, and rounding to whole numbers or decimals. The chart's numbers were fixed against these
// exact series, which differ from the platform library in the last digits, so the birth-moment
// astronomy must use them and not <cmath>.
#include <cstdint>

namespace hv {

class MathUtils {
public:
    static constexpr double SQRT3 = 1.7320508075688772;
    static constexpr double LOG10 = 2.302585092994046;
    static constexpr double LOGdiv2 = -0.6931471805599453;

    // Natural logarithm by series, meant for 0 < x <= 1; NaN for x <= 0.
    static double _log(double x);
    // Natural logarithm: 0 for 1, -_log(1/x) above 1, _log(x) below; NaN for x <= 0.
    static double log(double x);
    static double log10(double x);
    // e^x by its power series (49 terms); the reciprocal for negative x.
    static double exp(double x);
    // Integral exponents by repeated multiplication, others through exp and log.
    static double pow(double base, double exponent);
    // Arc tangent in (-pi/2, pi/2) by argument reduction and a rational approximation.
    static double atan(double x);
    // Angle of the point (x, y) in (-pi, pi].
    static double atan2(double y, double x);
    // NaN outside [-1, 1].
    static double asin(double x);
    static double acos(double x);
    // floor(x + 0.5) as a 64-bit integer (NaN gives 0, values out of range saturate).
    static int64_t round(double x);
    // floor(x * 10^n + 0.5) / 10^n, with 10^n from pow.
    static double roundToDecimals(double x, int n);
};

}  // namespace hv
