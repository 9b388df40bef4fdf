// The place search over the shipped place files (goals: the S file under 2 ms, every initial in
// turn under 15 ms, the place check under 2 ms). Each file is parsed once and kept; the first
// search after a change of the file reads it again.
#include <benchmark/benchmark.h>

#include "app/PlaceFiles.h"
#include "foundation/ResourceCache.h"

namespace {

const hv::PlaceFiles kPlaces(HV_PLACE_DIR);

// "s" matches every line of the largest file: a prefix pass over all, rows built for all.
void BM_SearchLargestFilePrefix(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kPlaces.search("s").rows.size());
}
BENCHMARK(BM_SearchLargestFilePrefix)->Unit(benchmark::kMillisecond);

// The same search when the file was just changed: read, unscrambled and parsed first.
void BM_SearchLargestFileFirstRead(benchmark::State& state) {
    for (auto _ : state) {
        hv::ResourceCache::process().clear();
        benchmark::DoNotOptimize(kPlaces.search("s").rows.size());
    }
}
BENCHMARK(BM_SearchLargestFileFirstRead)->Unit(benchmark::kMillisecond);

// No prefix match: the sound pass codes every line of the largest file.
void BM_SearchLargestFileSound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kPlaces.search("sxqzq").rows.size());
}
BENCHMARK(BM_SearchLargestFileSound)->Unit(benchmark::kMillisecond);

void BM_SearchEveryInitial(benchmark::State& state) {
    for (auto _ : state)
        for (char c = 'a'; c <= 'z'; ++c) benchmark::DoNotOptimize(kPlaces.search(std::string(1, c)).rows.size());
}
BENCHMARK(BM_SearchEveryInitial)->Unit(benchmark::kMillisecond);

void BM_PlaceCheck(benchmark::State& state) {
    for (auto _ : state) {
        std::array<std::string, 4> typed{"Srinagar", "05:30E", "074.48E", "34.05N"};
        benchmark::DoNotOptimize(kPlaces.check(typed));
    }
}
BENCHMARK(BM_PlaceCheck)->Unit(benchmark::kMillisecond);

}  // namespace
