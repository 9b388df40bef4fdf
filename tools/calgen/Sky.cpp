#include "tools/calgen/Sky.h"

#include <cmath>
#include <stdexcept>

#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxGetNirayanaParam.h"

namespace hv::calgen {

namespace {

constexpr double kRad = 3.141592653589793 / 180;
// Bisection stops below this bracket width in days (under a tenth of a second).
constexpr double kTolerance = 1e-6;

double wrap360(double x) {
    x = std::fmod(x, 360);
    return x < 0 ? x + 360 : x;
}

// Into (-180, 180].
double wrap180(double x) {
    x = wrap360(x);
    return x > 180 ? x - 360 : x;
}

// The moment in (lo, hi] at which `after` turns true, given it is false at lo and true at hi.
template <class Pred>
double bisect(double lo, double hi, Pred after) {
    while (hi - lo > kTolerance) {
        const double mid = (lo + hi) / 2;
        (after(mid) ? hi : lo) = mid;
    }
    return hi;
}

}  // namespace

double Sky::tropicalSun(double jdUt) { return eph_.longitude(kEphSun, jdUt + eph_.deltaT(jdUt)); }

double Sky::siderealSun(double jdUt) {
    // The chart's ayanamsa: the base value of the moment (arc-minutes) through the type-0 rule.
    TkxGetNirayanaParam p;
    p.PlanetArray[44] = kxJMCalc::GetAyanamsa((jdUt - 2415020) / 36525);
    p.AyanamsaType = std::string(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict) on that
    return wrap360(tropicalSun(jdUt) - ayanamsaDegrees(p));
}

double Sky::elongation(double jdUt) {
    const double et = jdUt + eph_.deltaT(jdUt);
    return wrap360(eph_.longitude(kEphMoon, et) - eph_.longitude(kEphSun, et));
}

int Sky::sunSign(double jdUt) { return static_cast<int>(siderealSun(jdUt) / 30) % 12; }

double Sky::nextIngress(double from) {
    const int sign = sunSign(from);
    // Daily steps until the sign changes (the Sun never moves back), then bisection.
    double t = from;
    for (int i = 0; i < 40; ++i, t += 1)
        if (sunSign(t + 1) != sign) return bisect(t, t + 1, [&](double x) { return sunSign(x) != sign; });
    throw std::runtime_error("no sign ingress within 40 days");
}

double Sky::nextNewMoon(double from) {
    // The elongation grows 10 to 16 degrees a day; it falls only where it passes 360 into 0.
    double t = from, e = elongation(from);
    for (int i = 0; i < 70; ++i, t += 0.5) {
        const double next = elongation(t + 0.5);
        if (next < e) return bisect(t, t + 0.5, [&](double x) { return elongation(x) < 180; });
        e = next;
    }
    throw std::runtime_error("no new moon within 35 days");
}

double Sky::horizonEvent(int jdn, const Place& place, int side) {
    const double lat = place.latitude * kRad;
    const double h0 = -0.8333 * kRad;  // upper limb with mean refraction
    // From local noon, a few corrections of the hour angle converge to the event of that day.
    double t = jdn - 0.5 + (12 - place.longitude / 15) / 24;
    for (int i = 0; i < 5; ++i) {
        const double d = t - 2451545.0, T = d / 36525;
        const double eps = (23.4392911 - 0.0130042 * T) * kRad;
        const double lambda = tropicalSun(t) * kRad;
        const double ra = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) / kRad;
        const double dec = std::asin(std::sin(eps) * std::sin(lambda));
        const double cosH = (std::sin(h0) - std::sin(lat) * std::sin(dec)) / (std::cos(lat) * std::cos(dec));
        const double H = std::acos(std::fmax(-1.0, std::fmin(1.0, cosH))) / kRad;
        const double gmst = 280.46061837 + 360.98564736629 * d + 0.000387933 * T * T;
        const double hourAngle = wrap180(gmst + place.longitude - ra);
        t += wrap180(side * H - hourAngle) / 360.98564736629;
    }
    return t;
}

}  // namespace hv::calgen
