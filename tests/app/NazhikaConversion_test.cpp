#include "app/NazhikaConversion.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(NazhikaConversion, DayPartsAndRounding) {
    using R = NazhikaReference;
    const struct {
        R ref;
        int h, m, n, v;
        const char* text;
    } cases[] = {
        {R::BeforeSunrise, 2, 0, 0, 0, "2 Hrs. 0 Mins. AM"},
        {R::BeforeSunrise, 6, 0, 10, 0, "2 Hrs. 0 Mins. AM"},
        {R::BeforeSunrise, 6, 0, 20, 0, "10 Hrs. 0 Mins. PM (Previous night)"},
        {R::BeforeSunrise, 2, 0, 59, 59, "2 Hrs. 0 Mins. AM (Previous day)"},
        // The hour after midnight reads 12.
        {R::BeforeSunrise, 6, 0, 15, 0, "12 Hrs. 0 Mins. AM"},
        {R::AfterSunrise, 6, 0, 20, 0, "2 Hrs. 0 Mins. PM"},
        {R::AfterSunrise, 10, 0, 59, 0, "9 Hrs. 36 Mins. AM  (Next day morning)"},
        {R::AfterSunrise, 6, 0, 15, 0, "12 Hrs. 0 Mins. PM"},
        {R::BeforeSunset, 6, 0, 20, 0, "10 Hrs. 0 Mins. AM"},
        {R::AfterSunset, 6, 0, 20, 0, "2 Hrs. 0 Mins. AM (Next day morning)"},
        {R::AfterSunset, 6, 0, 50, 0, "2 Hrs. 0 Mins. PM  (Next day evening)"},
        // Vinazhikas in whole minutes, half a minute rounded up.
        {R::AfterSunrise, 2, 0, 0, 1, "2 Hrs. 0 Mins. AM"},
        {R::AfterSunrise, 2, 0, 0, 2, "2 Hrs. 1 Mins. AM"},
        {R::AfterSunrise, 2, 0, 0, 5, "2 Hrs. 2 Mins. AM"},
        {R::AfterSunrise, 2, 0, 0, 50, "2 Hrs. 20 Mins. AM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nazhikaToHour(c.ref, c.h, c.m, c.n, c.v), std::string("\nConverted Time ") + c.text) << c.text;
}

}  // namespace
}  // namespace hv
