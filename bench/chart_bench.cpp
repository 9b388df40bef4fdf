// Google Benchmark cases of the chart: one complete chart from a birth record, split into the
// ephemeris calls a chart makes and the chart's own work without them.
#include <benchmark/benchmark.h>

#include "astro/chart/Ephemeris.h"
#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxJCore.h"
#include "bench/KochiBirth.h"
#include "bench/StderrSilencer.h"

namespace {

using hv::bench::kochi;

void BM_ChartFromBirthRecord(benchmark::State& state) {
    hv::TkxJCoreInput in = kochi();
    hv::bench::StderrSilencer quiet;
    for (auto _ : state) {
        hv::TkxJCore chart(in);
        benchmark::DoNotOptimize(chart.NirayanaLongitudesArray()[1]);
    }
}
BENCHMARK(BM_ChartFromBirthRecord)->Unit(benchmark::kMicrosecond);

// The chart's own ephemeris work: delta T, eleven longitudes and the ascendant.
void BM_EphemerisCallsOfAChart(benchmark::State& state) {
    auto eph = hv::Ephemeris::current();
    const double jd = 2448028.5 + 1.0 / 24;
    for (auto _ : state) {
        double et = jd + eph->deltaT(jd);
        double sum = 0;
        for (int body = 0; body <= 10; ++body) sum += eph->longitude(body, et);
        sum += eph->ascendant(jd, 10.0167, 76.2667);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EphemerisCallsOfAChart)->Unit(benchmark::kMicrosecond);

// The chart's own work alone: the ephemeris replaced by constants.
class ConstantEphemeris : public hv::Ephemeris {
public:
    double deltaT(double) override { return 0.0007; }
    double longitude(int body, double) override { return 20.0 * body + 7; }
    double ascendant(double, double, double) override { return 61.6; }
};

void BM_ChartWithoutEphemeris(benchmark::State& state) {
    hv::TkxJCoreInput in = kochi();
    hv::ScopedEphemeris scope(std::make_shared<ConstantEphemeris>());
    hv::bench::StderrSilencer quiet;
    for (auto _ : state) {
        hv::TkxJCore chart(in);
        benchmark::DoNotOptimize(chart.NirayanaLongitudesArray()[1]);
    }
}
BENCHMARK(BM_ChartWithoutEphemeris)->Unit(benchmark::kMicrosecond);

// The views a report asks hundreds of times: a planet's house, dignity and navamsa.
void BM_PlanetQuestions(benchmark::State& state) {
    hv::TkxJCoreInput in = kochi();
    std::unique_ptr<hv::TkxJCore> chart;
    {
        hv::bench::StderrSilencer quiet;
        chart = std::make_unique<hv::TkxJCore>(in);
    }
    hv::TkxContainer c = chart->FromPos(10);
    for (auto _ : state) {
        int sum = 0;
        for (int b = 1; b <= 9; ++b) {
            hv::TkxPlanet p = c.PlanetOf(b);
            sum += p.House().Rasi().Value() + p.IsExalted() + p.Varga(6) + p.Star().Quarter();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlanetQuestions);

}  // namespace
