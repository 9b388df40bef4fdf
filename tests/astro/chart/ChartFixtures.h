#pragma once
// Birth records for the chart tests.
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "astro/chart/TkxJCoreInput.h"
#include "astro/chart/TkxPlanetRef.h"

namespace hv::test {

struct Birth {
    int year, month, day, hour, minute, second;
    int zoneHour, zoneMinute;
    const char* zoneDir;
    int timeCorrection;
    int latDegree, latMinute;
    const char* latDir;
    int lonDegree, lonMinute;
    const char* lonDir;
    const char* label;
};

inline void PrintTo(const Birth& b, std::ostream* os) { *os << b.label; }

inline TkxJCoreInput inputFor(const Birth& b, const std::string& ayanamsa = "0") {
    TkxJCoreInput in;
    in.Ayanamsa = ayanamsa;
    PersonalData& p = in.BirthDet.person;
    p.BirthYear = b.year;
    p.BirthMonth = b.month;
    p.BirthDay = b.day;
    p.BirthHour = b.hour;
    p.BirthMinute = b.minute;
    p.BirthSecond = b.second;
    p.TimeZoneHour = b.zoneHour;
    p.TimeZoneMin = b.zoneMinute;
    p.TimeZoneDir = b.zoneDir;
    p.TimeCorrection = b.timeCorrection;
    p.LatDegree = b.latDegree;
    p.LatMinute = b.latMinute;
    p.LatDirection = b.latDir;
    p.LongDegree = b.lonDegree;
    p.LongMinute = b.lonMinute;
    p.LongDirection = b.lonDir;
    p.Place = b.label;
    p.Gender = "M";
    return in;
}

// Kochi, 17 May 1990, 06:30 Indian Standard Time: a morning birth just after sunrise.
inline const Birth kKochi{1990, 5, 17, 6, 30, 0, 5, 30, "E", 0, 10, 1, "N", 76, 16, "E", "Kochi"};

// Real birth moments that the tests against the ephemeris library share: both hemispheres, east
// and west zones, before sunrise, near and at midnight.
inline const Birth kNewYork{1975, 12, 3, 23, 50, 0, 5, 0, "W", 0, 40, 43, "N", 74, 0, "W", "New York"};  // near midnight
inline const Birth kSydney{1988, 7, 22, 4, 15, 0, 10, 0, "E", 0, 33, 52, "S", 151, 12, "E", "Sydney"};  // before sunrise
inline const Birth kLondon{2001, 3, 21, 0, 5, 0, 0, 0, "E", 0, 51, 30, "N", 0, 7, "W", "London"};  // after midnight
inline const Birth kBuenosAires{1960, 1, 10, 12, 0, 0, 3, 0, "W", 0, 34, 36, "S", 58, 22, "W", "Buenos Aires"};  // noon
inline const Birth kTokyo{2015, 10, 5, 18, 20, 0, 9, 0, "E", 0, 35, 41, "N", 139, 41, "E", "Tokyo"};  // after sunset
inline const Birth kHonolulu{1969, 7, 20, 20, 17, 0, 10, 0, "W", 0, 21, 18, "N", 157, 51, "W", "Honolulu"};  // evening
inline const Birth kDelhi{1947, 8, 15, 0, 0, 0, 5, 30, "E", 0, 28, 39, "N", 77, 13, "E", "Delhi"};  // midnight
inline const Birth kHelsinki{1999, 3, 20, 23, 0, 0, 2, 0, "E", 0, 60, 10, "N", 24, 56, "E", "Helsinki"};  // equinox night

// Chart records without a chart: the given longitudes (degrees) for bodies 1-21, every other body
// 1-11 in the middle of its own sign (body b in sign b), houses counted from `referenceSign` as
// the chart's FromRasi counts them.
inline PlanetRefs recordsWith(const std::map<int, double>& longitudes, int referenceSign = 1) {
    auto refs = std::make_shared<TkxPlanetRefArray>();
    for (int b = 1; b <= 21; ++b) {
        auto it = longitudes.find(b);
        double lon = it != longitudes.end() ? it->second : (b <= 11 ? (b - 1) * 30 + 15 : 0.0);
        int rasi = static_cast<int>(std::floor(lon / 30)) + 1;
        int house = rasi >= referenceSign ? rasi - referenceSign + 1 : rasi + 13 - referenceSign;
        (*refs)[b] = TkxPlanetRef(b <= 11 ? house : 0, rasi, lon, 0);
    }
    (*refs)[0].House = referenceSign;
    (*refs)[0].Rasi = referenceSign;
    return refs;
}

// The middle of a sign 1-12, in degrees.
inline double inSign(int sign, double degrees = 15) { return (sign - 1) * 30 + degrees; }

}  // namespace hv::test
