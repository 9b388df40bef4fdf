#include "tests/support/ScriptedAstroSource.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

using testing::ScriptedAstroSource;
using testing::ScriptedChart;

TEST(ScriptedAstroSource, ChartSetUpForTheCase) {
    auto c = std::make_shared<ScriptedChart>();
    c->place(10, 4);      // Cancer rises
    c->inHouse(5, 8);     // Mars in the eighth house: Aquarius
    c->inHouse(1, 8, 2);  // the Moon with it
    c->tithi = 30;
    c->karana = 60;
    ScriptedAstroSource s(c);

    EXPECT_EQ(s.PlanetOf(5).House().Value(), 8);
    EXPECT_EQ(s.PlanetOf(5).House().Rasi().Value(), 11);
    EXPECT_EQ(s.PlanetOf(5).House().Rasi().Lord().Value(), 7);
    EXPECT_EQ(s.HouseOf(1).Rasi().Value(), 4);
    EXPECT_TRUE(s.PlanetOf(5).IsJoiningAPlanet(1));
    // A house is occupied by any of the bodies named.
    EXPECT_TRUE(s.HouseOf(8).OccupiedBy(5, 6));
    EXPECT_FALSE(s.HouseOf(8).OccupiedBy(6, 7));
    EXPECT_DOUBLE_EQ(s.NirayanaLongitudes()[5], 315.0);
    EXPECT_EQ(s.BhavaOf(5), 8);
    EXPECT_EQ(s.AstroTime()->Tithi(), 30);
    EXPECT_EQ(s.AstroTime()->Karana(), 60);
    EXPECT_EQ(s.Yoga()->CheckAllYogas().NoOfYogasPresent, 0);
    EXPECT_FALSE(s.Yoga()->RuchakaYoga().isPresent);
}

TEST(ScriptedAstroSource, YogasComposeToTheirTexts) {
    auto c = std::make_shared<ScriptedChart>();
    c->yogaTexts = {"Gaja Kesari", "Budha Aditya"};
    ScriptedAstroSource s(c);
    const TkxChkAllYogaResult f = s.Yoga()->CheckAllYogas();
    ASSERT_EQ(f.NoOfYogasPresent, 2);
    EXPECT_EQ(s.YogaComposer()->getYogaString(f.Yoga[1]), "Gaja Kesari");
    EXPECT_EQ(s.YogaComposer()->getYogaString(f.Yoga[3]), "");
}

// Dasas follow each other in the Vimshottari order; the bhuktis of a dasa begin with its own lord
// and its start, each as long as the dasa times the lord's years over 120.
TEST(ScriptedAstroSource, DasaWalkerFollowsTheVimshottariOrder) {
    auto c = std::make_shared<ScriptedChart>();
    c->firstDasaLord = 4;
    c->firstDasaStart = Calendar(1975, 0, 1);
    ScriptedAstroSource s(c);
    auto node = s.Dasa();

    const TkxDasa venus = node->subDasa(1).getTimeDuration();
    EXPECT_EQ(venus.Lord, 4);
    EXPECT_EQ(venus.StartTime, Calendar(1975, 0, 1));
    EXPECT_EQ(venus.EndTime, Calendar(1995, 0, 1));

    const TkxDasa sun = node->subDasa(2).getTimeDuration();  // starts afresh after the rewind
    EXPECT_EQ(sun.Lord, 2);
    EXPECT_EQ(sun.StartTime, venus.EndTime);

    const TkxDasa venusVenus = node->subDasa(1).subDasa(1).getTimeDuration();
    EXPECT_EQ(venusVenus.Lord, 4);
    EXPECT_EQ(venusVenus.StartTime, venus.StartTime);
    EXPECT_DOUBLE_EQ(venusVenus.DurationDays, venus.DurationDays * 20 / 120);

    const TkxDasa venusSun = node->subDasa(1).subDasa(2).getTimeDuration();
    EXPECT_EQ(venusSun.Lord, 2);
    EXPECT_EQ(venusSun.StartTime, venusVenus.EndTime);

    const TkxDasa venusKetu = node->subDasa(1).subDasa(9).getTimeDuration();
    EXPECT_EQ(venusKetu.Lord, 9);
    EXPECT_EQ(venusKetu.EndTime, venus.EndTime);
}

}  // namespace
}  // namespace hv
