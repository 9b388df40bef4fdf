#include "astro/engine/TAstroEngine.h"

#include <string>

#include "foundation/Errors.h"

namespace hv {

namespace {

template <typename Array>
const typename Array::value_type& slot(const Array& a, int i) {
    if (i < 0 || i >= static_cast<int>(a.size()))
        throw IndexError("Index " + std::to_string(i) + " out of bounds for length " + std::to_string(a.size()));
    return a[i];
}

}  // namespace

TAstroEngine::TAstroEngine(const TAstroEngineInput& input)
    : AstroEngineInput(input), JCore(chartInputFor(AstroEngineInput)) {}

TkxJCoreInput TAstroEngine::chartInputFor(const TAstroEngineInput& in) {
    TkxJCoreInput c;
    hv::PersonalData& p = c.BirthDet.person;
    p.BirthDay = in.BirthDay;
    p.BirthMonth = in.BirthMonth;
    p.BirthYear = in.BirthYear;
    p.BirthHour = in.BirthHour;
    p.BirthMinute = in.BirthMinute;
    p.BirthSecond = in.BirthSecond;
    p.TimeZoneHour = in.TimeZoneHour;
    p.TimeZoneMin = in.TimeZoneMin;
    p.TimeZoneDir = in.TimeZoneDir;
    p.TimeCorrection = in.TimeCorrection;
    p.LongDegree = in.LongDegree;
    p.LongMinute = in.LongMinute;
    p.LongDirection = in.LongDirection;
    p.LatDegree = in.LatDegree;
    p.LatMinute = in.LatMinute;
    p.LatDirection = in.LatDirection;
    p.Place = in.Place;
    p.Gender = in.Gender;
    c.MercuryBeneficMethodForBhavaBala = in.MercuryBeneficMethodForBhavaBala;
    c.Ayanamsa = in.AyanamsaSetting;
    c.UserDefAyanamsaBaseYear = in.UserDefAyanamsaBaseYear;
    c.UserDefAyanamsaPrecision = in.UserDefAyanamsaPrecision;
    c.BirthDet.SunriseMethod = in.SunRiseMethod;
    c.BirthDet.GulikadiMethod = in.GulikadiMethod;
    c.BhavaCalculationMethod = in.BhavaCalculationMethod;
    c.DasaBaseYear = in.DasaBaseYear;
    return c;
}

const TkxShadbala& TAstroEngine::strength() {
    // The strengths depend on the chart's input only (the calculator renumbers its own copy).
    if (!strength_) strength_.emplace(JCore);
    return *strength_;
}

std::unique_ptr<TAshtaVarga> TAstroEngine::AshtaVarga() { return std::make_unique<TAshtaVarga>(JCore); }

std::unique_ptr<TAstroDay> TAstroEngine::AstroDay() { return std::make_unique<TAstroDay>(JCore); }

std::unique_ptr<TAstroEngine> TAstroEngine::AstroEngineFor(const Calendar& when) const {
    TAstroEngineInput moved = AstroEngineInput;
    moved.BirthDay = when.day();
    moved.BirthMonth = when.get(Calendar::MONTH) + 1;
    moved.BirthYear = when.year();
    moved.BirthHour = when.hourOfDay();
    moved.BirthMinute = when.minute();
    moved.BirthSecond = when.second();
    return std::make_unique<TAstroEngine>(moved);
}

// The panchanga computes its own chart from a copy of the input, so the engine's chart is only
// read here.
std::unique_ptr<TAstroTime> TAstroEngine::AstroTime() { return std::make_unique<TAstroTime>(JCore); }

std::unique_ptr<TkxBhavabala> TAstroEngine::BhavaBala() {
    return std::make_unique<TkxBhavabala>(JCore, strength());
}

int TAstroEngine::BhavaOf(int body) { return slot(JCore.BhavaOccupant(), body); }

TkxBhavaSpudam TAstroEngine::BhavaSphudamOf(int bhava) { return slot(JCore.BhavaSphudam(), bhava); }

// The dasa tree reads the Moon's star with houses counted from the lagna, a renumbering that
// must not reach the engine's chart; the tree keeps nothing of the chart, so one chart of the
// same input serves every tree.
std::unique_ptr<DasaNode> TAstroEngine::Dasa() {
    if (!dasaChart_) dasaChart_ = std::make_unique<TkxJCore>(JCore.getInput());
    return std::make_unique<DasaNode>(*dasaChart_);
}

// The finder computes its own chart from a copy of the input.
std::unique_ptr<TFavourablePeriods> TAstroEngine::FavourablePeriods() {
    return std::make_unique<TFavourablePeriods>(JCore);
}

const UpagrahaPeriods& TAstroEngine::GullikadiGroupStartEnd() const { return JCore.GullikadiGroupStarEnd(); }

TkxHouse TAstroEngine::HouseOf(int house) { return JCore.FromPos(10).HouseOf(house); }

TkxHouse TAstroEngine::HouseOf(int house, int fromBody) { return JCore.FromPos(fromBody).HouseOf(house); }

std::unique_ptr<TkxJaiminiUtil> TAstroEngine::JaiminiUtil() {
    auto j = std::make_unique<TkxJaiminiUtil>(JCore);
    j->FindYogi();
    j->JaiminiKaraka();
    return j;
}

const LongitudeArray& TAstroEngine::NirayanaLongitudes() const { return JCore.NirayanaLongitudesArray(); }

TkxPersonalData TAstroEngine::PersonalData() const { return JCore.PersonalData(); }

TkxPlanet TAstroEngine::PlanetOf(int body) { return JCore.FromPos(10).PlanetOf(body); }

const LongitudeArray& TAstroEngine::SayanaLongitudes() const { return JCore.SayanaLongitudesArray(); }

TkxSettings TAstroEngine::Settings() const { return JCore.Settings(); }

std::unique_ptr<TkxShadbala> TAstroEngine::ShadBala() { return std::make_unique<TkxShadbala>(strength()); }

TkxUpagraha TAstroEngine::UpagrahaOf(int i) const { return JCore.UpagrahaOf(i); }

// The yoga object computes its chart straight from a copy of the input: the same chart as one
// computed first and handed over, with one computation instead of two.
std::unique_ptr<TkxYoga> TAstroEngine::Yoga() { return std::make_unique<TkxYoga>(JCore.getInput(), strength()); }

}  // namespace hv
