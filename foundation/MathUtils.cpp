#include "foundation/MathUtils.h"

#include <cmath>
#include <limits>

#include "foundation/JavaText.h"

namespace hv {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPI = 3.141592653589793;
constexpr double kPIHalf = 1.5707963267948966;
constexpr double kPI6 = 0.5235987755982988;
constexpr double kPI12 = 0.2617993877991494;
}  // namespace

double MathUtils::_log(double x) {
    if (!(x > 0.0)) return kNaN;
    // Bring x into (1/2, 1] by doubling past 1 and halving once.
    int n = 0;
    while (x > 0.0 && x <= 1.0) {
        x *= 2.0;
        ++n;
    }
    x /= 2.0;
    --n;
    double c = (x - 1.0) / (x + 1.0);
    double c2 = c * c;
    double power = c;
    double sum = 0.0;
    for (int i = 1; i < 50; i += 2) {
        sum += power / i;
        power *= c2;
    }
    sum *= 2.0;
    // n ln 2 taken off one step at a time; n is -1 only for x > 1, where one ln 2 is added back.
    for (int i = 0; i < n; ++i) sum += LOGdiv2;
    if (n < 0) sum -= LOGdiv2;
    return sum;
}

double MathUtils::log(double x) {
    if (!(x > 0.0)) return kNaN;
    if (x == 1.0) return 0.0;
    if (x > 1.0) return -_log(1.0 / x);
    return _log(x);
}

double MathUtils::log10(double x) { return log(x) / LOG10; }

double MathUtils::exp(double x) {
    if (x == 0.0) return 1.0;
    bool negative = x < 0.0;
    if (negative) x = -x;
    double sum = 1.0;
    double term = x;
    for (int k = 2; k < 50; ++k) {
        sum += term;
        term = term * x / k;
    }
    return negative ? 1.0 / sum : sum;
}

double MathUtils::pow(double base, double exponent) {
    if (exponent == 0.0) return 1.0;
    if (base == 0.0) return 0.0;
    if (base == 1.0) return 1.0;
    if (std::floor(exponent) == exponent) {
        double count = std::fabs(exponent);
        bool oddCount = std::fmod(count, 2.0) == 1.0;
        double result = base;
        if (base == -1.0) {
            result = oddCount ? -1.0 : 1.0;
        } else {
            for (double i = 1; i < count; ++i) {
                result *= base;
                // Past 0 or infinity only the sign can still change; stop instead of looping
                // through a huge exponent.
                if (result == 0.0 || std::isinf(result)) {
                    result = std::copysign(result, base < 0.0 && oddCount ? -1.0 : 1.0);
                    break;
                }
            }
        }
        return exponent < 0.0 ? 1.0 / result : result;
    }
    if (!(base > 0.0)) return kNaN;
    return exp(exponent * log(base));
}

double MathUtils::atan(double x) {
    double c = std::fabs(x);
    bool inverted = c > 1.0;
    if (inverted) c = 1.0 / c;
    int steps = 0;
    // Each step takes pi/6 off the angle: tan(a - pi/6) = (tan a * sqrt3 - 1) / (tan a + sqrt3).
    while (c > kPI12) {
        c = (c * SQRT3 - 1.0) / (c + SQRT3);
        ++steps;
    }
    double c2 = c * c;
    c = c * (0.55913709 / (c2 + 1.4087812) + 0.60310579 - 0.05160454 * c2);
    for (int i = 0; i < steps; ++i) c += kPI6;
    if (inverted) c = kPIHalf - c;
    return x < 0.0 ? -c : c;
}

double MathUtils::atan2(double y, double x) {
    if (y == 0.0 && x == 0.0) return 0.0;
    if (x > 0.0) return atan(y / x);
    if (x < 0.0) return y < 0.0 ? -(kPI - atan(y / x)) : kPI - atan(-y / x);
    return y < 0.0 ? -kPIHalf : kPIHalf;
}

double MathUtils::asin(double x) {
    if (x < -1.0 || x > 1.0) return kNaN;
    if (x == -1.0) return -kPIHalf;
    if (x == 1.0) return kPIHalf;
    return atan(x / std::sqrt(1.0 - x * x));
}

double MathUtils::acos(double x) { return kPIHalf - asin(x); }

int64_t MathUtils::round(double x) { return toLong(std::floor(x + 0.5)); }

double MathUtils::roundToDecimals(double x, int n) {
    double scale = pow(10.0, n);
    return static_cast<double>(toLong(std::floor(x * scale + 0.5))) / scale;
}

}  // namespace hv
