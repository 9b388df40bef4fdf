// The strength rows: named copies and index checks.
#include <gtest/gtest.h>

#include "astro/engine/TkxBala.h"
#include "astro/engine/TkxHouseBala.h"
#include "foundation/Errors.h"

namespace hv {
namespace {

// Fills the indexed slots of the two strength rows directly, then calls their update method, since
// the named fields are compared only after that copy, and checks that getBalaOf reads the slots
// and throws outside their range.
TEST(TkxBala, UpdateCopiesSlotsOneToTenIntoTheNamedFields) {
    TkxBala row;
    for (int b = 0; b <= 10; ++b) row.FBala[b] = b * 1.5;
    row.Update();
    const double named[] = {row.moonBala, row.sunBala,    row.mercuryBala, row.venusBala, row.marsBala,
                            row.jupiterBala, row.saturnBala, row.rahuBala, row.ketuBala,  row.lagnaBala};
    // The list starts at slot 1, so the index shifts by one: slot 3 holds 4.5 and must appear in
    // named[2], mercuryBala.
    for (int b = 1; b <= 10; ++b) EXPECT_EQ(named[b - 1], b * 1.5) << b;
}

TEST(TkxBala, GetBalaOfChecksTheIndex) {
    TkxBala row;
    row.FBala[10] = 4;
    EXPECT_EQ(row.getBalaOf(10), 4);
    // Slot 0 is a legal index that reads 0 in a fresh row; only 11 and -1, just past either end,
    // throw.
    EXPECT_EQ(row.getBalaOf(0), 0);
    EXPECT_THROW(row.getBalaOf(11), IndexError);
    EXPECT_THROW(row.getBalaOf(-1), IndexError);
}

TEST(TkxHouseBala, UpdateCopiesTheTwelveHousesAndGetBalaOfChecksTheIndex) {
    TkxHouseBala row;
    for (int h = 1; h <= 12; ++h) row.FHouseBala[h] = h + 0.25;
    row.update();
    const double named[] = {row.First,   row.Second, row.Third, row.Fourth, row.Fifth,    row.Sixth,
                            row.Seventh, row.Eighth, row.Ninth, row.Tenth,  row.Eleventh, row.Twelfth};
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(named[h - 1], h + 0.25) << h;
    EXPECT_EQ(row.getBalaOf(0), 0);
    EXPECT_EQ(row.getBalaOf(12), 12.25);
    EXPECT_THROW(row.getBalaOf(13), IndexError);
    EXPECT_THROW(row.getBalaOf(-1), IndexError);
}

}  // namespace
}  // namespace hv
