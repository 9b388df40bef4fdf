/*
 * Computes where the Sun and eight planets appear from the Earth, and whether each moves
 * backwards, from a table of orbital elements. For each row the time polynomials give the
 * elements, Kepler's equation gives position and velocity in the orbital plane, and a rotation
 * brings both into the ecliptic. Rows 4-8 then get periodic corrections to their position. Row 0,
 * the Earth, must be worked out first, because the later rows subtract its position and velocity.
 * The differences yield longitude, latitude and the sign of the angular rate.
 */
#include "astro/chart/OrbitalSeries.h"

#include <cmath>
#include <vector>

#include "foundation/CalcUtil.h"
#include "foundation/MathUtils.h"

namespace hv {

namespace {

constexpr double kDegPerRad = 57.29577951308232;

}  // namespace

// The column offsets are fixed in geocentricSeries: polynomials start at 0, 3, 7, 10 and 13, and
// column 6 is a single value. Row order matters as well, since row 0 supplies the Earth and rows
// 4-8 pick their corrections by row number less 4.
const std::array<std::array<double, 16>, 9> kOrbitalElements = {{
    {358.4758, 35999.0498, -0.0002, 0.01675, -0.00004, 0, 1, 101.2208, 1.7192, 0.00045, 0, 0, 0, 0, 0, 0},
    {102.2794, 149472.515, 0, 0.205614, 0.00002, 0, 0.3871, 28.7538, 0.3703, 0.0001, 47.1459, 1.1852, 0.0002, 7.009, 0.00186, 0},
    {212.6032, 58517.8039, 0.0013, 0.00682, -0.00005, 0, 0.7233, 54.3842, 0.5082, -0.0014, 75.7796, 0.8999, 0.0004, 3.3936, 0.001, 0},
    {319.5294, 19139.8585, 0.0002, 0.09331, 0.00009, 0, 1.5237, 285.4318, 1.0698, 0.0001, 48.7864, 0.77099, 0, 1.8503, -0.0007, 0},
    {225.4928, 3033.6879, 0, 0.04838, -0.00002, 0, 5.2029, 273.393, 1.3383, 0, 99.4198, 1.0583, 0, 1.3097, -0.0052, 0},
    {174.2153, 1223.50796, 0, 0.05423, -0.0002, 0, 9.5525, 338.9117, -0.3167, 0, 112.8261, 0.8259, 0, 2.4908, -0.0047, 0},
    {74.1757, 427.2742, 0, 0.04682, 0.00042, 0, 19.2215, 95.6863, 2.0508, 0, 73.5222, 0.5242, 0, 0.7726, 0.0001, 0},
    {30.13294, 240.45516, 0, 0.00913, -0.00127, 0, 30.11375, 284.1683, -21.6329, 0, 130.68415, 1.1005, 0, 1.7794, -0.0098, 0},
    {229.781, 145.1781, 0, 0.24797, 0.002898, 0, 39.539, 113.5366, 0.2086, 0, 108.944, 1.3739, 0, 17.1514, -0.0161, 0},
}};

namespace {

// A perturbation series: a polynomial p0 + p1 T + p2 T^2 and terms A cos((B T + C) degrees).
struct Series {
    double p0, p1, p2;
    std::vector<std::array<double, 3>> terms;

    // The phase is built in degrees and divided down to radians for std::cos. An empty term list
    // leaves just the polynomial.
    double at(double T) const {
        double v = p0 + p1 * T + p2 * T * T;
        for (const auto& t : terms) v += t[0] * std::cos((t[1] * T + t[2]) / kDegPerRad);
        return v;
    }
};

// Corrections of the outer planets: series 1 goes to y, series 2 to x, series 3 to z.
struct Harmony {
    Series s1, s2;
    // False for Jupiter, whose s3 is an empty filler that keeps the initializer complete; its z
    // then stays uncorrected.
    bool hasS3;
    Series s3;
};

// Entry i belongs to row i + 4 of kOrbitalElements. The table holds vectors, so it is built once,
// on the first call, and shared afterwards.
const std::array<Harmony, 5>& planetHarmony() {
    static const std::array<Harmony, 5> h = {{
        // Jupiter
        {{-0.001, -0.0005, 0.0045,
          {{0.0051, 581.7, -9.7}, {-0.0005, 2510.7, -12.5}, {-0.0026, 1313.7, -61.4}, {0.0013, 2370.79, -24.6},
           {-0.0013, 3599.3, 37.7}, {-0.001, 2574.7, 31.4}, {-0.00096, 6708.2, -114.5}, {-0.0006, 5499.4, -74.97},
           {-0.0013, 1419, 54.2}, {0.0006, 6339.3, -109}, {0.0007, 4824.5, -50.9}}},
         {0.002, -0.0134, 0.0127,
          {{-0.0023, 676.2, 0.9}, {0.00045, 2361.4, 174.9}, {0.0015, 1427.5, -188.8}, {0.0006, 2110.1, 153.6},
           {0.0014, 3606.8, -57.7}, {-0.0017, 2540.2, 121.7}, {-0.00099, 6704.8, -22.3}, {-0.0006, 5480.2, 24.5},
           {0.00096, 1651.3, -118.3}, {0.0006, 6310.8, -4.8}, {0.0007, 4826.6, 36.2}}},
         false,
         {0, 0, 0, {}}},
        // Saturn
        {{-0.0009, 0.0037, 0,
          {{0.0134, 1238.9, -16.4}, {-0.00426, 3040.9, -25.2}, {0.0064, 1835.3, 36.1}, {-0.0153, 610.8, -44.2},
           {-0.0015, 2480.5, -69.4}}},
         {-0.0014, 0.0026, 0,
          {{0.0111, 1242.2, 78.3}, {-0.0045, 3034.96, 62.8}, {-0.0066, 1829.2, -51.5}, {-0.0078, 640.6, 24.2},
           {-0.0016, 2363.4, -141.4}}},
         true,
         {0.0006, -0.0002, 0, {{-0.0005, 1251.1, 43.7}, {0.0005, 622.8, 13.7}, {0.0003, 1824.7, -71.1}, {0.0001, 2997.1, 78.2}}}},
        // Uranus
        {{-0.0021, -0.0159, 0, {{0.0299, 422.3, -17.7}, {-0.0049, 3035.1, -31.3}, {-0.0038, 945.3, 60.1}, {-0.0023, 1227, -4.99}}},
         {0.0134, -0.02186, 0, {{0.0317, 404.3, 81.9}, {-0.00495, 3037.9, 57.3}, {0.004, 993.5, -54.4}, {-0.0018, 1249.4, 79.2}}},
         true,
         {-0.0003, 0.0005, 0, {{0.0005, 352.5, -54.99}, {0.0001, 3027.5, 54.2}, {-0.0001, 1150.3, -88}}}},
        // Neptune
        {{0.1832, -0.6718, 0.2726, {{-0.1923, 175.7, 31.8}, {0.0122, 542.1, 189.6}, {0.0027, 1219.4, 178.1}, {-0.00496, 3035.6, -31.3}}},
         {-0.1122, 0.166, -0.0544, {{-0.00496, 3035.3, 58.7}, {0.0961, 177.1, -68.8}, {-0.0073, 630.9, 51}, {-0.0025, 1236.6, 78}}},
         true,
         {0.00196, -0.0119, 0.0111, {{0.0001, 3049.3, 44.2}, {-0.0002, 893.9, 48.5}, {0.00007, 1416.5, -25.2}}}},
        // Pluto
        {{-0.0426, 0.073, -0.029, {{0.0371, 372, -331.3}, {-0.0049, 3049.6, -39.2}, {-0.0108, 566.2, 318.3}, {0.0003, 1746.5, -238.3}}},
         {-0.0603, 0.5002, -0.6126, {{0.049, 273.97, 89.97}, {-0.0049, 3030.6, 61.3}, {0.0027, 1075.3, -28.1}, {-0.0007, 1402.3, 20.3}}},
         true,
         {0.0145, -0.0928, 0.1195, {{0.0117, 302.6, -77.3}, {0.00198, 528.1, 48.6}, {-0.0002, 1000.4, -46.1}}}},
    }};
    return h;
}

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// Turns a vector of the orbital plane into ecliptic rectangular coordinates.
Vec3 rotate(double x, double y, double w, double node, double incl) {
    // RecToPol returns the radius in x and the angle in y, so turning by the argument of
    // perihelion is a plain addition. The whole transformation is linear, which is why the same
    // function serves positions and velocities.
    XY polar = CalcUtil::RecToPol(x, y);
    double r = polar.x;
    double u = polar.y + w;
    return {r * (std::cos(u) * std::cos(node) - std::sin(u) * std::sin(node) * std::cos(incl)),
            r * (std::cos(u) * std::sin(node) + std::sin(u) * std::cos(node) * std::cos(incl)),
            r * std::sin(u) * std::sin(incl)};
}

double poly(const std::array<double, 16>& c, int first, double T) {
    return c[first] + c[first + 1] * T + c[first + 2] * T * T;
}

// a^1.5 of each row by the program's own power series; the semi-major axes are constants.
const std::array<double, 9>& semiMajorAxisPowers() {
    // The powers depend on constants alone, so they are computed on first use and reused for every
    // T.
    static const std::array<double, 9> powers = [] {
        std::array<double, 9> p{};
        for (int r = 0; r < 9; ++r) p[r] = MathUtils::pow(kOrbitalElements[r][6], 1.5);
        return p;
    }();
    return powers;
}

}  // namespace

std::array<GeocentricPosition, 9> geocentricSeries(double T) {
    std::array<GeocentricPosition, 9> out{};
    // Filled in the pass for row 0 and read by all later passes.
    Vec3 earth, earthV;
    for (int r = 0; r < 9; ++r) {
        const auto& c = kOrbitalElements[r];
        // The mean anomaly runs through many turns, so it is reduced before the conversion to
        // radians. Mercury at T = 1 has 149574.7944 degrees, which becomes 174.7944.
        double M = CalcUtil::Mod360(poly(c, 0, T)) / kDegPerRad;
        double e = poly(c, 3, T);
        double a = c[6];
        double E = M;
        // Solves Kepler's equation E = M + e sin E by repeated substitution. Each pass shrinks the
        // error by at least the factor e, so five passes from E = M leave at most about e^6: near
        // 0.0002 radians for Pluto's e of 0.248, far less for the rounder orbits.
        for (int k = 0; k < 5; ++k) E = M + e * std::sin(E);
        // G is the semi-major axis times the rate of change of E, so v below is the time
        // derivative of the expression for p.
        double G = 0.01720209 / (semiMajorAxisPowers()[r] * (1 - e * std::cos(E))) * a;
        double s = std::sqrt(1 - e * e);
        double w = poly(c, 7, T) / kDegPerRad;
        double node = poly(c, 10, T) / kDegPerRad;
        double incl = poly(c, 13, T) / kDegPerRad;
        Vec3 p = rotate(a * (std::cos(E) - e), a * s * std::sin(E), w, node, incl);
        Vec3 v = rotate(-G * std::sin(E), G * s * std::cos(E), w, node, incl);
        // Only the position is corrected; v remains the velocity on the plain ellipse.
        if (r >= 4) {
            const Harmony& h = planetHarmony()[r - 4];
            p.y += h.s1.at(T);
            p.x += h.s2.at(T);
            if (h.hasS3) p.z += h.s3.at(T);
        }
        // The Earth keeps its heliocentric vectors here. Seen from the Earth the Sun lies the
        // opposite way, which the half turn added to the longitude supplies; reversing both p and
        // v would leave the angular rate unchanged.
        if (r == 0) {
            earth = p;
            earthV = v;
        } else {
            p = {p.x - earth.x, p.y - earth.y, p.z - earth.z};
            // The z component is dropped because the rate uses x and y alone.
            v = {v.x - earthV.x, v.y - earthV.y, 0};
        }
        // Angular rate in the ecliptic; for the Sun the Earth's own rate.
        double rate = (p.x * v.y - p.y * v.x) / (p.x * p.x + p.y * p.y);
        GeocentricPosition& g = out[r];
        // A rate of exactly zero counts as direct.
        g.retrograde = rate < 0 ? -1 : 1;
        double distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        double lon = CalcUtil::Angle(p.x, p.y) * kDegPerRad;
        if (r == 0) lon += 180;
        lon += distance * 0.0057683 * rate * kDegPerRad;  // light time
        // Reduced last, since the half turn and the light-time term can carry the sum outside one
        // turn.
        g.longitude = CalcUtil::Mod360(lon);
        double lat = CalcUtil::Angle(std::sqrt(p.x * p.x + p.y * p.y), p.z);
        // Southern latitudes arrive as angles just under a full turn: 6.248 radians becomes
        // -0.035, about -2 degrees. The test relies on northern latitudes staying below 0.35
        // radians, about 20 degrees.
        if (lat > 0.35) lat -= 2 * M_PI;
        g.latitude = lat * kDegPerRad;
    }
    return out;
}

}  // namespace hv
