// Google Benchmark cases of the report composition: the facade filling every section of one
// report from a scripted chart, so composition cost is seen apart from computation cost, and the
// report files written from the finished sections. Each case runs on the report tests' small
// fixture, installed into a private folder (argument 0), and on the build's shipped data set
// (argument 1), whose full texts are what a real report reads.
#include <benchmark/benchmark.h>

#include "bench/StderrSilencer.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "report/Horavel.h"
#include "tests/support/ScriptedAstroSource.h"
#include "tests/support/ResourceFixture.h"
#include "tests/support/Sandbox.h"

namespace {

hv::VendralInput request() {
    hv::VendralInput in;
    in.Name = "Arun";
    in.Gender = "M";
    in.ChartStyle = 1;
    in.ReportLanguage = "ENG";
    in.ReportType = "REP";
    in.FavourablePeriodMarriageReqInYears = 60;
    in.BirthDay = 15, in.BirthMonth = 3, in.BirthYear = 1980, in.BirthHour = 10, in.BirthMinute = 30;
    in.TimeZoneHour = 5, in.TimeZoneMin = 30, in.TimeZoneDir = "E";
    in.AyanamsaSetting = "0";
    in.DasaBaseYear = 365.25;
    return in;
}

std::shared_ptr<hv::testing::ScriptedChart> chart() {
    auto c = std::make_shared<hv::testing::ScriptedChart>();
    c->place(10, 1);
    c->inHouse(5, 8);
    c->tithi = 30;
    c->karana = 60;
    c->personal.CalendarBirthTime = hv::Calendar(1980, hv::Calendar::MARCH, 15, 10, 30, 0);
    c->personal.Gender = "M";
    c->firstDasaLord = 4;
    c->firstDasaStart = hv::Calendar(1975, hv::Calendar::JANUARY, 1);
    return c;
}

// Every section step in the report's order, with the owner texts for Ganesha and Greetings.
void fillEverySection(hv::Horavel& h) {
    for (const std::string& name : hv::Horavel::sectionStepNames()) {
        hv::Horavel::Args args;
        if (name == "Ganesha") args = {std::string("Owner")};
        if (name == "Greetings") args = {std::string("Owner"), std::string("Address")};
        h.CallMemberFunction(name, args);
    }
}

// The report tests' data in a private folder, or the shipped data set read in place; messages
// recorded, diagnostics silenced.
struct ReportFixture {
    explicit ReportFixture(const benchmark::State& state) {
        if (state.range(0) == 0) {
            hv::test::installReportFixture(box);
        } else {
            hv::paths::setOverride(hv::paths::Folder::Program, std::string(HV_PROGRAM_DIR) + "/");
            hv::paths::setOverride(hv::paths::Folder::Data, std::string(HV_PROGRAM_DIR) + "/DATA/");
        }
    }
    hv::test::Sandbox box;
    hv::ScopedRecordingSink messages;
    hv::bench::StderrSilencer quiet;
};

std::unique_ptr<hv::Horavel> preparedFacade() {
    auto h = std::make_unique<hv::Horavel>();
    h->Input = request();
    h->astroSourceFactory = hv::testing::ScriptedAstroSource::factory(chart());
    h->clock = hv::fixedClock(hv::Calendar(2026, hv::Calendar::JUNE, 1));
    h->process();
    return h;
}

void BM_FacadeFillsEverySection(benchmark::State& state) {
    ReportFixture f(state);
    for (auto _ : state) {
        auto h = preparedFacade();
        fillEverySection(*h);
        benchmark::DoNotOptimize(h->ReportList().size());
        f.messages->clear();
    }
}
BENCHMARK(BM_FacadeFillsEverySection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same facade filling the sections again: the resource files are already read.
void BM_SectionsWithResourcesRead(benchmark::State& state) {
    ReportFixture f(state);
    auto h = preparedFacade();
    fillEverySection(*h);
    for (auto _ : state) {
        fillEverySection(*h);
        benchmark::DoNotOptimize(h->ReportList().size());
        f.messages->clear();
    }
}
BENCHMARK(BM_SectionsWithResourcesRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReportFilesOfOneReport(benchmark::State& state) {
    ReportFixture f(state);
    auto h = preparedFacade();
    fillEverySection(*h);
    h->printPreview = hv::Horavel::sectionStepNames();
    for (auto _ : state) {
        for (const std::string& writer : hv::Horavel::reportWriterNames())
            h->CallMemberFunction(writer, {f.box.temp() + writer + ".htm"});
    }
}
BENCHMARK(BM_ReportFilesOfOneReport)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
