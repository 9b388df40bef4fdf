// The panchanga of the birth moment in the chart command's JSON object: tithi, paksha, karana,
// nithya yoga, the weekday of the astrological day, and the birth dasa's lord and balance (years).
#include "astro/engine/DasaNode.h"
#include "astro/engine/TAstroDay.h"
#include "astro/engine/TAstroTime.h"
#include "bench/ChartFields.h"

namespace hv::bench {

namespace {

const ChartFieldRegistration tithi(100, "tithi", [](TkxJCore& c, JsonWriter& j) { j.number(TAstroTime(c).Tithi()); });
const ChartFieldRegistration paksha(101, "paksha", [](TkxJCore& c, JsonWriter& j) { j.number(TAstroTime(c).Paksha()); });
const ChartFieldRegistration karana(102, "karana", [](TkxJCore& c, JsonWriter& j) { j.number(TAstroTime(c).Karana()); });
const ChartFieldRegistration yoga(103, "nithya_yoga",
                                  [](TkxJCore& c, JsonWriter& j) { j.number(TAstroTime(c).NithyaYoga()); });
const ChartFieldRegistration weekday(104, "weekday", [](TkxJCore& c, JsonWriter& j) { j.number(TAstroDay(c).astroDay()); });
const ChartFieldRegistration dasaLord(105, "dasa_lord",
                                      [](TkxJCore& c, JsonWriter& j) { j.number(TAstroTime(c).DasaLord()); });
const ChartFieldRegistration dasaBalance(106, "dasa_balance", [](TkxJCore& c, JsonWriter& j) {
    DasaNode node(c);
    j.number(node.GetDasaBalanceInYears(c));
});

}  // namespace

}  // namespace hv::bench
