#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "report/LiteTemptSentences.h"
#include "report/Vendral.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RowGolden.h"

namespace hv {
namespace {

using test::Golden;
using testing::ScriptedAstroSource;

// The fixture's first-house blocks read "= " and their pointer, so the composed prediction lists
// the pointers chosen, in order.
std::vector<std::string> pointersOf(const std::string& prediction) {
    std::vector<std::string> out;
    for (const std::string& line : split(prediction, "\r\n")) out.push_back(replaceAll(replaceAll(line, "<li>= ", ""), "</li>", ""));
    return out;
}

class PredictionSections : public test::ReportTest {
protected:
    Vendral content(std::shared_ptr<testing::ScriptedChart> chart) {
        return Vendral(test::sampleRequest(), ScriptedAstroSource::factory(std::move(chart)));
    }
};

// Ascendant Aries; its lord Mars in the tenth house (exalted in Capricorn, aspecting the first),
// the Moon and the Sun in the first, Venus alone in the seventh, the others where they aspect
// neither the first house nor each other's signs.
std::shared_ptr<testing::ScriptedChart> houseOneChart() {
    auto c = test::sampleChart();
    c->place(10, 1, 9.5);
    const int houses[10] = {0, 1, 1, 2, 7, 10, 2, 2, 3, 9};
    for (int b = 1; b <= 9; ++b) c->inHouse(b, houses[b]);
    return c;
}

TEST_F(PredictionSections, FirstHousePredictionFromTheBlocksTheChartChooses) {
    const auto rows = content(houseOneChart()).PredHouse1();
    ASSERT_EQ(rows.size(), 5u);
    test::expectRows(rows, {{"<PRDH_House_Number>", "RW", "1"},
                            {"<PRDH_House_Caption>", "RW", "Lagna (Ascendant)"},
                            {"[PRDH_House_Head]", "RC", "rBhavaPredHeadHouse1"}});
    EXPECT_EQ(rows[3].Key, "<PRDH_HousePrediction>");
    EXPECT_EQ(rows[3].Type, "RW");
    // Venus in the seventh without Jupiter gives neither BIT02 nor BIT03.
    EXPECT_EQ(pointersOf(rows[3].Value),
              (std::vector<std::string>{"KXPOINTER-HOUSE1-INTRO", "LAGN1", "DREKA1A", "BLORD1/10", "PLANET1/01", "PLANET2/01",
                                        "KXPOINTER-HOUSE1-BIT01", "KXPOINTER-HOUSE1-BIT04", "KXPOINTER-HOUSE1-BIT08",
                                        "KXPOINTER-HOUSE1-BIT11"}));
    test::expectRow(rows[4], {"[PRDH_TEMPTATION]", "RW", LiteTemptSentences::BhavaPredTempt("ENG")}, "temptation");
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(PredictionSections, VenusAndJupiterTogetherInTheSeventhAndTheLordToldOnce) {
    // Venus and Jupiter in the seventh; no luminary in the first. Mars, the lord, in its own first
    // house (a kendra and a trikona) gets its block there and the kendra line, not the trikona
    // line nor the own-sign line that would say the same again; elsewhere they stand.
    struct Case {
        const char* what;
        int marsHouse;
        std::vector<std::string> lordAndBits;
    };
    const Case cases[] = {
        {"Mars in the first house", 1,
         {"BLORD1/1", "PLANET5/01", "KXPOINTER-HOUSE1-BIT02", "KXPOINTER-HOUSE1-BIT10", "KXPOINTER-HOUSE1-BIT11"}},
        {"Mars in Scorpio, its other own sign", 8,
         {"BLORD1/8", "KXPOINTER-HOUSE1-BIT05", "KXPOINTER-HOUSE1-BIT10", "KXPOINTER-HOUSE1-BIT11"}},
        {"Mars in the ninth house, a trikona only", 9,
         {"BLORD1/9", "KXPOINTER-HOUSE1-BIT03", "KXPOINTER-HOUSE1-BIT10", "KXPOINTER-HOUSE1-BIT11"}},
    };
    for (const Case& c : cases) {
        auto chart = houseOneChart();
        chart->inHouse(5, c.marsHouse, 25);
        chart->inHouse(6, 7);
        chart->inHouse(1, 2);
        chart->inHouse(2, 2);
        std::vector<std::string> expected{"KXPOINTER-HOUSE1-INTRO", "LAGN1", "DREKA1A"};
        expected.insert(expected.end(), c.lordAndBits.begin(), c.lordAndBits.end());
        EXPECT_EQ(pointersOf(content(chart).PredHouse1()[3].Value), expected) << c.what;
    }
}

TEST_F(PredictionSections, DrekkanaOfTheAscendantAndAnEmptyFirstHouse) {
    struct Case {
        double degree;
        const char* pointer;
    };
    const Case cases[] = {{9.5, "DREKA1A"}, {9.999999999999, "DREKA1B"}, {19.99, "DREKA1B"}, {20.0, "DREKA1C"}, {0.0, "DREKA1A"}};
    for (const Case& c : cases) {
        auto chart = houseOneChart();
        chart->place(10, 1, c.degree);
        chart->inHouse(1, 2);
        chart->inHouse(2, 2);
        const auto pointers = pointersOf(content(chart).PredHouse1()[3].Value);
        ASSERT_GE(pointers.size(), 5u) << c.degree;
        EXPECT_EQ(pointers[2], c.pointer) << c.degree;
        // No body in the first house: the bits follow the lord at once.
        EXPECT_EQ(pointers[4], "KXPOINTER-HOUSE1-BIT01") << c.degree;
    }
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(PredictionSections, OneRowHeadings) {
    Vendral v = content(test::sampleChart());
    test::expectRows(v.PredIntro(), {{"[PRDI_PredictionIntro]", "DT", "PREDINTRO", "JOAMUK.DAT"}});
    test::expectRows(v.GeneralPredictions(), {{"[GNPR_BhavaPredictions]", "RC", "rBhavaPredictions"}});
    test::expectRows(v.Pariharam(), {{"[REMD_HEADING]", "RC", "rPariharam"}});
    EXPECT_EQ(v.PredIntro().size() + v.GeneralPredictions().size() + v.Pariharam().size(), 3u);
}

}  // namespace
}  // namespace hv
