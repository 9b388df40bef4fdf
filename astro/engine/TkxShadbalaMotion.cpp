// Natural, aspect and motional strength of the planetary strength, with the aspect tables.
#include <cmath>
#include <string>

#include "astro/chart/TkxViews.h"
#include "astro/engine/TkxShadbala.h"
#include "foundation/Calendar.h"
#include "foundation/Errors.h"

namespace hv {

namespace {

// Reduces by whole turns into [0, 360); for the positive values of births after 1900 this is
// the subtraction of 360 x trunc(value / 360).
double turnsOff(double x) { return x - 360 * std::floor(x / 360); }

// Brings hours into [0, 24), moving the day count with them.
void intoDay(double& t, int64_t& n) {
    while (t < 0) t += 24, --n;
    while (t >= 24) t -= 24, ++n;
}

}  // namespace

TkxBala TkxShadbala::calcNisargikaBala() const {
    static constexpr double kNatural[8] = {0, 51.43, 60.0, 25.7, 42.85, 17.14, 34.28, 8.57};
    TkxBala r;
    for (int p = 1; p <= 7; ++p) r.FBala[p] = kNatural[p];
    r.Update();
    return r;
}

double TkxShadbala::OrdinaryAspect(double e) {
    if (e < 30) return 0;
    if (e < 60) return (e - 30) / 2;
    if (e < 90) return e - 60 + 15;
    if (e < 120) return (120 - e) / 2 + 30;
    if (e < 150) return 150 - e;
    if (e < 180) return (e - 150) * 2;
    if (e < 300) return (300 - e) / 2;
    return 0;
}

double TkxShadbala::SpecialAspect(int planet, double e) {
    switch (planet) {
        case 5: return (90 <= e && e <= 120) || (210 <= e && e <= 240) ? 15 : 0;
        case 6: return (120 <= e && e <= 150) || (240 <= e && e <= 270) ? 30 : 0;
        case 7: return (60 <= e && e <= 90) || (270 <= e && e <= 300) ? 45 : 0;
        default: return 0;
    }
}

void TkxShadbala::buildAspectTables() {
    dblDrishtiVal = {};
    dblVDrishtiVal = {};
    for (int i = 1; i <= 7; ++i) {
        for (int j = 1; j <= 7; ++j) {
            double e = L(j) - L(i);
            if (e < 0) e += 360;
            dblDrishtiVal[i][j] = Round(OrdinaryAspect(e), 2);
            dblVDrishtiVal[i][j] = SpecialAspect(i, e);
        }
    }
}

TkxBala TkxShadbala::calcDrikBala() {
    buildAspectTables();
    bool isBenefic[8];
    for (int i = 1; i <= 7; ++i) isBenefic[i] = benefic(i);
    TkxBala r;
    for (int j = 1; j <= 7; ++j) {
        double subha = 0, asubha = 0;
        for (int i = 1; i <= 7; ++i) {
            double& sum = isBenefic[i] ? subha : asubha;
            sum = Round(sum + (dblDrishtiVal[i][j] + dblVDrishtiVal[i][j]), 2);
        }
        dblDrishtiPinda[j] = subha - asubha;
        r.FBala[j] = Round(dblDrishtiPinda[j] / 4, 2);
    }
    r.Update();
    return r;
}

XY TkxShadbala::getDrishtiVal(int aspecting, int aspected) {
    auto check = [](int index) {
        if (index < 0 || index > 10) throw IndexError("Index " + std::to_string(index) + " out of bounds for length 11");
    };
    check(aspecting);
    check(aspected);
    buildAspectTables();
    double sign = benefic(aspecting) ? 1 : -1;
    return XY(sign * dblDrishtiVal[aspecting][aspected], sign * dblVDrishtiVal[aspecting][aspected]);
}

double TkxShadbala::getDrishtiValuesFor(int i, int j) const {
    return benefic(i) ? dblDrishtiVal[i][j] : -dblDrishtiVal[i][j];
}

double TkxShadbala::getVDrishtiValuesFor(int i, int j) {
    bool empty = true;
    for (int a = 1; a <= 7 && empty; ++a)
        for (int b = 1; b <= 7 && empty; ++b) empty = dblVDrishtiVal[a][b] == 0;
    if (empty) calcDrikBala();
    return benefic(i) ? dblVDrishtiVal[i][j] : -dblVDrishtiVal[i][j];
}

// Aspects received from the benefics (positive) or from the other planets (negated).
TkxBala TkxShadbala::calcTotalSubhaAsubha(bool benefics) {
    TkxBala r;
    for (int i = 1; i <= 7; ++i) {
        if (benefic(i) != benefics) continue;
        for (int j = 1; j <= 10; ++j)
            r.FBala[j] = Round(getDrishtiValuesFor(i, j) + r.FBala[j] + getVDrishtiValuesFor(i, j), 2);
    }
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcDrishtiPinda() const {
    TkxBala r;
    for (int j = 1; j <= 7; ++j) r.FBala[j] = Round(dblDrishtiPinda[j], 2);
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcCheshtaBala() {
    // Days from 1 January 1900, signed so that earlier births run time backwards; a birth before
    // sunrise belongs to the previous day.
    int64_t n = Calendar::daysFromCivil(BYear, BMon, BDay) - Calendar::daysFromCivil(1900, 1, 1);
    if (FBirthDecimal < 12 && FBirthDecimal < FSunrisedecimal) --n;

    double t = FBirthDecimal + FMDiffValue / 60;  // local mean time
    intoDay(t, n);
    // Mean time of the 76 degrees east meridian, four minutes per degree; W is west positive,
    // so one expression serves every longitude up to and including both sides of 180 degrees.
    double W = FBirthLongitude;
    t = t + (W + 76) * 4 / 60;
    intoDay(t, n);
    double T = n + t / 24;

    double Y = BYear - 1901;
    double sun = 257.4568 + 0.985602654 * T;
    double mean[8] = {0, 0, 0, sun, sun, 270.22 + 0.52401935 * T, 220.04 + 0.0830963 * T - (3.3 + 0.0067 * Y),
                      236.74 + 0.03343935 * T + (5 + 0.001 * Y)};
    double apex[8] = {0, 0, 0, 164 + 4.0923181 * T + (6.67 - 0.00133 * Y), 328.51 + 1.60214645 * T - (5 + 0.001 * Y),
                      sun, sun, sun};
    TkxBala r;
    for (int p = 3; p <= 7; ++p) {
        double M = turnsOff(mean[p]), S = turnsOff(apex[p]);
        double K = S - (L(p) + M) / 2;
        if (K < 0) K += 360;
        if (K > 180) K = 360 - K;
        dblCheshtaKendra[p] = K;
        r.FBala[p] = Round(K / 3, 2);
    }
    r.Update();
    return r;
}

}  // namespace hv
