// Google Benchmark cases of the calculators over a chart: the dasa tree down to its sixth level
// (each period by its chain from the top, and by the walk that descends from its parent),
// the panchanga with its change times, the day timings, the Jaimini points, the ashtakavarga and
// a favourable-period search.
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/DasaNode.h"
#include "astro/engine/TAshtaVarga.h"
#include "astro/engine/TAstroDay.h"
#include "astro/engine/TAstroTime.h"
#include "astro/engine/TFavourablePeriods.h"
#include "astro/engine/TkxJaiminiUtil.h"
#include "bench/KochiBirth.h"
#include "bench/StderrSilencer.h"

namespace {

using hv::bench::kochi;

std::unique_ptr<hv::TkxJCore> chart() {
    hv::bench::StderrSilencer quiet;
    return std::make_unique<hv::TkxJCore>(kochi());
}

// Reads every period down to `depth`, each through its own chain from the top as the report does.
int64_t readTree(hv::DasaNode& node, int* chain, int level, int depth) {
    int64_t sum = 0;
    for (int n = 1; n <= 9; ++n) {
        chain[level] = n;
        for (int i = 1; i <= level; ++i) node.subDasa(chain[i]);
        sum += node.getTimeDuration().EndTime.getTimeInMillis() & 0xff;
        if (level < depth) sum += readTree(node, chain, level + 1, depth);
    }
    return sum;
}

// The whole tree to the given level: 9 major periods, 81 sub-periods, ... 9^6 at the sixth.
void BM_DasaTree(benchmark::State& state) {
    auto c = chart();
    hv::DasaNode node(*c);
    int depth = static_cast<int>(state.range(0));
    int chain[7] = {0};
    int64_t periods = 0;
    for (int l = 1, p = 9; l <= depth; ++l, p *= 9) periods += p;
    for (auto _ : state) benchmark::DoNotOptimize(readTree(node, chain, 1, depth));
    state.counters["periods"] = static_cast<double>(periods);
    state.SetItemsProcessed(state.iterations() * periods);
}
BENCHMARK(BM_DasaTree)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// Reads every period down to `depth` by descending from its parent (DasaNode::periodsIn).
int64_t walkTree(const hv::DasaNode& node, const hv::DasaPeriod& parent, int depth) {
    int64_t sum = 0;
    for (const hv::DasaPeriod& p : node.periodsIn(parent)) {
        sum += p.period.EndTime.getTimeInMillis() & 0xff;
        if (p.level < depth) sum += walkTree(node, p, depth);
    }
    return sum;
}

// The same tree by the descending walk: the cost per period is the same at every level.
void BM_DasaTreeWalk(benchmark::State& state) {
    auto c = chart();
    const hv::DasaNode node(*c);
    int depth = static_cast<int>(state.range(0));
    int64_t periods = 0;
    for (int l = 1, p = 9; l <= depth; ++l, p *= 9) periods += p;
    for (auto _ : state) benchmark::DoNotOptimize(walkTree(node, node.tree(), depth));
    state.counters["periods"] = static_cast<double>(periods);
    state.SetItemsProcessed(state.iterations() * periods);
}
BENCHMARK(BM_DasaTreeWalk)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// A new node over a chart (the birth dasa) and the lookups by date over the 81 sub-periods.
void BM_DasaNodeAndLookups(benchmark::State& state) {
    auto c = chart();
    hv::Calendar when = c->PersonalData().CalendarBirthTime.value();
    when.add(hv::Calendar::DATE, 365 * 40);
    for (auto _ : state) {
        hv::DasaNode node(*c);
        benchmark::DoNotOptimize(node.GetDasaLordByDate(when) + node.GetBhuktiLordByDate(when));
    }
}
BENCHMARK(BM_DasaNodeAndLookups)->Unit(benchmark::kMicrosecond);

// The panchanga values of the section: its own chart, then the numbers and the dasa balance.
void BM_PanchangaValues(benchmark::State& state) {
    auto c = chart();
    hv::bench::StderrSilencer quiet;
    for (auto _ : state) {
        hv::TAstroTime t(*c);
        int sum = t.Tithi() + t.Paksha() + t.Karana() + t.NithyaYoga() + t.Star() + t.Rasi() + t.Angadithyan() +
                  t.DasaLord() + t.DagdhaRasis()[0] + t.IsDayTime();
        benchmark::DoNotOptimize(sum + t.DasabalanceInYearMonthDays().x);
    }
}
BENCHMARK(BM_PanchangaValues)->Unit(benchmark::kMicrosecond);

// The four change times of the panchanga section (each one or two charts of its own).
void BM_PanchangaChangeTimes(benchmark::State& state) {
    auto c = chart();
    hv::bench::StderrSilencer quiet;
    hv::TAstroTime t(*c);
    for (auto _ : state) {
        int64_t sum = t.GetStarChangeTime().getTimeInMillis() + t.GetTithiChangeTime().getTimeInMillis() +
                      t.GetKaranaChangeTime().getTimeInMillis() + t.GetNithyaYogaChangeTime().getTimeInMillis();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PanchangaChangeTimes)->Unit(benchmark::kMicrosecond);

// The day timings, and the nazhikas of a time before sunrise (a chart of the previous day).
void BM_DayTimings(benchmark::State& state) {
    auto c = chart();
    for (auto _ : state) {
        hv::TAstroDay day(*c);
        benchmark::DoNotOptimize(day.Kalidina() + day.rahuKalam().getEndingTime().getTimeInMillis());
    }
}
BENCHMARK(BM_DayTimings)->Unit(benchmark::kMicrosecond);

void BM_NazhikasBeforeSunrise(benchmark::State& state) {
    auto c = chart();
    hv::TAstroDay day(*c);
    hv::Calendar early = c->PersonalData().CalendarBirthTime.value();
    early.set(hv::Calendar::HOUR_OF_DAY, 3);
    hv::bench::StderrSilencer quiet;
    for (auto _ : state) benchmark::DoNotOptimize(day.NazhikaVinazhika(early, 1).x);
}
BENCHMARK(BM_NazhikasBeforeSunrise)->Unit(benchmark::kMicrosecond);

void BM_JaiminiPoints(benchmark::State& state) {
    auto c = chart();
    for (auto _ : state) {
        hv::TkxJaiminiUtil j(*c);
        j.FindYogi();
        j.JaiminiKaraka();
        benchmark::DoNotOptimize(j.YogiStar() + j.karakamsa() + j.JaiminiPada()[1]);
    }
}
BENCHMARK(BM_JaiminiPoints)->Unit(benchmark::kMicrosecond);

// Every text of the ashtakavarga: seven bhinna texts, the sarva text, 70 prasthara rows and the
// two reductions of each body.
void BM_AshtakavargaTexts(benchmark::State& state) {
    auto c = chart();
    for (auto _ : state) {
        hv::TAshtaVarga a(*c);
        size_t n = a.SarvaAshtaVarga().size();
        for (int p = 1; p <= 7; ++p) {
            n += a.BinAshtaVarga(p).size() + a.EkadipathyaReductionAshtaVarga(p).size();
            for (int from = 1; from <= 10; ++from) n += a.PrastharaAshtaVarga(p, from).size();
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_AshtakavargaTexts)->Unit(benchmark::kMicrosecond);

// Favourable marriage periods over 40 years.
void BM_FavourablePeriods(benchmark::State& state) {
    auto c = chart();
    hv::bench::StderrSilencer quiet;
    hv::TFavourablePeriods finder(*c);
    hv::InputFavourable q;
    q.StartDate = c->PersonalData().CalendarBirthTime.value();
    q.StartDate.add(hv::Calendar::DATE, 365 * 20);
    q.EndDate = q.StartDate;
    q.EndDate.add(hv::Calendar::DATE, 365 * 40);
    q.FavourableType = 1;
    for (auto _ : state) benchmark::DoNotOptimize(finder.getFavourablePeriodsFor(q).size());
}
BENCHMARK(BM_FavourablePeriods)->Unit(benchmark::kMicrosecond);

}  // namespace
