#pragma once
// The one door to the ephemeris library: tropical longitudes, the Placidus ascendant and delta T.
// The chart asks the process-wide instance, which tests can replace for the whole process, so
// that every chart (including charts recomputed from a copy of an input) sees the same fake.
#include <memory>

namespace hv {

// Body numbers of the ephemeris library.
enum EphemerisBody {
    kEphSun = 0, kEphMoon = 1, kEphMercury = 2, kEphVenus = 3, kEphMars = 4, kEphJupiter = 5,
    kEphSaturn = 6, kEphUranus = 7, kEphNeptune = 8, kEphPluto = 9, kEphMeanNode = 10
};

class Ephemeris {
public:
    virtual ~Ephemeris() = default;
    // Delta T in days for a Julian day in universal time.
    virtual double deltaT(double jdUt) = 0;
    // Tropical ecliptic longitude in degrees of a body at a Julian day in ephemeris time.
    virtual double longitude(int body, double jdEt) = 0;
    // Placidus ascendant in degrees for a Julian day in universal time; latitude north positive,
    // longitude east positive, both in degrees.
    virtual double ascendant(double jdUt, double geolat, double geolon) = 0;

    // The instance in force; the library's own unless one was installed.
    static std::shared_ptr<Ephemeris> current();
    // Installs an instance for the whole process (null restores the library); returns the old one.
    static std::shared_ptr<Ephemeris> install(std::shared_ptr<Ephemeris> ephemeris);
};

// The ephemeris library with its built-in analytical ephemeris (no data files).
class SweEphemeris : public Ephemeris {
public:
    SweEphemeris();
    double deltaT(double jdUt) override;
    double longitude(int body, double jdEt) override;
    double ascendant(double jdUt, double geolat, double geolon) override;
};

// Installs an instance for the lifetime of the object (tests).
class ScopedEphemeris {
public:
    explicit ScopedEphemeris(std::shared_ptr<Ephemeris> ephemeris)
        : previous_(Ephemeris::install(std::move(ephemeris))) {}
    ~ScopedEphemeris() { Ephemeris::install(previous_); }
    ScopedEphemeris(const ScopedEphemeris&) = delete;
    ScopedEphemeris& operator=(const ScopedEphemeris&) = delete;

private:
    std::shared_ptr<Ephemeris> previous_;
};

}  // namespace hv
