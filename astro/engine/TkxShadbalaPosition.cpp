// Positional strength (sthana bala) of the planetary strength: exaltation, dignity in the seven
// divisional charts, odd and even signs, angles and decanates.
#include <cmath>

#include "astro/chart/TkxViews.h"
#include "astro/engine/TkxShadbala.h"

namespace hv {

namespace {

// Deepest debilitation points, Moon to Saturn (degrees).
constexpr double kDebilitation[8] = {0, 213, 190, 345, 177, 118, 275, 20};
// The seven divisional charts of the dignity strength: D1, D2, D3, D7, D9, D12, D30.
constexpr int kSaptaVarga[7] = {1, 2, 3, 5, 6, 8, 13};
constexpr int kRasiChart = 1, kNavamsaChart = 6;

// Compound relationship from the permanent (n) and temporary (t) ones.
int compound(int n, int t) {
    if (n == 3) return 3;
    return n + (t == 1 ? 1 : -1);
}

double dignityPoints(int compoundRelationship) {
    switch (compoundRelationship) {
        case 3: return 30;
        case 2: return 22.5;
        case 1: return 15;
        case 0: return 7.5;
        case -1: return 3.75;
        default: return 1.875;
    }
}

}  // namespace

TkxBala TkxShadbala::calcUchabala() const {
    TkxBala r;
    for (int p = 1; p <= 7; ++p) {
        double e = L(p) - kDebilitation[p];
        if (e < 0) e += 360;
        if (e > 180) e = 360 - e;
        r.FBala[p] = Round(e / 180 * 60, 2);
    }
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcMooladibala() {
    int varga[12][17] = {};
    for (int b = 1; b <= 11; ++b) {
        TkxPlanet view = planet(b);
        for (int k = 1; k <= 16; ++k) varga[b][k] = view.Varga(k);
        intNavamsa[b] = varga[b][kNavamsaChart];
    }
    TkxBala r;
    for (int p = 1; p <= 7; ++p) {
        bool moolatrikona = planet(p).IsInMoolaTrikona();
        double sum = 0;
        for (int k : kSaptaVarga) {
            double points;
            if (k == kRasiChart && moolatrikona) {
                points = 45;
            } else {
                int lord = LordOfAZodiac(varga[p][k]);
                int n = PermanentRelationshipOfPlanets(p, lord);
                int t = TemporaryRelationshipOfPlanets(sign(p), sign(lord));
                points = dignityPoints(compound(n, t));
            }
            sum = Round(sum + points, 2);
        }
        r.FBala[p] = sum;
    }
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcOjayugmabala() const {
    TkxBala r;
    for (int p = 1; p <= 7; ++p) {
        // The Moon and Venus gain in even signs, the others in odd signs.
        int wanted = p == 1 || p == 4 ? 0 : 1;
        double v = 0;
        if (sign(p) % 2 == wanted) v += 15;
        if (intNavamsa[p] % 2 == wanted) v += 15;
        r.FBala[p] = v;
    }
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcKendrabala() const {
    TkxBala r;
    for (int p = 1; p <= 7; ++p) {
        int h = sign(p) - sign(10) + 1;
        if (h <= 0) h += 12;
        r.FBala[p] = h % 3 == 1 ? 60 : h % 3 == 2 ? 30 : 15;
    }
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcDrekkanabala() const {
    // First decanate: Sun, Mars, Jupiter; second: Mercury, Saturn; third: Moon, Venus.
    static constexpr int kDecanate[8] = {0, 3, 1, 2, 3, 1, 1, 2};
    TkxBala r;
    for (int p = 1; p <= 7; ++p) {
        // The exact remainder: L/30 less its whole part, times 30, puts 40.0 at 9.999...
        double d = std::fmod(L(p), 30.0);
        int decanate = d < 10 ? 1 : d < 20 ? 2 : 3;
        r.FBala[p] = d >= 0 && d < 30 && decanate == kDecanate[p] ? 15 : 0;
    }
    r.Update();
    return r;
}

}  // namespace hv
