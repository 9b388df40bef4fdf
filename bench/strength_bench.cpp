// Google Benchmark cases of the strength calculators: one full shadbala of a computed chart and
// one bhavabala over it.
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/TkxBhavabala.h"
#include "astro/engine/TkxShadbala.h"
#include "bench/KochiBirth.h"
#include "bench/StderrSilencer.h"

namespace {

// Both cases time a strength calculator over a chart computed once, before the loop, so the
// chart's cost stays out of the figures. Standard error is silenced only while the chart is built:
// the silencer is destroyed on return, and the timed loops run with the stream restored.
std::unique_ptr<hv::TkxJCore> kochiChart() {
    hv::TkxJCoreInput in = hv::bench::kochi();
    in.MercuryBeneficMethodForBhavaBala = 1;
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

// The shadbala is an input here, built once outside the loop so that only the bhavabala is timed.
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
