// Google Benchmark cases of the yoga check: the yoga object with its own chart, the check of all
// yogas on it, and both together as the report runs them for one birth record.
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/TkxShadbala.h"
#include "astro/engine/TkxYoga.h"
#include "bench/KochiBirth.h"
#include "bench/StderrSilencer.h"

namespace {

using hv::bench::kochi;

// Building the yoga object: one chart computed from the input, the strengths copied in.
void BM_YogaObject(benchmark::State& state) {
    hv::bench::StderrSilencer quiet;
    hv::TkxJCore chart(kochi());
    hv::TkxShadbala strength(chart);
    for (auto _ : state) {
        hv::TkxYoga yoga(chart.getInput(), strength);
        benchmark::DoNotOptimize(yoga.objJCore.PlanetRef.get());
    }
}
BENCHMARK(BM_YogaObject)->Unit(benchmark::kMicrosecond);

// The 68 rules and the conjunctions on an existing yoga object.
void BM_CheckAllYogas(benchmark::State& state) {
    hv::bench::StderrSilencer quiet;
    hv::TkxJCore chart(kochi());
    hv::TkxYoga yoga(chart.getInput(), hv::TkxShadbala(chart));
    for (auto _ : state) {
        hv::TkxChkAllYogaResult all = yoga.CheckAllYogas();
        benchmark::DoNotOptimize(all.NoOfYogasPresent);
    }
}
BENCHMARK(BM_CheckAllYogas)->Unit(benchmark::kMicrosecond);

// The yoga section's computation for a chart: strengths, the yoga object and the check.
void BM_YogaCheckOfAChart(benchmark::State& state) {
    hv::bench::StderrSilencer quiet;
    hv::TkxJCore chart(kochi());
    for (auto _ : state) {
        hv::TkxYoga yoga(chart.getInput(), hv::TkxShadbala(chart));
        hv::TkxChkAllYogaResult all = yoga.CheckAllYogas();
        benchmark::DoNotOptimize(all.NoOfYogasPresent);
    }
}
BENCHMARK(BM_YogaCheckOfAChart)->Unit(benchmark::kMicrosecond);

}  // namespace
