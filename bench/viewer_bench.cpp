// Google Benchmark cases of the viewer's page transform: a report tab with its header, charts,
// commented lines and mark-up, the chart page of the report (rasi, bhava and sudarshana charts)
// in each style, and pages of unterminated tags, comment markers and unclosed chart elements
// (which took quadratic time before the transform became linear).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/viewer/ReportPageHtml.h"

namespace {

std::string reportTab() {
    std::string page =
        "<html><head><title>Arun</title></head><body><div class=\"kxchartdata\" data-style=\"csSouthIndian\">";
    for (int b = 1; b <= 11; ++b)
        page += "<span data-body=\"" + std::to_string(b) + "\" data-short=\"B" + std::to_string(b) +
                "\" data-long=\"12:34:56?\"></span>";
    page += "</div>\r\n";
    for (int section = 0; section < 40; ++section) {
        page += "<h2>Section</h2><div class=\"kxchart\" data-kind=\"rasi\">";
        for (int b = 1; b <= 11; ++b)
            page += "<span data-body=\"" + std::to_string(b) + "\" data-sign=\"" + std::to_string(b) + "\"></span>";
        page += "<div class=\"kxcentre\"><div>Star</div></div></div>\r\n";
        page += "'#cmtopen<p>hidden</p>'#cmtclose<p>Text of the section. {s}{f19}{lblu}More{r}</p>\r\n";
    }
    return page + "</body></html>";
}

// The report's chart page: the header, then the rasi, bhava and sudarshana charts of one birth
// whose sign 11 holds four bodies, as the Calculations tab shows them.
std::string chartPage(const char* style) {
    static const int signs[12] = {0, 2, 11, 11, 12, 4, 3, 10, 10, 4, 5, 11};
    std::string page = std::string("<html><head></head><body><div class=\"kxchartdata\" data-style=\"") + style + "\">";
    for (int b = 1; b <= 11; ++b)
        page += "<span data-body=\"" + std::to_string(b) + "\" data-short=\"" + (b == 3 ? "Me" : "B" + std::to_string(b)) +
                "\" data-long=\"" + (b % 3 ? "12:34:56" : "12:34:56?)") + "\"></span>";
    page += "</div>\r\n";
    for (const char* kind : {"rasi", "bhava", "sudarshana"}) {
        page += std::string("<h2>Chart</h2><div class=\"kxchart\" data-kind=\"") + kind + "\">";
        for (int b = 1; b <= 11; ++b)
            page += "<span data-body=\"" + std::to_string(b) + "\" data-sign=\"" + std::to_string(signs[b]) + "\"></span>";
        if (std::string(kind) == "rasi")
            page += "<div class=\"kxcentre\"><div>Rohini</div><div>7 March 1990</div><div>10:15:00 AM</div></div>";
        page += "</div>\r\n";
    }
    return page + "</body></html>";
}

std::string repeated(const std::string& piece, size_t bytes) {
    std::string out;
    while (out.size() < bytes) out += piece;
    return out;
}

void BM_ReportTab(benchmark::State& state) {
    const std::string page = reportTab();
    for (auto _ : state) benchmark::DoNotOptimize(hv::viewer::prepareReportPage(page, {"https://e.invalid/", ""}));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ReportTab)->Unit(benchmark::kMillisecond);

void BM_ChartPage(benchmark::State& state) {
    static const char* const kStyles[] = {"csSouthIndian", "csNorthAntique", "csEastIndian", "csSriLankan"};
    const std::string page = chartPage(kStyles[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(hv::viewer::prepareReportPage(page, {"https://e.invalid/", ""}));
}
// South Indian, North Indian, East Indian, Sri Lankan.
BENCHMARK(BM_ChartPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Unterminated(benchmark::State& state) {
    static const char* const kPieces[] = {"<a", "'#cmtopen", "<div class=\"kxchart\" data-kind=\"rasi\">"};
    const std::string page = repeated(kPieces[state.range(0)], 200000);
    for (auto _ : state) benchmark::DoNotOptimize(hv::viewer::prepareReportPage(page, {}));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
// 200 kB of "<a", of opening comment markers, of unclosed chart elements.
BENCHMARK(BM_Unterminated)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
