// The place row of the place search, read whole before the form takes it.
#include "app/PlaceRow.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"

namespace hv {
namespace {

TEST(PlaceRow, Rows) {
    struct Case {
        const char* row;
        const char *place, *zone, *longDeg, *longMin;
        bool east;
        const char *latDeg, *latMin;
        bool north;
        const char *country, *state;
    };
    const Case cases[] = {
        {"KOCHI#05.30E#076.16E#09.58N#India#Kerala", "KOCHI", "05:30E", "076", "16", true, "09", "58", true, "India", "Kerala"},
        {"Lima#05.00W#077.02W#12.03S#....#....", "Lima", "05:00W", "077", "02", false, "12", "03", false, "", ""},
        {"KOCHI#05 . 30E# 076.16E #09.58 N#India#Kerala", "KOCHI", "05:30E", "076", "16", true, "09", "58", true, "India", "Kerala"},
    };
    for (const Case& c : cases) {
        const std::optional<PlaceRow> p = PlaceRow::parse(c.row);
        ASSERT_TRUE(p) << c.row;
        EXPECT_EQ(p->place, c.place);
        EXPECT_EQ(p->zoneKey, c.zone) << c.row;
        EXPECT_EQ(p->longDegreeItem + p->longMinuteItem, std::string(c.longDeg) + c.longMin);
        EXPECT_EQ(p->east, c.east);
        EXPECT_EQ(p->latDegreeItem + p->latMinuteItem, std::string(c.latDeg) + c.latMin);
        EXPECT_EQ(p->north, c.north);
        EXPECT_EQ(p->country, c.country);
        EXPECT_EQ(p->state, c.state);
    }
    EXPECT_FALSE(PlaceRow::parse("#####"));
}

TEST(PlaceRow, ShortRowsAndCellsRaise) {
    for (const char* row : {"KOCHI#05.30E#076.16E#09.58N#India", "KOCHI", "", "KOCHI#05#076.16E#09.58N#India#Kerala",
                            "KOCHI#05.30E#076#09.58N#India#Kerala", "KOCHI#05.30E#076.16E#9N#India#Kerala"})
        EXPECT_THROW(PlaceRow::parse(row), IndexError) << row;
}

}  // namespace
}  // namespace hv
