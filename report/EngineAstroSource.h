#pragma once
// The computation of a report over the engine facade: the chart of one request, computed when the
// adapter is made, and the engine's own calculators, which the report sections ask for.
//
//   installEngineAstroSource();   // at start: new report facades build their chart this way
//
// The report asks the same questions many times (a section reads the panchanga or the war
// strengths once per row). The answers are functions of the birth record alone, so the
// panchanga, the day timings, the war strengths and the yoga check are computed once per adapter:
// every call hands out a copy of the panchanga or the day timings and the one yoga check; the
// dasa walker, which has a cursor, is a new tree each time. The day timings and the Jaimini
// points read the adapter's chart, so they must not outlive the adapter. One adapter serves one
// report on one thread.
#include <memory>
#include <optional>

#include "astro/engine/TAstroEngine.h"
#include "astro/engine/TAstroEngineInput.h"
#include "report/AstroSource.h"

namespace hv {

class EngineAstroSource : public IAstroSource {
public:
    // Computes the chart; what the chart computation raises leaves the constructor.
    explicit EngineAstroSource(const TAstroEngineInput& input);
    explicit EngineAstroSource(std::unique_ptr<TAstroEngine> engine);

    std::unique_ptr<IAstroDay> AstroDay() override;
    std::unique_ptr<IAstroTime> AstroTime() override;
    int BhavaOf(int body) override;
    std::unique_ptr<IDasaNode> Dasa() override;
    TkxHouse HouseOf(int house) override;
    std::unique_ptr<IJaiminiUtil> JaiminiUtil() override;
    LongitudeArray NirayanaLongitudes() override;
    TkxPersonalData PersonalData() override;
    TkxPlanet PlanetOf(int body) override;
    LongitudeArray SayanaLongitudes() override;
    TkxSettings Settings() override;
    TkxBala YudhaBala() override;
    std::shared_ptr<IYoga> Yoga() override;
    std::unique_ptr<IYogaComposer> YogaComposer() override;

    TAstroEngine& engine() { return *engine_; }

private:
    std::unique_ptr<TAstroEngine> engine_;
    std::unique_ptr<TAstroTime> time_;
    std::unique_ptr<TAstroDay> day_;
    std::optional<TkxBala> war_;
    std::shared_ptr<TkxYoga> yoga_;
};

// The factory of engine adapters.
AstroSourceFactory engineAstroSourceFactory();
// Makes it the default factory of new report facades (the program and the bench call it at start).
void installEngineAstroSource();

}  // namespace hv
