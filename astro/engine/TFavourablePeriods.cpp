/*
 * Finds the major period and sub-period running at the start date, then walks the sub-periods in
 * time order and rates each by its two lords. A lord is judged by the rule of the requested kind,
 * which looks at the houses it rules, occupies, aspects or is associated with. The chart is the
 * finder's own, and each helper sets its houses to count from the lagna before reading, so planet
 * views taken earlier in a rule stay valid across helper calls.
 */
#include "astro/engine/TFavourablePeriods.h"

#include "astro/chart/TkxJCore.h"
#include "astro/engine/DasaNode.h"
#include "foundation/Errors.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

bool holds(const TkxDasa& period, const Calendar& date) {
    int64_t t = date.getTimeInMillis();
    // The end is excluded, so a date on the boundary of two adjoining periods belongs to the later
    // one.
    return period.StartTime.getTimeInMillis() <= t && t < period.EndTime.getTimeInMillis();
}

}  // namespace

// Constructors and destructor are defined here because the unique_ptr member needs the complete
// TkxJCore, which the header only declares.
TFavourablePeriods::TFavourablePeriods() = default;
TFavourablePeriods::TFavourablePeriods(const TkxJCore& chart) : Jcore(std::make_unique<TkxJCore>(chart.getInput())) {}
TFavourablePeriods::~TFavourablePeriods() = default;

TkxJCore& TFavourablePeriods::chart() {
    if (!Jcore) throw MissingObjectError("The favourable-period finder has no chart");
    return *Jcore;
}

std::vector<OutputFavourable> TFavourablePeriods::getFavourablePeriodsFor(const InputFavourable& query) {
    // The dasa tree of the finder's own chart: a fresh chart from a copy of its input would be
    // the same chart.
    DasaNode node(chart());
    std::vector<OutputFavourable> list;
    list.reserve(10);

    // The major period and the sub-period that hold the start date.
    int k = 0, D = 0, B = 0;
    // k is the position of the major period and D its lord; D stays 0 while none is found, which
    // also ends the loop at the first match.
    for (int i = 1; i <= 9 && D == 0; ++i) {
        TkxDasa d = node.subDasa(i).getTimeDuration();
        if (holds(d, query.StartDate)) k = i, D = d.Lord;
    }
    for (int i = 1; i <= 9 && B == 0; ++i)
        for (int j = 1; j <= 9 && B == 0; ++j) {
            TkxDasa d = node.subDasa(i).subDasa(j).getTimeDuration();
            if (holds(d, query.StartDate)) B = d.Lord;
        }
    if (D == 0 || B == 0) return list;  // the start lies outside the nine major periods
    // Turns the sub-period lord B into its position l. A major period opens with its own lord's
    // sub-period, so B equal to D gives 1 and a lord two steps further in the sequence gives 3.
    int l = 1;
    for (int x = D; x != B; x = DasaNode::DasaSequence[x]) ++l;

    const int kind = query.FavourableType;
    for (;;) {
        int E = node.subDasa(k).getTimeDuration().Lord;
        TkxDasa sub = node.subDasa(k).subDasa(l).getTimeDuration();
        int F = sub.Lord;
        // A sub-period beginning exactly at EndDate is still rated, and rows keep their full
        // length even where they reach beyond the queried dates.
        if (sub.StartTime.after(query.EndDate)) return list;
        // Skips the major lord's own sub-period, which can come up here only when the start date
        // falls in it.
        if (E != F) {
            bool c = isPlanetBeneficFor(kind, E);
            bool b = isPlanetBeneficFor(kind, F);
            // Marriage is left out of this exception, so under Ketu it follows the ordinary rating
            // below.
            if (E == kxConstants::kxPlanet_Ketu && kind >= 2 && kind <= 4) {
                // A Ketu major period favours only Jupiter's sub-period (and for business also
                // Venus's), whatever the lords' own rules say.
                bool jupiterOrVenus = F == kxConstants::kxPlanet_Jupiter ||
                                      (kind == kxConstants::kxFavourable_Business && F == kxConstants::kxPlanet_Venus);
                if (jupiterOrVenus)
                    list.emplace_back(E, F, sub.StartTime, sub.EndTime, kxConstants::kxFavourableSatisfactory);
            } else if (c && b) {
                // Both lords favourable rate as excellent, one alone as satisfactory; with
                // neither, no row is written.
                list.emplace_back(E, F, sub.StartTime, sub.EndTime, kxConstants::kxFavourableExcellent);
            } else if (c || b) {
                list.emplace_back(E, F, sub.StartTime, sub.EndTime, kxConstants::kxFavourableSatisfactory);
            }
        }
        // Nine sub-periods make a major period: after k = 3, l = 9 comes k = 4, l = 2. The walk
        // ends after the ninth of the ninth.
        if (l == 9) {
            if (k == 9) return list;
            ++k;
            l = 2;  // a major period's own first sub-period is never reported
        } else {
            ++l;
        }
    }
}

bool TFavourablePeriods::isPlanetBeneficFor(int type, int p) {
    switch (type) {
        case kxConstants::kxFavourable_Marriage: return isMarriageBenefic(p);
        case kxConstants::kxFavourable_Career: return isCareerBenefic(p);
        case kxConstants::kxFavourable_Business: return isBusinessBenefic(p);
        case kxConstants::kxFavourable_HouseConstruction: return isConstructionBenefic(p);
        default: return false;
    }
}

bool TFavourablePeriods::isBeneficPlanet(TkxJCore& chart, int p) {
    TkxContainer view = chart.FromPos(10);
    // Mercury is judged by its company instead of the view's own verdict: body 2, 7 or 9 in its
    // house makes it not benefic.
    if (p == kxConstants::kxPlanet_Mercury) return !view.PlanetOf(p).House().OccupiedBy(2, 7, 9);
    return view.PlanetOf(p).IsBenefic();
}

int TFavourablePeriods::lordOfHouse(int house) { return chart().FromPos(10).HouseOf(house).Rasi().Lord().Value(); }

int TFavourablePeriods::houseOf(int p) { return chart().FromPos(10).PlanetOf(p).House().Value(); }

bool TFavourablePeriods::isMarriageBenefic(int p) {
    if (p == lordOfHouse(7)) return true;
    TkxPlanet planet = chart().FromPos(10).PlanetOf(p);
    // In the 7th, bodies 2 and 4 to 8 qualify outright, while the Moon (1) and Mercury (3) must
    // also be benefic. Ketu (9) is outside the range and qualifies only as lord of the 7th.
    if (p >= 1 && p <= 8 && houseOf(p) == 7) {
        if (p == 1 && planet.IsBenefic()) return true;
        if (p == 3 && isBeneficPlanet(chart(), 3)) return true;
        if (p != 1 && p != 3) return true;
    }
    // Reached by bodies not yet accepted. Venus (4) and Rahu (8) qualify from any house, Jupiter
    // (6) only by aspect on the 7th; Saturn outside the 7th ends in the default.
    switch (p) {
        case 1: return planet.IsBenefic();
        case 3: return isBeneficPlanet(chart(), 3) && planet.IsAspectingAHouse(7);
        case 4:
        case 8: return true;
        case 6: return planet.IsAspectingAHouse(7);
        default: return false;
    }
}

bool TFavourablePeriods::isCareerBenefic(int p) {
    // Lordship of the 1st or 10th is enough for any body; bodies without a case below have no
    // other way to qualify.
    if (p == lordOfHouse(1) || p == lordOfHouse(10)) return true;
    TkxPlanet planet = chart().FromPos(10).PlanetOf(p);
    int h = houseOf(p);
    bool inFirstOrTenth = h == 1 || h == 10;
    switch (p) {
        case 1: return inFirstOrTenth && planet.IsBenefic();
        case 3: return inFirstOrTenth && isBeneficPlanet(chart(), 3);
        case 4: return inFirstOrTenth;
        // Jupiter alone may qualify from outside the 1st and 10th, through association with
        // either.
        case 6: return inFirstOrTenth || planet.IsAssociatingAHouse(1) || planet.IsAssociatingAHouse(10);
        default: return false;
    }
}

bool TFavourablePeriods::isBusinessBenefic(int p) {
    for (int house : {1, 2, 9, 10, 11})
        if (p == lordOfHouse(house)) return true;
    // Beyond the five house lords only Jupiter can qualify, by association with the 1st or 11th.
    if (p != kxConstants::kxPlanet_Jupiter) return false;
    TkxPlanet planet = chart().FromPos(10).PlanetOf(p);
    return planet.IsAssociatingAHouse(1) || planet.IsAssociatingAHouse(11);
}

bool TFavourablePeriods::isConstructionBenefic(int p) {
    // The 4th lord serves twice: it qualifies itself, and association with it counts as much as
    // association with the 4th house. Returning first means it is never tested against itself.
    int L4 = lordOfHouse(4);
    if (p == L4) return true;
    TkxPlanet planet = chart().FromPos(10).PlanetOf(p);
    switch (p) {
        case 1:
        case 3:
            return planet.IsBenefic() && (planet.IsAssociatingAHouse(4) || planet.IsAssociatingAPlanet(L4));
        case 4:
        case 6: return planet.IsAssociatingAHouse(4) || planet.IsAssociatingAPlanet(L4);
        default: return false;
    }
}

}  // namespace hv
