#pragma once
// Fields that later calculators add to the chart command's JSON object (tithi, dasa, yogas, ...).
// A field registers itself with a static ChartFieldRegistration in its own bench/*Field.cpp file
// (compiled into horavel-bench); fields are written after the chart's own, by rank.
#include <functional>
#include <string>
#include <vector>

#include "astro/chart/TkxJCore.h"
#include "bench/Json.h"

namespace hv::bench {

// Writes the field's value (the key is written by the caller).
using ChartFieldFn = std::function<void(TkxJCore& chart, JsonWriter& json)>;

struct ChartField {
    int rank;
    std::string name;
    ChartFieldFn write;
};

std::vector<ChartField> chartFields();

// The chart as one JSON object; houses are counted from the lagna.
std::string chartJson(TkxJCore& chart);

struct ChartFieldRegistration {
    ChartFieldRegistration(int rank, std::string name, ChartFieldFn write);
};

}  // namespace hv::bench
