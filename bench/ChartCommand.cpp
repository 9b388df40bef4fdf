// horavel-bench chart: one birth record becomes the chart as a JSON object on standard output,
// or, with --repeat N, the time per chart of N computations.
#include <chrono>
#include <iostream>

#include "astro/chart/TkxJCore.h"
#include "bench/BenchCommand.h"
#include "bench/BirthOptions.h"
#include "bench/ChartFields.h"
#include "bench/Json.h"
#include "bench/StderrSilencer.h"

namespace hv::bench {

namespace {

int runChart(const std::vector<std::string>& args) {
    std::set<std::string> known = birthOptionNames();
    known.insert("repeat");
    BenchOptions options(args, known);
    TkxJCoreInput input = birthInputFrom(options);
    if (!options.has("repeat")) {
        TkxJCore chart(input);
        std::cout << chartJson(chart) << "\n";
        return 0;
    }
    int repeat = options.getInt("repeat", 1, 1, 100000000);
    double sink = 0;
    auto start = std::chrono::steady_clock::now();
    {
        StderrSilencer quiet;
        for (int i = 0; i < repeat; ++i) {
            TkxJCore chart(input);
            sink += chart.NirayanaLongitudesArray()[1];
        }
    }
    std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    JsonWriter json;
    json.beginObject();
    json.key("repeat").number(repeat);
    json.key("microseconds_per_chart").number(elapsed.count() / repeat);
    json.endObject();
    std::cout << json.str() << "\n";
    return sink == -1 ? 1 : 0;  // keeps the loop from being optimised away
}

const BenchCommandRegistration registration("chart", birthUsage() + " [--repeat N]", runChart);

}  // namespace

}  // namespace hv::bench
