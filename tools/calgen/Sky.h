#pragma once
// The sky events the regional calendars are built from, on the program's ephemeris: the sidereal
// Sun (ayanamsa type 0), the Moon's elongation, sign ingresses and new moons found by bisection,
// and sunrise and sunset at a place. All moments are universal-time Julian days.
#include "astro/chart/Ephemeris.h"

namespace hv::calgen {

struct Place {
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
};

class Sky {
public:
    explicit Sky(Ephemeris& ephemeris) : eph_(ephemeris) {}

    // The Sun's sidereal longitude in [0, 360) with the program's ayanamsa type 0.
    double siderealSun(double jdUt);
    // Moon less Sun in [0, 360); 0 at new moon.
    double elongation(double jdUt);
    // The sign of the sidereal Sun, 0 Mesha to 11 Meena.
    int sunSign(double jdUt);

    // The first moment after `from` at which the sidereal Sun enters a new sign; `from` must lie
    // less than a sign's transit before it (the Sun's transit of a sign takes 29 to 32 days).
    double nextIngress(double from);
    // The first new moon after `from`.
    double nextNewMoon(double from);

    // Sunrise and sunset (upper limb on the horizon, mean refraction) on a civil day in IST.
    double sunrise(int jdn, const Place& place) { return horizonEvent(jdn, place, -1); }
    double sunset(int jdn, const Place& place) { return horizonEvent(jdn, place, +1); }

private:
    double tropicalSun(double jdUt);
    double horizonEvent(int jdn, const Place& place, int side);

    Ephemeris& eph_;
};

}  // namespace hv::calgen
