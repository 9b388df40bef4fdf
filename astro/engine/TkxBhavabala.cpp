/*
 * Scores the twelve houses of a chart inside the constructor, which first copies the chart data it
 * needs and then fills the rows in order of dependency. Lord, directional and aspect strength come
 * first, their sum gives the total, and the total in rupas gives the rank. The aspect step also
 * leaves per-planet tables and per-house sums in private members, which the last three rows and
 * the two aspect getters read. The planetary strength supplies the lords' totals and is not kept.
 */
#include "astro/engine/TkxBhavabala.h"

#include <memory>
#include <string>

#include "astro/chart/TkxJCore.h"
#include "astro/chart/TkxViews.h"
#include "foundation/Errors.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

bool validPlanetHouse(int p, int h) { return p >= 1 && p <= 7 && h >= 1 && h <= 12; }

}  // namespace

TkxBhavabala::TkxBhavabala(const TkxJCore& chart, const TkxShadbala& strength)
    : TkxBhavabala(StrengthChart::of(chart), strength) {}

TkxBhavabala::TkxBhavabala(const StrengthChart& chart, const TkxShadbala& strength)
    : records_(std::make_shared<TkxPlanetRefArray>(chart.records)) {
    // The flags, Mercury method, longitudes and house middles must all be set before the first row
    // below is computed, because the row methods read them from the members.
    for (int p = 1; p <= 7; ++p) benefic_[p] = TkxPlanet(records_, p).IsBenefic();
    MercuryBeneficMethod = chart.mercuryBeneficMethod;
    PlanetsArrayNirayana = chart.nirayana;
    for (int h = 1; h <= 12; ++h) dblHs[h] = chart.bhavaMiddles[h];

    BhavadipatiBala = getBhavadiPatiBala(strength);
    BhavadigBala = getBhavadigBala();
    BhavaDrishtiBala = getBhavaDrishtiBala();
    TotalBhavaBala = getTotalBhavaBala();
    BhavaBalaInRupas = getBhavaBalaInRupas();
    RelativeRank = getRelativeRank();
    DrishtiPinda = getDrishtiPinda();
    TotalSubhaBala = getTotalSubha();
    TotalAsubhaBala = getTotalAsubha();
}

bool TkxBhavabala::benefic(int p) const { return p >= 1 && p <= 7 ? benefic_[p] : TkxPlanet(records_, p).IsBenefic(); }

bool TkxBhavabala::isSubhaDrik(int p) const {
    if (MercuryBeneficMethod == kxConstants::kxMercuryBeneficMethodBhavaBala_AlwaysBenefic)
        return p == 1 || p == 3 || p == 4 || p == 6;
    // The Moon counts as benefic here even when its record says otherwise.
    return benefic(p) || p == 1;
}

double TkxBhavabala::getSamanyaDrishtiValuesFor(int p, int h) const {
    if (!validPlanetHouse(p, h)) throw IndexError("No aspect of planet " + std::to_string(p) + " on house " + std::to_string(h));
    // The tables hold unsigned values, so the sign is applied on reading and follows the same rule
    // that sorts the sums in getBhavaDrishtiBala.
    return isSubhaDrik(p) ? dblBDrishtival[p][h] : -dblBDrishtival[p][h];
}

double TkxBhavabala::getViseshalDrishtiValuesFor(int p, int h) const {
    if (!validPlanetHouse(p, h)) throw IndexError("No aspect of planet " + std::to_string(p) + " on house " + std::to_string(h));
    return isSubhaDrik(p) ? dblBVDrishtival[p][h] : -dblBVDrishtival[p][h];
}

TkxHouseBala TkxBhavabala::getBhavadiPatiBala(const TkxShadbala& strength) const {
    TkxHouseBala r;
    for (int h = 1; h <= 12; ++h) {
        // The sign holding the house middle decides the lord: a middle at 95 degrees lies in sign
        // 4.
        int lord = kxConstants::kxRasiLord[TkxShadbala::ZodiacofALongitude(dblHs[h])];
        r.FHouseBala[h] = Round(strength.TotalShadBala.getBalaOf(lord), 2);
    }
    r.update();
    return r;
}

TkxHouseBala TkxBhavabala::getBhavadigBala() const {
    // Reference house by the sidereal longitude of the bhava middle: upper bounds and houses.
    static constexpr double kUpTo[11] = {60, 90, 120, 150, 210, 240, 255, 285, 300, 330, 360};
    // Entry i applies below kUpTo[i] and from the bound before it, so a middle at 100 degrees
    // takes entry 2, house 10. The two arrays must stay aligned.
    static constexpr int kHouse[11] = {4, 7, 10, 4, 7, 1, 7, 4, 10, 7, 10};
    TkxHouseBala r;
    for (int h = 1; h <= 12; ++h) {
        int range = 0;
        while (range < 10 && dblHs[h] >= kUpTo[range]) ++range;
        // Houses counted forward from h to the reference house, 0-11. The added 12 is needed
        // because % keeps the sign: reference 4 and house 12 give -8, then 4.
        int f = ((kHouse[range] - h) % 12 + 12) % 12;
        // Ten virupas per house of distance by the shorter way round: 0 at the reference house, 60
        // at the seventh from it, and 30 for f = 9.
        r.FHouseBala[h] = f <= 6 ? 10 * f : 120 - 10 * f;
    }
    r.update();
    return r;
}

// Not const, because it refills the aspect tables and sums that later rows and the getters depend
// on; clearing them first keeps a repeated call from adding to old sums.
TkxHouseBala TkxBhavabala::getBhavaDrishtiBala() {
    dblBDrishtival = {};
    dblBVDrishtival = {};
    dblBSubhaDrik = {};
    dblBAsubhaDrik = {};
    for (int p = 1; p <= 7; ++p) {
        for (int h = 1; h <= 12; ++h) {
            // Arc from the planet forward to the house middle. A planet at 300 and a middle at 20
            // give -280, then 80, an ordinary aspect of 35.
            double e = dblHs[h] - PlanetsArrayNirayana[p];
            if (e < 0) e += 360;
            double ordinary = Round(TkxShadbala::OrdinaryAspect(e), 2);
            double special = TkxShadbala::SpecialAspect(p, e);
            // Mercury and Jupiter aspect houses in full, the others with a quarter.
            if (p != 3 && p != 6) {
                // An ordinary 35 becomes 8.75, and the special 15 of Mars becomes 3.75. Jupiter's
                // 30 stays whole.
                ordinary = Round(ordinary / 4, 2);
                special = Round(special / 4, 2);
            }
            dblBDrishtival[p][h] = ordinary;
            dblBVDrishtival[p][h] = special;
        }
    }
    bool alwaysBenefic = MercuryBeneficMethod == kxConstants::kxMercuryBeneficMethodBhavaBala_AlwaysBenefic;
    TkxHouseBala r;
    for (int h = 1; h <= 12; ++h) {
        for (int p = 1; p <= 7; ++p) {
            double aspect = dblBDrishtival[p][h] + dblBVDrishtival[p][h];
            // Same rule as isSubhaDrik; if the two diverge, the getters' signs no longer match
            // these sums.
            bool subha = alwaysBenefic ? (p == 1 || p == 3 || p == 4 || p == 6) : (benefic(p) || p == 1);
            double& sum = subha ? dblBSubhaDrik[h] : dblBAsubhaDrik[h];
            sum = Round(sum + aspect, 2);
        }
        // Both sums are magnitudes, so the harmful one is subtracted here and the row can be
        // negative.
        dblBDrishtipinda[h] = Round(dblBSubhaDrik[h] - dblBAsubhaDrik[h], 2);
        r.FHouseBala[h] = Round(dblBDrishtipinda[h], 2);
    }
    r.update();
    return r;
}

TkxHouseBala TkxBhavabala::getTotalBhavaBala() const {
    TkxHouseBala r;
    for (int h = 1; h <= 12; ++h) {
        double sum = 0;
        for (const TkxHouseBala* row : {&BhavadigBala, &BhavadipatiBala, &BhavaDrishtiBala})
            sum = Round(sum + row->FHouseBala[h], 2);
        r.FHouseBala[h] = sum;
    }
    r.update();
    return r;
}

TkxHouseBala TkxBhavabala::getBhavaBalaInRupas() const {
    TkxHouseBala r;
    // A total of 432.5 gives 7.21 rupas. The rank compares these rounded values, so 432.5 and
    // 432.6 tie.
    for (int h = 1; h <= 12; ++h) r.FHouseBala[h] = Round(TotalBhavaBala.FHouseBala[h] / 60, 2);
    r.update();
    return r;
}

// Bubble sort by strength in rupas, descending; ties keep the lower house first.
TkxHouseBala TkxBhavabala::getRelativeRank() const {
    int order[12];
    for (int i = 0; i < 12; ++i) order[i] = i + 1;
    for (int pass = 0; pass < 11; ++pass)
        for (int i = 0; i < 11 - pass; ++i)
            if (BhavaBalaInRupas.FHouseBala[order[i + 1]] > BhavaBalaInRupas.FHouseBala[order[i]])
                std::swap(order[i], order[i + 1]);
    TkxHouseBala r;
    // Turns the sorted list round: if house 9 sorted first, slot 9 receives rank 1.
    for (int i = 0; i < 12; ++i) r.FHouseBala[order[i]] = i + 1;
    r.update();
    return r;
}

TkxHouseBala TkxBhavabala::getDrishtiPinda() const {
    TkxHouseBala r;
    for (int h = 1; h <= 12; ++h) r.FHouseBala[h] = Round(dblBDrishtipinda[h], 2);
    r.update();
    return r;
}

TkxHouseBala TkxBhavabala::getTotalSubha() const {
    TkxHouseBala r;
    for (int h = 1; h <= 12; ++h) r.FHouseBala[h] = Round(dblBSubhaDrik[h], 2);
    r.update();
    return r;
}

TkxHouseBala TkxBhavabala::getTotalAsubha() const {
    TkxHouseBala r;
    // The stored sum is positive and is reported negated, so 12.5 appears as -12.5.
    for (int h = 1; h <= 12; ++h) r.FHouseBala[h] = Round(-dblBAsubhaDrik[h], 2);
    r.update();
    return r;
}

}  // namespace hv
