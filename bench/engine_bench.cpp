// Google Benchmark cases of the engine facade for one birth record: the engine alone (its chart),
// the engine with the yoga check, the shadbala and the whole dasa table as the report reads them,
// and the same questions asked again of one engine. The counter "charts" is the number of charts
// computed per iteration (each chart asks the ephemeris for its ascendant once).
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/chart/Ephemeris.h"
#include "astro/engine/TAstroEngine.h"
#include "bench/StderrSilencer.h"

namespace {

hv::TAstroEngineInput kochi() {
    hv::TAstroEngineInput in;
    in.BirthYear = 1990, in.BirthMonth = 5, in.BirthDay = 17, in.BirthHour = 6, in.BirthMinute = 30;
    in.TimeZoneHour = 5, in.TimeZoneMin = 30, in.TimeZoneDir = "E";
    in.LatDegree = 10, in.LatMinute = 1, in.LatDirection = "N";
    in.LongDegree = 76, in.LongMinute = 16, in.LongDirection = "E";
    in.Place = "Kochi";
    in.AyanamsaSetting = "0";
    in.DasaBaseYear = 365.25;
    in.Gender = "M";
    return in;
}

// The library's ephemeris, counting the charts that ask it for an ascendant.
class CountingEphemeris : public hv::Ephemeris {
public:
    explicit CountingEphemeris(std::shared_ptr<hv::Ephemeris> inner) : inner_(std::move(inner)) {}
    double deltaT(double jd) override { return inner_->deltaT(jd); }
    double longitude(int body, double jd) override { return inner_->longitude(body, jd); }
    double ascendant(double jd, double lat, double lon) override {
        ++charts;
        return inner_->ascendant(jd, lat, lon);
    }
    long charts = 0;

private:
    std::shared_ptr<hv::Ephemeris> inner_;
};

struct Counted {
    Counted() : ephemeris(std::make_shared<CountingEphemeris>(hv::Ephemeris::current())), scope(ephemeris) {}
    void report(benchmark::State& state) const {
        state.counters["charts"] = benchmark::Counter(static_cast<double>(ephemeris->charts), benchmark::Counter::kAvgIterations);
    }
    std::shared_ptr<CountingEphemeris> ephemeris;
    hv::ScopedEphemeris scope;
};

// What the report reads of the computation: every yoga, the war strengths and the dasa table of
// 9 dasas with 9 bhuktis each.
int reportQuestions(hv::TAstroEngine& engine) {
    int n = engine.Yoga()->CheckAllYogas().NoOfYogasPresent;
    n += engine.ShadBala()->YudhaBala.getBalaOf(1) > 0;
    const auto dasa = engine.Dasa();
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j) n += dasa->subDasa(i).subDasa(j).getTimeDuration().Lord;
    return n;
}

void BM_EngineChart(benchmark::State& state) {
    hv::bench::StderrSilencer quiet;
    Counted counted;
    for (auto _ : state) {
        hv::TAstroEngine engine(kochi());
        benchmark::DoNotOptimize(engine.JCore.PlanetRef.get());
    }
    counted.report(state);
}
BENCHMARK(BM_EngineChart)->Unit(benchmark::kMicrosecond);

// One birth record from the flat input to the yogas, the strengths and the dasa table.
void BM_EngineYogaShadbalaDasa(benchmark::State& state) {
    hv::bench::StderrSilencer quiet;
    Counted counted;
    for (auto _ : state) {
        hv::TAstroEngine engine(kochi());
        benchmark::DoNotOptimize(reportQuestions(engine));
    }
    counted.report(state);
}
BENCHMARK(BM_EngineYogaShadbalaDasa)->Unit(benchmark::kMicrosecond);

// The same questions asked again of an engine that has answered them once: the strengths and
// the dasa tree's chart are reused, the yoga check computes its chart anew.
void BM_EngineQuestionsAgain(benchmark::State& state) {
    hv::bench::StderrSilencer quiet;
    hv::TAstroEngine engine(kochi());
    reportQuestions(engine);
    Counted counted;
    for (auto _ : state) benchmark::DoNotOptimize(reportQuestions(engine));
    counted.report(state);
}
BENCHMARK(BM_EngineQuestionsAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
