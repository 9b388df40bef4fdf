// Google Benchmark cases of the strength calculators: one full shadbala of a computed chart and
// one bhavabala over it.
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/TkxBhavabala.h"
#include "astro/engine/TkxShadbala.h"
#include "bench/StderrSilencer.h"

namespace {

std::unique_ptr<hv::TkxJCore> kochiChart() {
    hv::TkxJCoreInput in;
    in.Ayanamsa = "0";
    in.MercuryBeneficMethodForBhavaBala = 1;
    hv::PersonalData& p = in.BirthDet.person;
    p.BirthYear = 1990, p.BirthMonth = 5, p.BirthDay = 17, p.BirthHour = 6, p.BirthMinute = 30;
    p.TimeZoneHour = 5, p.TimeZoneMin = 30, p.TimeZoneDir = "E";
    p.LatDegree = 10, p.LatMinute = 1, p.LatDirection = "N";
    p.LongDegree = 76, p.LongMinute = 16, p.LongDirection = "E";
    hv::bench::StderrSilencer quiet;
    return std::make_unique<hv::TkxJCore>(in);
}

void BM_Shadbala(benchmark::State& state) {
    auto chart = kochiChart();
    for (auto _ : state) {
        hv::TkxShadbala s(*chart);
        benchmark::DoNotOptimize(s.TotalShadBala.FBala[1]);
    }
}
BENCHMARK(BM_Shadbala)->Unit(benchmark::kMicrosecond);

void BM_Bhavabala(benchmark::State& state) {
    auto chart = kochiChart();
    hv::TkxShadbala s(*chart);
    for (auto _ : state) {
        hv::TkxBhavabala b(*chart, s);
        benchmark::DoNotOptimize(b.TotalBhavaBala.FHouseBala[1]);
    }
}
BENCHMARK(BM_Bhavabala)->Unit(benchmark::kMicrosecond);

}  // namespace
