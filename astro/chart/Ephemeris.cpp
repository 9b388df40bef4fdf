/*
 * Keeps one ephemeris instance for the process and serialises the C library behind its own
 * implementation. current() prefers an installed instance and otherwise builds the library's own
 * on first need; each calculation then locks the library for its own duration.
 */
#include "astro/chart/Ephemeris.h"

#include <swephexp.h>

#include <mutex>

namespace hv {

namespace {

// The library keeps global state (caches, the ephemeris path), so calls are serialised.
std::mutex& libraryMutex() {
    static std::mutex m;
    return m;
}

// Separate from libraryMutex because current() holds this one while library() may run the
// SweEphemeris constructor, which locks the other; a single std::mutex would be locked twice by
// the same thread.
std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<Ephemeris>& installed() {
    static std::shared_ptr<Ephemeris> e;
    return e;
}

std::shared_ptr<Ephemeris> library() {
    static std::shared_ptr<Ephemeris> e = std::make_shared<SweEphemeris>();
    return e;
}

}  // namespace

std::shared_ptr<Ephemeris> Ephemeris::current() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (installed()) return installed();
    return library();
}

std::shared_ptr<Ephemeris> Ephemeris::install(std::shared_ptr<Ephemeris> ephemeris) {
    std::lock_guard<std::mutex> lock(instanceMutex());
    // Null when nothing was installed, so handing the result back to install() restores the
    // library's own instance.
    std::shared_ptr<Ephemeris> old = installed();
    installed() = std::move(ephemeris);
    return old;
}

SweEphemeris::SweEphemeris() {
    std::lock_guard<std::mutex> lock(libraryMutex());
    // No ephemeris path: only the built-in analytical ephemeris is used.
    swe_set_ephe_path(nullptr);
}

double SweEphemeris::deltaT(double jdUt) {
    std::lock_guard<std::mutex> lock(libraryMutex());
    return swe_deltat(jdUt);
}

double SweEphemeris::longitude(int body, double jdEt) {
    double xx[6] = {0, 0, 0, 0, 0, 0};
    char serr[AS_MAXCH] = {0};
    std::lock_guard<std::mutex> lock(libraryMutex());
    swe_calc(jdEt, body, SEFLG_MOSEPH, xx, serr);  // the return code is not used
    return xx[0];
}

double SweEphemeris::ascendant(double jdUt, double geolat, double geolon) {
    // The library fills 13 cusp slots for this house system, slot 0 unused, and puts the ascendant
    // first in ascmc.
    double cusps[13] = {0};
    double ascmc[10] = {0};
    std::lock_guard<std::mutex> lock(libraryMutex());
    swe_houses(jdUt, geolat, geolon, 'P', cusps, ascmc);
    return ascmc[0];
}

}  // namespace hv
