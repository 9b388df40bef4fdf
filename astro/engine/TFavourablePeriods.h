#pragma once
// The Vimshottari sub-periods (bhuktis) of a date range that favour one kind of undertaking:
// marriage, career, business or house construction. Each sub-period is rated by whether its
// major-period lord and its own lord favour the kind.
//
//   TFavourablePeriods finder(chart);
//   std::vector<OutputFavourable> rows = finder.getFavourablePeriodsFor(query);
//
// The finder works on its own chart, recomputed from a copy of the given chart's input.
#include <memory>
#include <vector>

#include "astro/engine/InputFavourable.h"
#include "astro/engine/OutputFavourable.h"

namespace hv {

class TkxJCore;

class TFavourablePeriods {
public:
    // No chart: every query raises MissingObjectError.
    TFavourablePeriods();
    explicit TFavourablePeriods(const TkxJCore& chart);
    virtual ~TFavourablePeriods();

    // Whole sub-periods in time order, from the one that holds StartDate up to the last that
    // begins at or before EndDate, never beyond the ninth major period from birth. A StartDate
    // outside the nine major periods, or a kind other than 1-4, gives an empty list.
    virtual std::vector<OutputFavourable> getFavourablePeriodsFor(const InputFavourable& query);

    // The kind's rule for body p (1 marriage, 2 career, 3 business, 4 construction; any other
    // kind false), houses counted from the lagna of the finder's chart.
    bool isPlanetBeneficFor(int type, int p);
    // Mercury: no Sun, Saturn or Ketu in its sign; any other body: the planet view's IsBenefic.
    static bool isBeneficPlanet(TkxJCore& chart, int p);

private:
    TkxJCore& chart();
    int lordOfHouse(int house);
    int houseOf(int p);
    bool isMarriageBenefic(int p);
    bool isCareerBenefic(int p);
    bool isBusinessBenefic(int p);
    bool isConstructionBenefic(int p);

    std::unique_ptr<TkxJCore> Jcore;
};

}  // namespace hv
