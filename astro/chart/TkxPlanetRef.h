#pragma once
// The stored bodies of a chart and the bhava record.
#include <array>
#include <memory>

namespace hv {

struct TkxPlanetRef {
    int House = 0;        // 1-12 from the reference sign of the last FromPos/FromRasi; 0 before
    int Rasi = 0;         // sign 1-12 of Longitude
    double Longitude = 0;  // sidereal degrees, [0, 360)
    int Retrograde = 0;   // -1 retrograde, 1 direct, 0 where no flag exists

    TkxPlanetRef() = default;
    TkxPlanetRef(int house, int rasi, double longitude, int retrograde)
        : House(house), Rasi(rasi), Longitude(longitude), Retrograde(retrograde) {}
};

// Record 0 is the reference record; 1-11 Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Rahu,
// Ketu, Lagna, Gulika; 12-21 Kala, Ardhaprahara, Mrityu, Yamakantaka, Gulika (day part),
// Parivesha, Indrachapa, Vyatipata, Upaketu, Dhuma.
using TkxPlanetRefArray = std::array<TkxPlanetRef, 22>;
// The chart's records, shared by the chart and every view over it.
using PlanetRefs = std::shared_ptr<TkxPlanetRefArray>;

// Record `index` of the chart's records; raises IndexError outside 0-21.
const TkxPlanetRef& recordAt(const PlanetRefs& refs, int index);

struct TkxBhavaSpudam {
    double bhavaStart = 0;  // sidereal degrees, [0, 360)
    double bhavaMiddle = 0;
    double bhavaEnd = 0;

    TkxBhavaSpudam() = default;
    TkxBhavaSpudam(double start, double middle, double end) : bhavaStart(start), bhavaMiddle(middle), bhavaEnd(end) {}
};

}  // namespace hv
