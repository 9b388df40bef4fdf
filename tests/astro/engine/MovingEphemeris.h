#pragma once
// Fixed placements for the calculator tests: an ephemeris whose bodies move along set
// polynomials of time, and birth records at Kochi on the ayanamsa "none", so that the sidereal
// longitudes of a chart are exactly the longitudes set here.
#include <array>
#include <cmath>
#include <memory>

#include "astro/chart/Ephemeris.h"
#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxJCoreInput.h"

namespace hv::test {

class MovingEphemeris : public Ephemeris {
public:
    // Degrees at jd0, degrees per day and degrees per day squared, by library body number.
    struct Motion {
        double at = 0, perDay = 0, perDay2 = 0;
    };
    std::array<Motion, 11> bodies{};
    double jd0 = 0;
    double ascendantValue = 15;  // tropical ascendant, degrees

    double deltaT(double) override { return 0; }
    double longitude(int body, double jdEt) override {
        const Motion& m = bodies.at(body);
        double t = jdEt - jd0;
        double x = std::fmod(m.at + m.perDay * t + m.perDay2 * t * t, 360.0);
        return x < 0 ? x + 360 : x;
    }
    double ascendant(double, double, double) override { return ascendantValue; }

    // Places a body (chart numbering: 1 Moon, 2 Sun, 3 Mercury .. 7 Saturn, 8 Rahu) at rest.
    void place(int chartBody, double degrees) { bodies.at(libraryBody(chartBody)) = Motion{degrees, 0, 0}; }
    void move(int chartBody, double degrees, double perDay, double perDay2 = 0) {
        bodies.at(libraryBody(chartBody)) = Motion{degrees, perDay, perDay2};
    }
    static int libraryBody(int chartBody) {
        constexpr int kLibrary[9] = {-1, kEphMoon, kEphSun, kEphMercury, kEphVenus, kEphMars, kEphJupiter, kEphSaturn, kEphMeanNode};
        return kLibrary[chartBody];
    }
};

// Kochi, zone +5:30, ayanamsa "none" (sidereal = tropical).
inline TkxJCoreInput kochiAt(int year, int month, int day, int hour, int minute, int second = 0,
                             const char* ayanamsa = "3") {
    TkxJCoreInput in;
    in.Ayanamsa = ayanamsa;
    PersonalData& p = in.BirthDet.person;
    p.BirthYear = year, p.BirthMonth = month, p.BirthDay = day;
    p.BirthHour = hour, p.BirthMinute = minute, p.BirthSecond = second;
    p.TimeZoneHour = 5, p.TimeZoneMin = 30, p.TimeZoneDir = "E";
    p.LatDegree = 10, p.LatMinute = 1, p.LatDirection = "N";
    p.LongDegree = 76, p.LongMinute = 16, p.LongDirection = "E";
    p.Place = "Kochi";
    p.Gender = "M";
    return in;
}

// The universal-time Julian day of a birth record, as the chart computes it.
inline double julianDayOf(const TkxJCoreInput& input) {
    BirthDetails details = input.BirthDet;
    MovingEphemeris still;
    return kxJMCalc(details, still).julianTime;
}

// A moving ephemeris installed for the process while the object lives, its time origin at the
// birth moment of `input`.
class MovingSky {
public:
    explicit MovingSky(const TkxJCoreInput& input) : sky(std::make_shared<MovingEphemeris>()), scope_(sky) {
        sky->jd0 = julianDayOf(input);
    }
    std::shared_ptr<MovingEphemeris> sky;

private:
    ScopedEphemeris scope_;
};

}  // namespace hv::test
