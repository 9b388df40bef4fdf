#pragma once
// Angles in degrees and radians, sexagesimal conversions and the day number of a civil date.
// Arc tangents come from MathUtils, so results match the chart's own series.
#include <string>

#include "foundation/ValueRecords.h"

namespace hv {

class CalcUtil {
public:
    static constexpr double PI180 = 57.29577951308232;   // degrees per radian
    static constexpr double PI2 = 6.283185307179586;
    static constexpr double PIH = 1.5707963267948966;
    static constexpr double SignAngleR = 0.5235987755982988;  // one sign, pi/6
    static constexpr int SignAngleD = 30;

    // Julian day number (at noon) of a civil date; Gregorian after 1582-10-15, Julian before.
    static int julianDay(int day, int month, int year);

    // x in [0, 360): one step of +-360, then a floor reduction when still outside.
    static double Mod360(double x);
    static double Mod2PI(double x);
    // x in [0, 360) by steps of +-360.
    static double CorrectRangeofALongitude(double x);
    // Direction of the vector (x, y) in radians, in [0, 2pi).
    static double Angle(double x, double y);
    // Signed difference a - b brought into (-pi, pi].
    static double MinDifference(double a, double b);
    // Unsigned distance of two angles, at most pi.
    static double MinDistance(double a, double b);
    static double RSgn(double x);
    static double DFromR(double x) { return x * PI180; }
    static double RFromD(double x) { return x / PI180; }
    // h + (m + s / 60) / 60 degrees (or hours), and the same in radians.
    static double DFromHMS(int s, int m, int h);
    static double RFromHMS(int s, int m, int h);
    // Sine of x degrees.
    static double RSinD(double x);
    // (r cos angle, r sin angle).
    static XY PolToRec(double angle, double r);
    // (radius, Angle(x, y)).
    static XY RecToPol(double x, double y);
    // Whole degrees, minutes and seconds of x degrees (or radians), each by floor.
    static void HMSFromD(HMS& target, double x);
    static void HMSFromR(HMS& target, double x);
    // Appends x radians as degrees, minutes and seconds (the HMS text) to the buffer.
    static void HMStringFromR(std::string& buffer, double x);
    // The sign division of x radians: floor(x / (pi/6)) modulo the index-th number of parts
    // (Constants::NUMBER_SIGN), and the position within it scaled to that part's arc.
    static int ZFromR(double x, int index);
    static double DrawFromR(double x, int index);
    // Rotation of spherical coordinates (longitude, latitude in radians) about the x axis by the
    // obliquity: a positive obliquity takes equatorial to ecliptic coordinates.
    static XY CoorXform(double lon, double lat, double obliquity);
    // Right ascension and declination to ecliptic longitude and latitude (radians).
    static XY SphToEcl(double ra, double dec, double obliquity);
};

}  // namespace hv
