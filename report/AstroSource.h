#pragma once
// The computation as the report content sees it: the engine facade's calls that the sections
// make, behind one interface. One adapter implements it over the engine facade; tests and the
// bench use a scripted chart (tests/support/ScriptedAstroSource.h), so that each section can be
// run on a chart set up for its case.
//
// The calculators come back through the engine's own interfaces (astro/engine/
// CalculatorInterfaces.h) and the answers are the engine's own records. The chart views are the
// chart's own (TkxPlanet, TkxHouse, TkxRasi, TkxStar over the chart's records), so both
// implementations answer the view questions by the same rules; houses are counted from the
// ascendant. A calculator comes back as a new object owned by the caller, but for the yoga
// check, which holds no cursor and may be shared.
#include <functional>
#include <memory>

#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxChartRecords.h"
#include "astro/chart/TkxViews.h"
#include "astro/engine/CalculatorInterfaces.h"
#include "astro/engine/TAstroEngineInput.h"
#include "astro/engine/TkxBala.h"

namespace hv {

// The engine facade's calls, over the birth chart of one request.
class IAstroSource {
public:
    virtual ~IAstroSource() = default;

    virtual std::unique_ptr<IAstroDay> AstroDay() = 0;
    virtual std::unique_ptr<IAstroTime> AstroTime() = 0;
    virtual int BhavaOf(int body) = 0;  // bhava 1 to 12 of the body
    virtual std::unique_ptr<IDasaNode> Dasa() = 0;
    virtual TkxHouse HouseOf(int house) = 0;  // counted from the ascendant
    virtual std::unique_ptr<IJaiminiUtil> JaiminiUtil() = 0;
    // Slots by body; slot 43 the local-mean-time difference in hours.
    virtual LongitudeArray NirayanaLongitudes() = 0;
    virtual TkxPersonalData PersonalData() = 0;
    virtual TkxPlanet PlanetOf(int body) = 0;  // houses counted from the ascendant
    // Slots 26, 27 and 28 the direction of motion of Uranus, Neptune and Pluto.
    virtual LongitudeArray SayanaLongitudes() = 0;
    virtual TkxSettings Settings() = 0;
    // The war strengths of the shadbala by body: above 0 a war won, below 0 a war lost, 0 none.
    virtual TkxBala YudhaBala() = 0;
    virtual std::shared_ptr<IYoga> Yoga() = 0;
    // A new yoga text composer with its defaults.
    virtual std::unique_ptr<IYogaComposer> YogaComposer() = 0;
};

// Builds the computation for one request; the chart is computed before it returns.
using AstroSourceFactory = std::function<std::unique_ptr<IAstroSource>(const TAstroEngineInput&)>;

// The factory that new report facades take; the program installs the engine adapter at start.
void setDefaultAstroSourceFactory(AstroSourceFactory factory);
AstroSourceFactory defaultAstroSourceFactory();

}  // namespace hv
