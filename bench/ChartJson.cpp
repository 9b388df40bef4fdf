// The chart as one JSON object: the bodies 1-21 with their places, the ayanamsa, sunrise and
// sunset, then the fields that later calculators register.
#include <algorithm>

#include "bench/ChartFields.h"

namespace hv::bench {

namespace {

std::vector<ChartField>& fieldRegistry() {
    static std::vector<ChartField> fields;
    return fields;
}

void writeBody(TkxJCore& chart, int b, JsonWriter& json) {
    const TkxPlanetRef& r = (*chart.PlanetRef)[b];
    const LongitudeArray& sayana = chart.SayanaLongitudesArray();
    TkxStar star(chart.PlanetRef, b);
    json.beginObject();
    json.key("number").number(b);
    json.key("sidereal").number(r.Longitude);
    // Bodies 1-11 and the day-part upagrahas 12-16 have a tropical place; the aprakasha points
    // 17-21 exist only in the sidereal array.
    json.key("tropical");
    if (b <= 11) json.number(sayana[b]);
    else if (b <= 16) json.number(sayana[b + 17]);
    else json.null();
    json.key("sign").number(r.Rasi);
    json.key("star").number(star.Value());
    json.key("quarter").number(star.Quarter());
    json.key("house");
    if (b <= 11) json.number(r.House);
    else json.null();
    json.key("retrograde");
    if (b <= 11 && r.Retrograde != 0) json.boolean(r.Retrograde < 0);
    else json.null();
    json.endObject();
}

}  // namespace

std::string chartJson(TkxJCore& chart) {
    chart.FromPos(10);  // houses from the lagna
    const LongitudeArray& n = chart.NirayanaLongitudesArray();
    JsonWriter json;
    json.beginObject();
    json.key("bodies").beginList();
    for (int b = 1; b <= 21; ++b) writeBody(chart, b, json);
    json.endList();
    json.key("ayanamsa").number(chart.AyanamsaInDegree());
    json.key("sunrise").number(n[41]);
    json.key("sunset").number(n[42]);
    for (const ChartField& f : chartFields()) {
        json.key(f.name);
        f.write(chart, json);
        chart.FromPos(10);
    }
    json.endObject();
    return json.str();
}


std::vector<ChartField> chartFields() {
    std::vector<ChartField> out = fieldRegistry();
    std::stable_sort(out.begin(), out.end(), [](const ChartField& a, const ChartField& b) { return a.rank < b.rank; });
    return out;
}

ChartFieldRegistration::ChartFieldRegistration(int rank, std::string name, ChartFieldFn write) {
    fieldRegistry().push_back(ChartField{rank, std::move(name), std::move(write)});
}

}  // namespace hv::bench
