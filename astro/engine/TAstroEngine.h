#pragma once
// The one entry through which the report reaches the computation: built from a flat birth
// record, it computes the birth chart once and offers one call per calculator or chart query.
//
//   TAstroEngine engine(input);
//   engine.PlanetOf(1).Star().Value();           // houses counted from the lagna
//   engine.Yoga()->CheckAllYogas();              // a new calculator, owned by the caller
//
// Calculators come back as new objects that belong to the caller. Those that renumber houses
// (the dasa tree, the panchanga, the yoga check, the favourable periods) work on a chart of
// their own computed from the same input, so the engine's chart is never disturbed by them.
// AstroDay, AshtaVarga and JaiminiUtil read the engine's chart and must not outlive the engine.
//
// A computation from an input equal to one already made is reused: the shadbala of the chart
// is computed once (ShadBala, BhavaBala and Yoga hand out copies of it), and the dasa tree's
// own chart once. One engine serves one thread.
#include <memory>
#include <optional>

#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxChartRecords.h"
#include "astro/chart/TkxJCore.h"
#include "astro/chart/TkxJCoreInput.h"
#include "astro/chart/TkxPlanetRef.h"
#include "astro/chart/TkxViews.h"
#include "astro/engine/DasaNode.h"
#include "astro/engine/TAshtaVarga.h"
#include "astro/engine/TAstroDay.h"
#include "astro/engine/TAstroEngineInput.h"
#include "astro/engine/TAstroTime.h"
#include "astro/engine/TFavourablePeriods.h"
#include "astro/engine/TkxBhavabala.h"
#include "astro/engine/TkxJaiminiUtil.h"
#include "astro/engine/TkxShadbala.h"
#include "astro/engine/TkxYoga.h"
#include "foundation/Calendar.h"

namespace hv {

class TAstroEngine {
public:
    // Copies the input and computes the chart; what the chart computation raises (a bad
    // ayanamsa type) leaves the constructor.
    explicit TAstroEngine(const TAstroEngineInput& input);
    virtual ~TAstroEngine() = default;
    TAstroEngine(const TAstroEngine&) = delete;
    TAstroEngine& operator=(const TAstroEngine&) = delete;

    // The chart input of a flat record, field by field.
    static TkxJCoreInput chartInputFor(const TAstroEngineInput& input);

    // The signs of bodies 1-11 over the engine's chart.
    virtual std::unique_ptr<TAshtaVarga> AshtaVarga();
    // The day timings of the engine's chart, computed on construction.
    virtual std::unique_ptr<TAstroDay> AstroDay();
    // A new engine for the same place, zone and options at the calendar's date and time.
    virtual std::unique_ptr<TAstroEngine> AstroEngineFor(const Calendar& when) const;
    virtual std::unique_ptr<TAstroTime> AstroTime();
    // House strength with the chart's planetary strength.
    virtual std::unique_ptr<TkxBhavabala> BhavaBala();
    // The bhava 1-12 holding body 1-11; IndexError outside 0-11.
    virtual int BhavaOf(int body);
    // Bhava 1-12; IndexError outside 0-12.
    virtual TkxBhavaSpudam BhavaSphudamOf(int bhava);
    virtual std::unique_ptr<DasaNode> Dasa();
    virtual std::unique_ptr<TFavourablePeriods> FavourablePeriods();
    virtual const UpagrahaPeriods& GullikadiGroupStartEnd() const;
    // House counted from the lagna; with fromBody, from the sign of that body. Both renumber
    // the chart's houses, so every view handed out earlier counts from the same reference.
    virtual TkxHouse HouseOf(int house);
    virtual TkxHouse HouseOf(int house, int fromBody);
    // The Jaimini points with the yogi and the karakas already found.
    virtual std::unique_ptr<TkxJaiminiUtil> JaiminiUtil();
    virtual const LongitudeArray& NirayanaLongitudes() const;
    virtual TkxPersonalData PersonalData() const;
    // A planet view with houses counted from the lagna.
    virtual TkxPlanet PlanetOf(int body);
    virtual const LongitudeArray& SayanaLongitudes() const;
    virtual TkxSettings Settings() const;
    virtual std::unique_ptr<TkxShadbala> ShadBala();
    // Upagraha 1-10.
    virtual TkxUpagraha UpagrahaOf(int i) const;
    // The yoga check on a chart of its own with the strengths of the engine's chart.
    virtual std::unique_ptr<TkxYoga> Yoga();

    const TAstroEngineInput AstroEngineInput;  // the engine's own copy of its input
    TkxJCore JCore;                            // the engine's chart

private:
    const TkxShadbala& strength();

    std::optional<TkxShadbala> strength_;
    std::unique_ptr<TkxJCore> dasaChart_;  // the dasa tree's own chart, renumbered by each tree
};

}  // namespace hv
