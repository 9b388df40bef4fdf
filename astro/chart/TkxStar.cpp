#include "astro/chart/TkxStar.h"

#include <algorithm>
#include <cmath>

#include "astro/chart/TkxViews.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

// The Vimshottari order of lords: position 1-9 to body and body 1-9 to position.
constexpr int kOrderBody[10] = {0, 9, 4, 2, 1, 5, 8, 6, 7, 3};
constexpr int kBodyOrder[10] = {0, 4, 3, 9, 2, 5, 7, 8, 6, 1};

}  // namespace

TkxStar::TkxStar(PlanetRefs planetRef, int planet) : planetRef_(std::move(planetRef)), planet_(planet) {
    // Stars of 800 arc-minutes from 0 Aries.
    value_ = static_cast<int>(std::fmod(longitude() * 60 / 800, 27)) + 1;
}

double TkxStar::longitude() const { return recordAt(planetRef_, planet_).Longitude; }

double TkxStar::Dasabalance() const {
    double Y = kxConstants::kxDasaPeriodOfAPlanet[kxConstants::kxStarLord[value_]];
    double e = longitude() * 60 - (value_ - 1) * 800;
    return Y - e * Y / 800;
}

double TkxStar::ElapsedLongitude() const {
    return std::max(0.0, longitude() * 60 - (value_ - 1) * 800.0) / 60;
}

TkxPlanet TkxStar::Lord() const { return TkxPlanet(planetRef_, kxConstants::kxStarLord[value_]); }

int TkxStar::Quarter() const { return static_cast<int>(ElapsedLongitude() * 60 / 200) + 1; }

int TkxStar::SubLordAtALevel(int level) const {
    double x = ElapsedLongitude() * 60;
    int lord = kxConstants::kxStarLord[value_];
    double start = 0, end = 800;
    for (int l = 0; l < level; ++l) {
        double step = (end - start) / 120;
        double previousEnd = start;
        int position = kBodyOrder[lord];
        // A position exactly on a boundary belongs to the earlier lord; the ninth lord closes
        // the span even when rounding leaves its end a hair below x.
        for (int k = 0; k < 9; ++k) {
            int candidate = kOrderBody[(position - 1 + k) % 9 + 1];
            double g = previousEnd + kxConstants::kxDasaPeriodOfAPlanet[candidate] * step;
            if (g >= x || k == 8) {
                lord = candidate;
                start = previousEnd;
                end = g;
                break;
            }
            previousEnd = g;
        }
    }
    return lord;
}

TkxPlanet TkxStar::subLord() const { return TkxPlanet(planetRef_, SubLordAtALevel(1)); }

TkxPlanet TkxStar::subsubLord() const { return TkxPlanet(planetRef_, SubLordAtALevel(2)); }

}  // namespace hv
