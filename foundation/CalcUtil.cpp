/*
 * Provides the angle arithmetic: wrapping into one turn, differences around the circle,
 * sexagesimal splitting, sign divisions and the rotation between equatorial and ecliptic
 * coordinates, plus a day number for a date. The functions keep no state. Wrapping rests on the
 * floor formula in reduce, and quadrants are settled in Angle, which the polar and spherical
 * conversions both call.
 */
#include "foundation/CalcUtil.h"

#include <cmath>
#include <cstdint>

#include "foundation/Constants.h"
#include "foundation/Errors.h"
#include "foundation/MathUtils.h"

namespace hv {

namespace {
constexpr double kPI = 3.141592653589793;

// Steps of a whole period beyond this many turns would take too long (and lose precision
// anyway); such values are reduced by the floor formula first.
constexpr double kMaxStepTurns = 1e6;

double reduce(double x, double period) { return x - period * std::floor(x / period); }

// Values within one period of the range need just one addition or subtraction, without the
// rounding of a division. 800 with period 360 steps to 440, then the floor formula gives 80.
double oneStepThenFloor(double x, double period) {
    if (x >= period) x -= period;
    else if (x < 0) x += period;
    if (x >= period || x < 0) x = reduce(x, period);
    // The floor formula can give the period itself for a tiny negative x.
    if (x >= period) x -= period;
    return x;
}
}  // namespace

int CalcUtil::julianDay(int day, int month, int year) {
    // Integer arithmetic truncating toward zero; 64-bit so that far years do not overflow.
    int64_t b = month + 12 * static_cast<int64_t>(year) + 57597;
    int64_t j = day + (365 * b + 2 * (b % 12) + 7) / 12 + b / 48 - 32083;
    // Up to here every fourth year is a leap year; this takes out the century days. For 1 January
    // 2000, b is 81598 and j 2451558; 16 - 67 + 38 = -13 gives 2451545.
    if (j > 2299171) j += b / 4800 - b / 1200 + 38;
    return static_cast<int>(j);
}

double CalcUtil::Mod360(double x) { return oneStepThenFloor(x, 360.0); }

double CalcUtil::Mod2PI(double x) { return oneStepThenFloor(x, PI2); }

double CalcUtil::CorrectRangeofALongitude(double x) {
    // An infinity would never leave the loop below.
    if (!std::isfinite(x)) return std::nan("");
    if (std::fabs(x) > 360.0 * kMaxStepTurns) x = reduce(x, 360.0);
    while (x < 0 || x >= 360.0) x += x < 0 ? 360.0 : -360.0;
    return x;
}

// The arc tangent leaves the half turn open, and the two additions settle it: (1, -1) starts at
// -pi/4, becomes 3pi/4, then 7pi/4. The axes are handled apart to avoid dividing by zero; (0, 0)
// gives pi/2.
double CalcUtil::Angle(double x, double y) {
    double a;
    if (x == 0) a = y < 0 ? -PIH : PIH;
    else if (y == 0) a = x < 0 ? kPI : 0.0;
    else a = MathUtils::atan(y / x);
    if (a < 0) a += kPI;
    if (y < 0) a += kPI;
    return a;
}

// Takes off one turn at most, so a and b should lie within the same turn: 0.1 and 6.2 differ by
// -6.1, which becomes about 0.18.
double CalcUtil::MinDifference(double a, double b) {
    double d = a - b;
    if (std::fabs(d) < kPI) return d;
    return RSgn(d) * (std::fabs(d) - PI2);
}

double CalcUtil::MinDistance(double a, double b) {
    double d = std::fabs(a - b);
    return d < kPI ? d : PI2 - d;
}

double CalcUtil::RSgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

double CalcUtil::DFromHMS(int s, int m, int h) { return h + (m + s / 60.0) / 60.0; }

double CalcUtil::RFromHMS(int s, int m, int h) { return RFromD(DFromHMS(s, m, h)); }

double CalcUtil::RSinD(double x) { return std::sin(RFromD(x)); }

XY CalcUtil::PolToRec(double angle, double r) { return XY(r * std::cos(angle), r * std::sin(angle)); }

XY CalcUtil::RecToPol(double x, double y) { return XY(std::sqrt(x * x + y * y), Angle(x, y)); }

// Only the whole part carries the sign: -1.25 becomes -2, 45, 0.
void CalcUtil::HMSFromD(HMS& target, double x) {
    double h = std::floor(x);
    double rest = (x - h) * 60.0;
    double m = std::floor(rest);
    double s = std::floor((rest - m) * 60.0);
    target.h = static_cast<int>(h);
    target.m = static_cast<int>(m);
    target.s = static_cast<int>(s);
}

void CalcUtil::HMSFromR(HMS& target, double x) { HMSFromD(target, DFromR(x)); }

void CalcUtil::HMStringFromR(std::string& buffer, double x) {
    HMS hms;
    HMSFromR(hms, x);
    buffer += hms.toString();
}

int CalcUtil::ZFromR(double x, int index) {
    if (index < 0 || index >= static_cast<int>(Constants::NUMBER_SIGN.size()))
        throw IndexError("Index " + std::to_string(index) + " out of bounds for length 4");
    int parts = Constants::NUMBER_SIGN[index];
    int z = static_cast<int>(std::floor(x / SignAngleR)) % parts;
    // % keeps the sign, so a floor of -1 is lifted to parts - 1.
    return z < 0 ? z + parts : z;
}

double CalcUtil::DrawFromR(double x, int index) {
    if (index < 0 || index >= static_cast<int>(Constants::NUMBER_SIGN.size()))
        throw IndexError("Index " + std::to_string(index) + " out of bounds for length 4");
    double parts = Constants::NUMBER_SIGN[index];
    return reduce(x / SignAngleR, parts) * Constants::ANGLE_SIGN_R[index];
}

XY CalcUtil::CoorXform(double lon, double lat, double obliquity) {
    double sinE = std::sin(obliquity), cosE = std::cos(obliquity);
    double sinLat = std::sin(lat) * cosE - std::cos(lat) * sinE * std::sin(lon);
    double y = std::sin(lon) * cosE + std::tan(lat) * sinE;
    // Both arguments are the rotated components divided by cos(lat), which is positive between the
    // poles, so the quadrant is kept.
    double newLon = Angle(std::cos(lon), y);
    // Rounding can push the sine slightly past 1, where the arc sine is undefined.
    double newLat = MathUtils::asin(std::fmax(-1.0, std::fmin(1.0, sinLat)));
    return XY(newLon, newLat);
}

XY CalcUtil::SphToEcl(double ra, double dec, double obliquity) { return CoorXform(ra, dec, obliquity); }

}  // namespace hv
