#pragma once
// The strength of the twelve bhavas (houses) of a chart, in virupas, from the chart and its
// planetary strength: the strength of the house lord, the directional strength of the house and
// the aspects the house receives. Values are rounded half-up to two decimals after every
// addition, as the planetary strength rounds them.
//
//   TkxShadbala s(chart);  TkxBhavabala b(chart, s);  b.TotalBhavaBala.getBalaOf(7)
//
// Works on its own copy of the chart, like TkxShadbala.
#include <array>

#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxPlanetRef.h"
#include "astro/engine/StrengthChart.h"
#include "astro/engine/TkxHouseBala.h"
#include "astro/engine/TkxShadbala.h"

namespace hv {

class TkxJCore;

class TkxBhavabala {
public:
    TkxBhavabala(const TkxJCore& chart, const TkxShadbala& strength);
    TkxBhavabala(const StrengthChart& chart, const TkxShadbala& strength);

    TkxHouseBala BhavadipatiBala, BhavadigBala, BhavaDrishtiBala, TotalBhavaBala, BhavaBalaInRupas, RelativeRank;
    TkxHouseBala DrishtiPinda, TotalSubhaBala, TotalAsubhaBala;

    // Whether planet p's aspects count as benefic: by the Mercury method of the chart input
    // (2 Moon, Mercury, Venus and Jupiter; otherwise the natural benefics and the Moon).
    bool isSubhaDrik(int p) const;
    // Ordinary and special aspect of planet p (1-7) on house h (1-12), negated when not benefic.
    double getSamanyaDrishtiValuesFor(int p, int h) const;
    double getViseshalDrishtiValuesFor(int p, int h) const;

    static double Round(double v, int n) { return TkxShadbala::Round(v, n); }

private:
    TkxHouseBala getBhavadiPatiBala(const TkxShadbala& strength) const;
    TkxHouseBala getBhavadigBala() const;
    TkxHouseBala getBhavaDrishtiBala();
    TkxHouseBala getTotalBhavaBala() const;
    TkxHouseBala getBhavaBalaInRupas() const;
    TkxHouseBala getRelativeRank() const;
    TkxHouseBala getDrishtiPinda() const;
    TkxHouseBala getTotalSubha() const;
    TkxHouseBala getTotalAsubha() const;
    bool benefic(int p) const;

    std::array<double, 13> dblHs{};  // bhava middles
    LongitudeArray PlanetsArrayNirayana{};
    std::array<std::array<double, 13>, 8> dblBDrishtival{}, dblBVDrishtival{};
    std::array<double, 13> dblBDrishtipinda{}, dblBSubhaDrik{}, dblBAsubhaDrik{};
    PlanetRefs records_;  // the object's own copy of the chart's records
    std::array<bool, 8> benefic_{};  // natural benefics 1-7
    int MercuryBeneficMethod = 0;
};

}  // namespace hv
