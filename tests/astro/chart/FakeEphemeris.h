#pragma once
// A fixed ephemeris for tests: set longitudes per body and an ascendant; delta T is 0. It records
// the arguments of the last ascendant call, so tests can see how direction texts were read.
#include <array>

#include "astro/chart/Ephemeris.h"

namespace hv::test {

class FakeEphemeris : public Ephemeris {
public:
    std::array<double, 11> longitudes{};  // by library body number
    double ascendantValue = 0;
    double lastGeolat = 0, lastGeolon = 0, lastJdUt = 0;
    int calls = 0;

    double deltaT(double) override { return 0; }
    double longitude(int body, double) override {
        ++calls;
        return longitudes.at(body);
    }
    double ascendant(double jdUt, double geolat, double geolon) override {
        lastJdUt = jdUt;
        lastGeolat = geolat;
        lastGeolon = geolon;
        return ascendantValue;
    }
};

}  // namespace hv::test
