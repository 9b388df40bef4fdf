/*
 * Checks the yoga section and the section of yogi, karaka and pada points. The yoga tests script a
 * list of texts and look at the first yoga's line and the closing count row. One test swaps in a
 * composer that counts its calls, to prove that the section does not ask for a text when there is
 * no yoga. The last test gives the chart distinct values and checks that they reach their own
 * rows.
 */
#include <gtest/gtest.h>

#include "report/LiteTemptSentences.h"
#include "report/Vendral.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RowGolden.h"

namespace hv {
namespace {

using test::Golden;
using testing::ScriptedAstroSource;

// A composer that has a text even for an entry that holds no yoga, and counts its calls.
struct TalkativeSource : ScriptedAstroSource {
    // An entry without a yoga still gets a non-empty text here. A section that called the composer
    // and merely tested the result for emptiness would print "No yoga entry", and the test would
    // catch it.
    struct Composer : IYogaComposer {
        explicit Composer(int* calls) : calls(calls) {}
        void Process() override {}
        std::string getYogaString(const TkxYogaResult& r) const override {
            ++*calls;
            return r.isPresent ? "Yoga: " + r.Description : "No yoga entry";
        }
        // Borrowed, not owned: the test's counter must outlive the composer. Through the pointer
        // the const getYogaString can still count.
        int* calls;
    };
    TalkativeSource(std::shared_ptr<const testing::ScriptedChart> chart, int* calls)
        : ScriptedAstroSource(std::move(chart)), calls(calls) {}
    // A call makes a new composer, but they share one counter, so the total covers however many
    // the section creates.
    std::unique_ptr<IYogaComposer> YogaComposer() override { return std::make_unique<Composer>(calls); }
    int* calls;
};

Vendral content(std::shared_ptr<testing::ScriptedChart> chart, int* composerCalls = nullptr) {
    if (!composerCalls) return Vendral(test::sampleRequest(), ScriptedAstroSource::factory(std::move(chart)));
    std::shared_ptr<const testing::ScriptedChart> c = std::move(chart);
    // The factory keeps its own share of the chart, so the chart lives as long as the factory
    // does. The return type is spelled out because make_unique yields a pointer to the derived
    // class, which must convert to the interface pointer.
    return Vendral(test::sampleRequest(), [c, composerCalls](const TAstroEngineInput&) -> std::unique_ptr<IAstroSource> {
        return std::make_unique<TalkativeSource>(c, composerCalls);
    });
}

TEST(YogaSections, FirstYogaInFullAndTheCountOfTheOthers) {
    struct Case {
        const char* what;
        std::vector<std::string> yogas;
        Golden content, temptation;
    };
    // The closing row is a commented-out blank for none or one yoga. From two on it is of type ME,
    // and its extra field holds the size of the whole list, first yoga included: three texts give
    // "3". With an empty first text the section does not move on to "Hamsa.", yet the count is
    // still 2.
    const Case cases[] = {
        {"none", {}, {"[YOGA_YogaContent]", "RC", "rNoYogas", "", "", "CL_BLUE"}, {"[YOGA_TEMPTATION]", "CM", "rBlank"}},
        {"one", {"Gaja Kesari."}, {"[YOGA_YogaContent]", "RW", "Gaja Kesari."}, {"[YOGA_TEMPTATION]", "CM", "rBlank"}},
        {"three",
         {"Ruchaka.", "Hamsa.", "Sasa."},
         {"[YOGA_YogaContent]", "RW", "Ruchaka."},
         {"[YOGA_TEMPTATION]", "ME", LiteTemptSentences::YogaTempt("ENG"), "", "3"}},
        // A first yoga without a text keeps the "no yogas" line.
        {"empty text", {"", "Hamsa."}, {"[YOGA_YogaContent]", "RC", "rNoYogas", "", "", "CL_BLUE"},
         {"[YOGA_TEMPTATION]", "ME", LiteTemptSentences::YogaTempt("ENG"), "", "2"}},
    };
    for (const Case& c : cases) {
        auto chart = test::sampleChart();
        chart->yogaTexts = c.yogas;
        const auto rows = content(chart).Yogas();
        ASSERT_EQ(rows.size(), 4u) << c.what;
        test::expectRows(rows, {{"[YOGA_YogaCaption]", "RC", "rSpcCombPlanets"},
                                {"[YOGA_YogaDescription]", "DT", "YOGINTRO", "JOYOGS.FAT"},
                                c.content,
                                c.temptation},
                         0, c.what);
    }
}

TEST(YogaSections, NoYogaKeepsItsLineWithoutAskingTheComposer) {
    int calls = 0;
    const auto none = content(test::sampleChart(), &calls).Yogas();
    test::expectRow(none[2], {"[YOGA_YogaContent]", "RC", "rNoYogas", "", "", "CL_BLUE"}, "none");
    // The counter stays at zero here, so the 1 expected below belongs to the second chart alone
    // and means a single request for the text.
    EXPECT_EQ(calls, 0);

    auto chart = test::sampleChart();
    chart->yogaTexts = {"Hamsa."};
    const auto one = content(chart, &calls).Yogas();
    test::expectRow(one[2], {"[YOGA_YogaContent]", "RW", "Yoga: Hamsa."}, "one");
    EXPECT_EQ(calls, 1);
}

TEST(YogaSections, JaiminiPointsEachInItsSlot) {
    auto chart = test::sampleChart();
    // The half degree becomes 0.5 * 60 = 30 minutes and no seconds, written without padding as
    // "123:30:0".
    chart->yogiPoint = 123.5;
    chart->yogiStar = 10, chart->yogiPlanet = 2, chart->duplicateYogi = 5;
    chart->avayogiStar = 17, chart->avayogiPlanet = 7;
    chart->atmaKaraka = 6, chart->karakamsa = 9, chart->amatyaKaraka = 3;
    // Indexed by house with slot 0 unused: slot 1 is the lagna pada and slot 2 the dhana pada. The
    // rest hold 1, a value that no expected row contains, so reading a wrong slot would show up as
    // rZodiac[1].
    chart->jaiminiPada = {0, 11, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const auto rows = content(chart).YogiKarakaAruda();
    // Eleven captions come first and then eleven values in the same order, so a value stands
    // eleven rows after its caption. The planets, stars and signs set above differ from one
    // another, which makes a swapped pair visible.
    ASSERT_EQ(rows.size(), 22u);
    test::expectRows(rows, {
                               {"[AKYA_YogiPointCaption]", "RC", "rYogiPoint"},
                               {"[AKYA_YogiStarCaption]", "RC", "rYogiStar"},
                               {"[AKYA_YogiPlanetCaption]", "RC", "rYogiPlanet"},
                               {"[AKYA_DuplicateYogiCaption]", "RC", "rDuplicateYogi"},
                               {"[AKYA_AvayogiStarCaption]", "RC", "rAvayogiStar"},
                               {"[AKYA_AvayogiPlanetCaption]", "RC", "rAvayogiPlanet"},  // names what the row holds
                               {"[AKYA_AtmaKarakaCaption]", "RC", "rAtmaKaraka"},
                               {"[AKYA_KarakamsaCaption]", "RC", "rKarakamsa"},
                               {"[AKYA_AmatyaKarakaCaption]", "RC", "rAmatyaKaraka"},
                               {"[AKYA_LagnaPadaCaption]", "RC", "rLagnaPada"},
                               {"[AKYA_DhanaPadaCaption]", "RC", "rDhanaPada"},
                               {"<AKYA_YogiPointVal>", "RW", "123:30:0"},
                               {"<AKYA_YogiStarVal>", "RC", "rStar[10]"},
                               {"<AKYA_YogiPlanetVal>", "RC", "rPlanet[2]"},
                               {"<AKYA_DuplicateYogiVal>", "RC", "rPlanet[5]"},
                               {"<AKYA_AvayogiStarVal>", "RC", "rStar[17]"},
                               {"<AKYA_AvayogiPlanetVal>", "RC", "rPlanet[7]"},
                               {"<AKYA_AtmaKarakaVal>", "RC", "rPlanet[6]"},
                               {"<AKYA_KarakamsaVal>", "RC", "rZodiac[9]"},
                               {"<AKYA_AmatyaKarakaVal>", "RC", "rPlanet[3]"},
                               {"<AKYA_LagnaPadaVal>", "RC", "rZodiac[11]"},
                               {"<AKYA_DhanaPadaVal>", "RC", "rZodiac[4]"},
                           });
}

}  // namespace
}  // namespace hv
