#include "report/EngineAstroSource.h"

#include "astro/engine/TkxYogaComposer.h"
#include "foundation/Errors.h"

namespace hv {

EngineAstroSource::EngineAstroSource(const TAstroEngineInput& input)
    : EngineAstroSource(std::make_unique<TAstroEngine>(input)) {}

EngineAstroSource::EngineAstroSource(std::unique_ptr<TAstroEngine> engine) : engine_(std::move(engine)) {
    if (!engine_) throw MissingObjectError("The report has no computation engine");
}

std::unique_ptr<IAstroDay> EngineAstroSource::AstroDay() {
    if (!day_) day_ = engine_->AstroDay();
    return std::make_unique<TAstroDay>(*day_);
}

std::unique_ptr<IAstroTime> EngineAstroSource::AstroTime() {
    if (!time_) time_ = engine_->AstroTime();
    return std::make_unique<TAstroTime>(*time_);
}

int EngineAstroSource::BhavaOf(int body) { return engine_->BhavaOf(body); }

std::unique_ptr<IDasaNode> EngineAstroSource::Dasa() { return engine_->Dasa(); }

TkxHouse EngineAstroSource::HouseOf(int house) { return engine_->HouseOf(house); }

std::unique_ptr<IJaiminiUtil> EngineAstroSource::JaiminiUtil() { return engine_->JaiminiUtil(); }

LongitudeArray EngineAstroSource::NirayanaLongitudes() { return engine_->NirayanaLongitudes(); }

TkxPersonalData EngineAstroSource::PersonalData() { return engine_->PersonalData(); }

TkxPlanet EngineAstroSource::PlanetOf(int body) { return engine_->PlanetOf(body); }

LongitudeArray EngineAstroSource::SayanaLongitudes() { return engine_->SayanaLongitudes(); }

TkxSettings EngineAstroSource::Settings() { return engine_->Settings(); }

TkxBala EngineAstroSource::YudhaBala() {
    if (!war_) war_ = engine_->ShadBala()->YudhaBala;
    return *war_;
}

std::shared_ptr<IYoga> EngineAstroSource::Yoga() {
    if (!yoga_) yoga_ = engine_->Yoga();
    return yoga_;
}

std::unique_ptr<IYogaComposer> EngineAstroSource::YogaComposer() { return std::make_unique<TkxYogaComposer>(); }

AstroSourceFactory engineAstroSourceFactory() {
    return [](const TAstroEngineInput& input) -> std::unique_ptr<IAstroSource> {
        return std::make_unique<EngineAstroSource>(input);
    };
}

void installEngineAstroSource() { setDefaultAstroSourceFactory(engineAstroSourceFactory()); }

}  // namespace hv
