#pragma once
// The program's own heliocentric-to-geocentric series: Keplerian elements of the Earth and the
// planets with the perturbation series of the outer planets. They give the retrograde flags and
// the Sun's position for sunrise; the chart's longitudes themselves come from the ephemeris.
#include <array>

namespace hv {

// Orbital elements, one row per body (0 the Earth, 1 Mercury .. 8 Pluto), 16 columns: mean
// anomaly (3 polynomial terms, degrees), eccentricity (3), semi-major axis, argument of perihelion
// (3, degrees), ascending node (3, degrees), inclination (3, degrees).
extern const std::array<std::array<double, 16>, 9> kOrbitalElements;

// One geocentric result of the series.
struct GeocentricPosition {
    double longitude = 0;  // degrees, [0, 360)
    double latitude = 0;   // degrees
    int retrograde = 1;    // -1 retrograde, 1 direct
};

// Geocentric positions of the Sun (row 0) and of Mercury .. Pluto (rows 1-8) at T Julian
// centuries since 1900 January 0.5.
std::array<GeocentricPosition, 9> geocentricSeries(double T);

}  // namespace hv
