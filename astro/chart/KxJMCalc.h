#pragma once
// The birth-moment astronomy: one birth record becomes universal time and Julian day, sidereal
// time and obliquity, the tropical longitudes of the bodies and of the ascendant (from the
// ephemeris), the program's own retrograde flags and Placidus cusps, the base ayanamsa, sunrise,
// sunset and the upagraha longitudes. All work happens in the constructor.
#include <array>
#include <memory>
#include <string>

#include "astro/chart/BirthDetails.h"
#include "foundation/ValueRecords.h"

namespace hv {

class Ephemeris;

// 45 slots, 1-based: 1-9 Moon .. Ketu, 10 Lagna, 11 Gulika (ghatis), 12-14 Uranus .. Pluto,
// 15-28 retrograde flags of bodies 1-14, 29-38 upagrahas, 41 sunrise, 42 sunset (hours),
// 43 zone time less local mean time (hours), 44 base ayanamsa (arc-minutes).
using LongitudeArray = std::array<double, 45>;
// Start and end hours of Kala, Ardhaprahara, Mrityu, Yamakantaka and Gulika; slot 0 empty.
using UpagrahaPeriods = std::array<XY, 6>;

class kxJMCalc {
public:
    // Computes everything with the process-wide ephemeris. Rewrites a TimeCorrection of 3 to 1
    // in the given record (the chart passes its own private copy).
    explicit kxJMCalc(BirthDetails& details);
    kxJMCalc(BirthDetails& details, Ephemeris& ephemeris);

    const LongitudeArray& getPlanetsR() const { return planetsR; }
    const UpagrahaPeriods& getGulikadhiStartEnd() const { return upagrahaStartEnd; }
    // Slots 1-12: the tropical Placidus cusps.
    std::array<double, 13> getBhavaSayanaPositions() const;
    // Slots 1-12: the tropical Placidus cusps (the program's own routine, the ascendant taken
    // from the ephemeris).
    std::array<double, 16> Placidus() const;

    // Base ayanamsa in arc-minutes for T Julian centuries since 1900 January 0.5.
    static double GetAyanamsa(double T);
    // Weekday 1 (Sunday) .. 7 (Saturday) of a civil date.
    static int kxDOW(int year, int month, int day);

    // Sunrise (x) and sunset (y) in birth-clock hours for the Sun's ecliptic longitude and
    // latitude in degrees; writes the zone-to-local-mean-time difference into slot 43.
    XY SunCalc(double sunLongitude, double sunLatitude);
    // Longitudes of the day-part upagrahas (slots 1-5) and the ghati Gulika (slot 11); fills
    // upagrahaStartEnd.
    std::array<double, 12> GetGulikaLongitude(const XY& sunriseSunset);
    // The ascendant in degrees rising at a birth-clock time of a day number.
    double UpaGrahaCalc(double time, double dayNumber) const;

    // Fields, read by the chart.
    double julianCenturies = 0;  // T since JD 2415020
    double L5 = 0;               // longitude, radians, west positive
    double LA = 0;               // latitude, radians, north positive, limited to +-66 degrees
    double WT = 0;               // universal time of birth, hours
    double kxOB = 0;             // obliquity, radians
    double TZ = 0;               // zone correction, hours (east negative)
    double julianTime = 0;       // Julian day (UT) of the birth moment
    double geolat = 0;           // degrees, north positive, not limited
    double geolon = 0;           // degrees, east positive
    int julianDay = 0;           // day number of the civil date
    int BirthDay = 0, BirthMon = 0, BirthYear = 0;
    LongitudeArray planetsR{};
    int SunriseMethod = 1, GulikadiMethod = 1;
    double rightAscension = 0;     // RAMC, radians
    double eclipticObliquity = 0;  // radians
    UpagrahaPeriods upagrahaStartEnd{};
    double dbltzone = 0, dbllong = 0, dbllat = 0;
    int intTZDir = 1, intLonDir = 1, intLatDir = 1;
    double worldTime = 0;

private:
    void calcPlanets(Ephemeris& ephemeris);
    double PlacidusCalc(int flag, double start, double base, double factor) const;
};

// Reads a direction text the one way the system reads it: trimmed and upper-cased.
std::string directionText(const std::string& text);

}  // namespace hv
