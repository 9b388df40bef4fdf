#include "report/EngineAstroSource.h"

#include "astro/engine/TkxYogaComposer.h"
#include "foundation/Errors.h"

namespace hv {

namespace {

// The report's views of the engine's calculators.

struct Time : IAstroTime {
    explicit Time(std::shared_ptr<TAstroTime> t) : t(std::move(t)) {}
    int Star() override { return t->Star(); }
    int Rasi() override { return t->Rasi(); }
    int Tithi() override { return t->Tithi(); }
    int Karana() override { return t->Karana(); }
    int NithyaYoga() override { return t->NithyaYoga(); }
    std::vector<int> DagdhaRasis() override { return t->DagdhaRasis(); }
    int Angadithyan() override { return t->Angadithyan(); }
    int DasaLord() override { return t->DasaLord(); }
    XYZ DasabalanceInYearMonthDays() override { return t->DasabalanceInYearMonthDays(); }
    std::shared_ptr<TAstroTime> t;
};

struct Day : IAstroDay {
    explicit Day(std::shared_ptr<TAstroDay> d) : d(std::move(d)) {}
    int astroDay() override { return d->astroDay(); }
    Calendar sunRiseTime() override { return d->sunRiseTime(); }
    Calendar sunSetTime() override { return d->sunSetTime(); }
    int kalidinaSankhya() override { return d->kalidinaSankhya(); }
    bool isAfterMidnightBeforeSunrise() override { return d->isAfterMidnightBeforeSunrise(); }
    HMS dayDurationHMS() override { return d->dayDurationHMS(); }
    XYZ NazhikaVinazhika(const Calendar& moment, int mode) override { return d->NazhikaVinazhika(moment, mode); }
    std::shared_ptr<TAstroDay> d;
};

struct Walker : IDasaNode {
    explicit Walker(std::unique_ptr<DasaNode> n) : n(std::move(n)) {}
    IDasaNode& subDasa(int k) override {
        n->subDasa(k);
        return *this;
    }
    TkxDasa getTimeDuration() override { return n->getTimeDuration(); }
    std::unique_ptr<DasaNode> n;
};

struct Jaimini : IJaiminiUtil {
    explicit Jaimini(std::unique_ptr<TkxJaiminiUtil> j) : j(std::move(j)) {}
    double YogiPoint() override { return j->YogiPoint(); }
    int YogiStar() override { return j->YogiStar(); }
    int YogiPlanet() override { return j->YogiPlanet(); }
    int DuplicateYogi() override { return j->DuplicateYogi(); }
    int AvayogiStar() override { return j->AvayogiStar(); }
    int AvayogiPlanet() override { return j->AvayogiPlanet(); }
    int atmaKaraka() override { return j->atmaKaraka(); }
    int amatyaKaraka() override { return j->amatyaKaraka(); }
    int karakamsa() override { return j->karakamsa(); }
    std::vector<int> JaiminiPada() override {
        const TkxJaiminiUtil::Padas padas = j->JaiminiPada();
        return std::vector<int>(padas.begin(), padas.end());
    }
    std::unique_ptr<TkxJaiminiUtil> j;
};

YogaOutcome outcomeOf(TkxYogaResult result) {
    YogaOutcome o;
    o.isPresent = result.isPresent;
    o.result = std::make_shared<const TkxYogaResult>(std::move(result));
    return o;
}

struct Yogas : IYoga {
    explicit Yogas(std::shared_ptr<TkxYoga> y) : y(std::move(y)) {}
    YogaFindings CheckAllYogas() override {
        TkxChkAllYogaResult all = y->CheckAllYogas();
        YogaFindings f;
        f.NoOfYogasPresent = all.NoOfYogasPresent;
        for (size_t i = 0; i < all.Yoga.size() && i < f.Yoga.size(); ++i) f.Yoga[i] = outcomeOf(std::move(all.Yoga[i]));
        return f;
    }
    YogaOutcome RuchakaYoga() override { return outcomeOf(y->RuchakaYoga()); }
    std::shared_ptr<TkxYoga> y;
};

struct YogaText : IYogaComposer {
    void Process() override {
        composer.ReportLanguage = ReportLanguage;
        composer.ReportType = ReportType;
        composer.ChartStyle = ChartStyle;
        composer.Gender = Gender;
        composer.Process();
        Gender = composer.Gender;
    }
    // An outcome without a result record has no text.
    std::string getYogaString(const YogaOutcome& outcome) override {
        return outcome.result ? composer.getYogaString(*outcome.result) : "";
    }
    TkxYogaComposer composer;
};

}  // namespace

EngineAstroSource::EngineAstroSource(const TAstroEngineInput& input)
    : EngineAstroSource(std::make_unique<TAstroEngine>(input)) {}

EngineAstroSource::EngineAstroSource(std::unique_ptr<TAstroEngine> engine) : engine_(std::move(engine)) {
    if (!engine_) throw MissingObjectError("The report has no computation engine");
}

std::unique_ptr<IAstroDay> EngineAstroSource::AstroDay() {
    if (!day_) day_ = engine_->AstroDay();
    return std::make_unique<Day>(day_);
}

std::unique_ptr<IAstroTime> EngineAstroSource::AstroTime() {
    if (!time_) time_ = engine_->AstroTime();
    return std::make_unique<Time>(time_);
}

int EngineAstroSource::BhavaOf(int body) { return engine_->BhavaOf(body); }

std::unique_ptr<IDasaNode> EngineAstroSource::Dasa() { return std::make_unique<Walker>(engine_->Dasa()); }

TkxHouse EngineAstroSource::HouseOf(int house) { return engine_->HouseOf(house); }

std::unique_ptr<IJaiminiUtil> EngineAstroSource::JaiminiUtil() { return std::make_unique<Jaimini>(engine_->JaiminiUtil()); }

std::vector<double> EngineAstroSource::NirayanaLongitudes() {
    const LongitudeArray& l = engine_->NirayanaLongitudes();
    return std::vector<double>(l.begin(), l.end());
}

TkxPersonalData EngineAstroSource::PersonalData() { return engine_->PersonalData(); }

TkxPlanet EngineAstroSource::PlanetOf(int body) { return engine_->PlanetOf(body); }

std::vector<double> EngineAstroSource::SayanaLongitudes() {
    const LongitudeArray& l = engine_->SayanaLongitudes();
    return std::vector<double>(l.begin(), l.end());
}

TkxSettings EngineAstroSource::Settings() { return engine_->Settings(); }

ShadBalaRows EngineAstroSource::ShadBala() {
    if (!strength_) {
        const auto s = engine_->ShadBala();
        ShadBalaRows rows;
        rows.YudhaBala.bala.assign(s->YudhaBala.FBala.begin(), s->YudhaBala.FBala.end());
        strength_ = std::move(rows);
    }
    return *strength_;
}

std::unique_ptr<IYoga> EngineAstroSource::Yoga() {
    if (!yoga_) yoga_ = engine_->Yoga();
    return std::make_unique<Yogas>(yoga_);
}

std::unique_ptr<IYogaComposer> EngineAstroSource::YogaComposer() { return std::make_unique<YogaText>(); }

AstroSourceFactory engineAstroSourceFactory() {
    return [](const TAstroEngineInput& input) -> std::unique_ptr<IAstroSource> {
        return std::make_unique<EngineAstroSource>(input);
    };
}

void installEngineAstroSource() { setDefaultAstroSourceFactory(engineAstroSourceFactory()); }

}  // namespace hv
