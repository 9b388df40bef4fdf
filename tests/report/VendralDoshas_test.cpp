/*
 * Builds charts with Mars, Jupiter, Venus and the lunar nodes in chosen signs or houses, runs the
 * dosha sections of Vendral on them and compares the returned rows by index with expected keys,
 * types, values, data files and arguments. The chart helper and the list of seven caption rows are
 * shared by the Mars tests; the Rahu and Ketu tests start from the plain sample chart. Row
 * positions matter throughout: a row added to or dropped from a section shifts the indexes used
 * here, even when its content is a mere "#cmt" line.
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

// Takes the chart by value, so a test can pass a temporary or a chart it has adjusted step by
// step. No clock is passed, as the rows expected here hold no dates.
Vendral content(std::shared_ptr<testing::ScriptedChart> chart, const std::string& language = "ENG") {
    VendralInput in = test::sampleRequest();
    in.ReportLanguage = language;
    return Vendral(in, ScriptedAstroSource::factory(std::move(chart)));
}

// Ascendant in `ascendant`, Mars in `marsSign`; Jupiter and Venus in the sixth and eleventh
// signs from the ascendant, where they meet neither Mars nor the ascendant unless moved.
std::shared_ptr<testing::ScriptedChart> kujaChart(int ascendant, int marsSign) {
    // Body numbers used here: 10 is the ascendant, 5 Mars, 6 Jupiter, 4 Venus. The ascendant is
    // placed first because the two inHouse calls count from it. The house of Mars is (marsSign -
    // ascendant + 12) % 12 + 1, so ascendant 5 with Mars in 12 gives house 8, and ascendant 3 with
    // Mars in 2 gives house 12.
    auto c = test::sampleChart();
    c->place(10, ascendant);
    c->place(5, marsSign);
    c->inHouse(6, 6);
    c->inHouse(4, 11);
    return c;
}

// The seven caption rows that open the Mars sections, with prefix KUJS or KUJA. They fill indexes
// 0 to 6, so the first row that depends on the chart is index 7.
std::vector<Golden> captions(const std::string& p) {
    return {{"[" + p + "_KujaDoshaCheck]", "RC", "rKujaDoshaCheck"}, {"[" + p + "_KujaExpl1]", "RC", "rKujaExpl1"},
            {"[" + p + "_KujaExpl2]", "RC", "rKujaExpl2"},           {"[" + p + "_KujaExpl3]", "RC", "rKujaExpl3"},
            {"[" + p + "_KujaExpl4]", "RC", "rKujaExpl4"},           {"[" + p + "_KujaExpl5]", "RC", "rKujaExpl5"},
            {"[" + p + "_KujaResultCaption]", "RC", "rKujaResult"}};
}

// The third house carries no dosha, so the reason and the remedies intro are blank while their
// rows stay in place. That keeps the layout the same as for a standing dosha.
TEST(DoshaSections, MarsInTheThirdHouseGivesNoDosha) {
    auto rows = content(kujaChart(1, 3)).KujadoshaSpecial();
    std::vector<Golden> golden = captions("KUJS");
    golden.insert(golden.end(), {
                                    {"[KUJS_KujaHouse]", "ME", "rKujaHouse", "", "&rPosition[3]"},
                                    {"[KUJS_KujaDoshaStatus]", "RC", "rKujaDoshaAbs"},
                                    {"[KUJS_KujaDoshaNullified]", "RC", "rBlank"},
                                    {"[KUJS_KujaDoshaResult]", "RC", "rKujaNotSeen", "", "", "CL_GREEN"},
                                    // The explanation keeps its heading; the no-dosha text stands once, as the paragraph.
                                    {"[KUJS_ExplainCaption]", "DT", "KUJADOSHAEXPLENATION", "JOKDOS.DAT"},
                                    {"[KUJS_KujadoshaExplanation]", "DT", "NOKUJADOSHAM", "JOKDOS.DAT"},
                                    {"[KUJS_RemediesIntro]", "RC", ""},
                                    {"[KUJS_RemediesCaption]", "DT", "KUJADOSHAREMEDIES", "JOKPAR.DAT"},
                                    {"[KUJS_KujadoshaRemedies]", "DT", "NOREMEDIES", "JOKPAR.DAT"},
                                });
    // Seven captions and nine rows of findings. The size is asserted separately because expectRows
    // also accepts a list shorter than the rows, as the caption check on the twelve-row form
    // shows.
    ASSERT_EQ(rows.size(), 16u);
    test::expectRows(rows, golden);
}

// Gemini cancels the dosha in the second house but not in the first, so this chart keeps it.
TEST(DoshaSections, StandingDoshaInTheFirstHouse) {
    // Ascendant and Mars in Gemini, nothing to cancel it.
    auto rows = content(kujaChart(3, 3)).KujadoshaSpecial();
    // The closing argument 7 starts the comparison after the captions. In KUJAREMEDY1/3 the part
    // after the slash is the sign of the ascendant, here Gemini.
    test::expectRows(rows, {
                               {"[KUJS_KujaHouse]", "ME", "rKujaHouse", "", "&rPosition[1]"},
                               {"[KUJS_KujaDoshaStatus]", "RC", "rKujaDoshaPrs2"},
                               {"[KUJS_KujaDoshaNullified]", "RC", "rBlank"},
                               {"[KUJS_KujaDoshaResult]", "RC", "rKujaSeen", "", "", "CL_RED"},
                               {"[KUJS_ExplainCaption]", "DT", "KUJADOSHAEXPLENATION", "JOKDOS.DAT"},
                               {"[KUJS_KujadoshaExplanation]", "DT", "KUJADOSHAM1", "JOKDOS.DAT"},
                               {"[KUJS_RemediesIntro]", "RC", "rKujaDoshaRemediesIntro1"},
                               {"[KUJS_RemediesCaption]", "DT", "KUJADOSHAREMEDIES", "JOKPAR.DAT"},
                               {"[KUJS_KujadoshaRemedies]", "DT", "KUJAREMEDY1/3", "JOKPAR.DAT"},
                           },
                     7);
}

// Covers the choice of status, cancelling reason and remedy. Houses 1, 7 and 8 give
// rKujaDoshaPrs2, houses 2, 4 and 12 give rKujaDoshaPrs1, and house 6 gives the absent status. Any
// cancelling reason turns the remedy into NOREMEDIES.
TEST(DoshaSections, StatusReasonAndRemedyByHouseAndSign) {
    struct Case {
        const char* what;
        int ascendant, marsSign;
        bool ruchaka;
        int jupiterSign, venusSign;  // 0 keeps the chart's
        std::string status, nullified, nullifiedType, remedy;
    };
    // Cancelling by sign depends on the house too: Taurus cancels in the twelfth but not in the
    // second. Reasons that name a sign are ME rows, the others RC. Standing remedies are grouped
    // by house, with houses 1 and 2 sharing 1 and house 8 using 7; the number after the slash is
    // the ascendant, as "house 2 standing" shows with Mars in 2 but suffix 1. In "house 6" Mars
    // meets Jupiter, yet the reason stays blank because there is no dosha to cancel.
    const Case cases[] = {
        {"house 7 in Capricorn", 4, 10, false, 0, 0, "rKujaDoshaPrs2", "rKujaNullAsin", "ME", "NOREMEDIES"},
        {"house 1 in Leo with Ruchaka", 5, 5, true, 0, 0, "rKujaDoshaPrs2", "rKujaCancAsin", "ME", "NOREMEDIES"},
        {"house 1, Ruchaka only", 3, 3, true, 0, 0, "rKujaDoshaPrs2", "rKujaRuchaka", "RC", "NOREMEDIES"},
        {"house 1 with Jupiter", 3, 3, false, 3, 0, "rKujaDoshaPrs2", "rKujaConjJup", "RC", "NOREMEDIES"},
        {"house 1 with Venus", 3, 3, false, 0, 3, "rKujaDoshaPrs2", "rKujaConjVen", "RC", "NOREMEDIES"},
        {"house 1 in Aries standing", 1, 1, false, 0, 0, "rKujaDoshaPrs2", "rBlank", "RC", "KUJAREMEDY1/1"},
        {"house 2 standing", 1, 2, false, 0, 0, "rKujaDoshaPrs1", "rBlank", "RC", "KUJAREMEDY1/1"},
        {"house 2 in Gemini", 2, 3, false, 0, 0, "rKujaDoshaPrs1", "rKujaNullAsin", "ME", "NOREMEDIES"},
        {"house 4 standing", 1, 4, false, 0, 0, "rKujaDoshaPrs1", "rBlank", "RC", "KUJAREMEDY4/1"},
        {"house 8 standing", 1, 8, false, 0, 0, "rKujaDoshaPrs2", "rBlank", "RC", "KUJAREMEDY7/1"},
        {"house 8 in Pisces", 5, 12, false, 0, 0, "rKujaDoshaPrs2", "rKujaNullAsin", "ME", "NOREMEDIES"},
        {"house 12 in Taurus", 3, 2, false, 0, 0, "rKujaDoshaPrs1", "rKujaNullAsin", "ME", "NOREMEDIES"},
        {"house 6", 1, 6, false, 0, 0, "rKujaDoshaAbs", "rBlank", "RC", "NOREMEDIES"},
    };
    for (const Case& c : cases) {
        auto chart = kujaChart(c.ascendant, c.marsSign);
        // Ruchaka is set directly on the chart, whatever sign Mars is in. That lets the table show
        // that Leo's sign reason comes before Ruchaka, while in Gemini Ruchaka itself is the
        // reason.
        chart->ruchaka = c.ruchaka;
        // Zero is no sign, so it leaves Jupiter in the sixth house and Venus in the eleventh,
        // where kujaChart put them.
        if (c.jupiterSign) chart->place(6, c.jupiterSign);
        if (c.venusSign) chart->place(4, c.venusSign);
        const auto rows = content(chart).KujadoshaSpecial();
        // Indexes follow the sixteen-row layout: 8 status, 9 cancelling reason, 10 result, 15
        // remedy.
        EXPECT_EQ(rows[8].Value, c.status) << c.what;
        EXPECT_EQ(rows[9].Value, c.nullified) << c.what;
        EXPECT_EQ(rows[9].Type, c.nullifiedType) << c.what;
        EXPECT_EQ(rows[15].Value, c.remedy) << c.what;
        // The result is derived from the remedy: a cancelled dosha reads as not seen, just like an
        // absent one, although its status row still says it is present.
        EXPECT_EQ(rows[10].Value, c.remedy == "NOREMEDIES" ? "rKujaNotSeen" : "rKujaSeen") << c.what;
    }
}

// Ascendant 4 with Mars in 10 puts Mars in the seventh house in Capricorn, a sign that cancels.
// The English sentence takes the sign as two arguments joined by "#-#", the Malayalam one takes it
// once.
TEST(DoshaSections, TheSignOfTheNullifyingSentenceIsNamedTwiceInEnglish) {
    for (const char* language : {"ENG", "MAL"}) {
        const auto rows = content(kujaChart(4, 10), language).KujaDoshaCheck();
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // text.
        const std::string expected = std::string(language) == "ENG" ? "&rZodiac[10]#-#&rZodiac[10]" : "&rZodiac[10]";
        test::expectRow(rows[9], {"[KUJA_KujaDoshaNullified]", "ME", "rKujaNullAsin", "", expected}, language);
    }
}

TEST(DoshaSections, CheckAndTemptationFormsCloseWithTheirSentences) {
    const auto check = content(kujaChart(1, 3)).KujaDoshaCheck();
    // Fatal on a wrong size, since the checks below index up to row 11. The twelve rows are seven
    // captions, four findings and the closing sentence.
    ASSERT_EQ(check.size(), 12u);
    test::expectRows(check, captions("KUJA"));
    test::expectRow(check[7], {"[KUJA_KujaHouse]", "ME", "rKujaHouse", "", "&rPosition[3]"}, "house");
    test::expectRow(check[11], {"[KUJA_TEMPTATION]", "RW", LiteTemptSentences::KujadoshaTemp("ENG")}, "temptation");

    // Ascendant 1 with Mars in 8 leaves the dosha standing; Mars in 3 gives none. Both forms have
    // seventeen rows and no remedies intro, so the remedies caption is at index 13 here, not 14.
    for (const bool stands : {true, false}) {
        const auto rows = content(stands ? kujaChart(1, 8) : kujaChart(1, 3)).KujadoshaSpecialTemptation();
        ASSERT_EQ(rows.size(), 17u);
        test::expectRow(rows[11], {"[KUJS_ExplainCaption]", "DT", "KUJADOSHAEXPLENATION", "JOKDOS.DAT"},
                        "caption");
        // The number in the explanation's name is the house itself, so house 8 gives KUJADOSHAM8
        // although its remedies are grouped under 7.
        test::expectRow(rows[12], {"[KUJS_KujadoshaExplanation]", "DT", stands ? "KUJADOSHAM8" : "NOKUJADOSHAM", "JOKDOS.DAT"},
                        "explanation");
        test::expectRow(rows[13], {"[KUJS_RemediesCaption]", "DT", "KUJADOSHAREMEDIES", "JOKPAR.DAT"}, "remedies caption");
        // Rows 14 and 15 exclude each other: a standing dosha shows the temptation in place of the
        // remedies, and without one the temptation becomes a "#cmt" row and the NOREMEDIES text is
        // given. Both rows are present either way, which keeps the closing sentence at index 16.
        if (stands) {
            test::expectRow(rows[14], {"[KUJA_REMEDYTEMPTATION]", "RW", LiteTemptSentences::KujaRemedyTemp("ENG")}, "stands");
            test::expectRow(rows[15], {"[KUJS_KujadoshaRemedies]", "CM", "#cmt"}, "stands");
        } else {
            test::expectRow(rows[14], {"[KUJA_REMEDYTEMPTATION]", "CM", "#cmt"}, "none");
            test::expectRow(rows[15], {"[KUJS_KujadoshaRemedies]", "DT", "NOREMEDIES", "JOKPAR.DAT"}, "none");
        }
        test::expectRow(rows[16], {"[KUJA_TEMPTATION]", "RW", LiteTemptSentences::KujadoshaTemp("ENG")}, "closing");
    }
}

// Rahu in the fifth and Ketu in the eleventh give no dosha. The fourteen rows are two headings,
// six rows for Rahu from index 2 and six for Ketu from index 8, in the same order.
TEST(DoshaSections, RahuAndKetuOutsideTheirHousesGiveNoDosha) {
    auto chart = test::sampleChart();  // ascendant Aries
    chart->inHouse(8, 5);
    chart->inHouse(9, 11);
    chart->inHouse(6, 1);
    const auto rows = content(chart).RahuKetuDoshastTemptation();
    ASSERT_EQ(rows.size(), 14u);
    const std::string f = "JORKDOS.DAT";
    test::expectRows(rows, {{"[RKDS_RahuKetuDosha]", "DT", "RAHUKETUTITLE", f},
                            {"[RKDS_RahuKetuIntro]", "DT", "RAHUKETUINTRO", f},
                            {"[RKDS_RahuDoshaTitle]", "DT", "RAHUDOSHATITLE", f},
                            {"[RKDS_RahuDoshaData]", "DT", "NORAHUDOSHA", f},
                            // Jupiter in the first house aspects the fifth, but without a dosha
                            // there is nothing to relieve: the line is left out.
                            {"[RKDS_RahuJupException]", "CM", "#cmt"},
                            {"[RKDS_RahuRemedyTitle]", "DT", "RAHUDOSHAREMEDYTITLE", f},
                            {"[RAHU_REMEDYTEMPTATION]", "CM", "#cmt"},
                            {"[RKDS_RahuRemedyData]", "DT", "NORAHUDOSHAREMEDIES", f},
                            {"[RKDS_KetuDoshaTitle]", "DT", "KETUDOSHATITLE", f},
                            {"[RKDS_KetuDoshaData]", "DT", "NOKETUDOSHA", f},
                            {"[RKDS_KetuJupException]", "CM", "#cmt"},
                            {"[RKDS_KetuRemedyTitle]", "DT", "KETUDOSHAREMEDYTITLE", f},
                            {"[KETU_REMEDYTEMPTATION]", "CM", "#cmt"},
                            {"[RKDS_KetuRemedyData]", "DT", "NOKETUDOSHAREMEDIES", f}});
}

// Jupiter is with the node when both stand in one sign; a bhava they share across a sign boundary
// does not count, and a sign they share counts whatever the bhavas say.
TEST(DoshaSections, JupiterIsWithTheNodeOnlyInTheNodesSign) {
    struct Case {
        const char* what;
        int rahuBhava, jupiterSign, jupiterBhava;  // Rahu in Aries (house 1), Ketu in Libra
        const char* rahuJupiter;
    };
    const Case cases[] = {
        // Jupiter in Pisces, pulled into the first bhava: same bhava, another sign; from Pisces
        // Jupiter aspects neither Aries nor Libra.
        {"one bhava, two signs", 1, 12, 1, "NOJUPEXCEPTION"},
        // Jupiter in Aries but in the second bhava, Rahu in the first: one sign.
        {"one sign, two bhavas", 1, 1, 2, "RAHUJUPASSOCIATION"},
        // Rahu late in Aries counted in the second bhava, Jupiter in Aries in the first.
        {"one sign, the node in the next bhava", 2, 1, 1, "RAHUJUPASSOCIATION"},
    };
    for (const Case& c : cases) {
        auto chart = test::sampleChart();  // ascendant Aries
        // Both nodes stand late in their signs and Jupiter early in its own, the positions at
        // which sign and bhava can differ.
        chart->place(8, 1, 28.0);
        chart->place(9, 7, 28.0);
        chart->place(6, c.jupiterSign, 2.0);
        // Set after the place calls, so these bhavas are the ones that stand when the section
        // runs.
        chart->bhava[8] = c.rahuBhava;
        chart->bhava[6] = c.jupiterBhava;
        const auto rows = content(chart).RahuKetuDoshastTemptation();
        // Expected even when Rahu's bhava is 2: the house in the block name follows the sign
        // counted from the ascendant, not the bhava.
        EXPECT_EQ(rows[3].Value, "RAHUDOSHA_H_1") << c.what;
        EXPECT_EQ(rows[4].Value, c.rahuJupiter) << c.what;
    }
}

// Jupiter aspects the fifth, seventh and ninth houses counted from its own as the first: from 8 it
// reaches 12, from 1 it reaches 7, but from 3 neither 2 nor 8. Ketu's rows use the same RAHUJUP
// names as Rahu's. In the last case Jupiter in 4 aspects Rahu in 10, yet that row is "#cmt"
// because Rahu has no dosha there.
TEST(DoshaSections, NodeDoshasWithTheJupiterExceptions) {
    struct Case {
        const char* what;
        int rahu, ketu, jupiter;  // houses
        std::string rahuData, rahuJupiter, ketuData, ketuJupiter;
    };
    const Case cases[] = {
        // Jupiter with Rahu in the first house aspects Ketu's seventh.
        {"Rahu 1, Ketu 7, Jupiter 1", 1, 7, 1, "RAHUDOSHA_H_1", "RAHUJUPASSOCIATION", "KETUDOSHA_H_7", "RAHUJUPASPECT"},
        {"Rahu 2, Ketu 8, Jupiter 3", 2, 8, 3, "RAHUDOSHA_H_2", "NOJUPEXCEPTION", "KETUDOSHA_H_8", "NOJUPEXCEPTION"},
        {"Rahu 12, Ketu 6, Jupiter 8", 12, 6, 8, "RAHUDOSHA_H_12", "RAHUJUPASPECT", "NOKETUDOSHA", "#cmt"},
        {"Rahu 10, Ketu 4, Jupiter 4", 10, 4, 4, "NORAHUDOSHA", "#cmt", "KETUDOSHA_H_4", "RAHUJUPASSOCIATION"},
    };
    for (const Case& c : cases) {
        auto chart = test::sampleChart();
        chart->inHouse(8, c.rahu);
        chart->inHouse(9, c.ketu);
        chart->inHouse(6, c.jupiter);
        const auto rows = content(chart).RahuKetuDoshastTemptation();
        EXPECT_EQ(rows[3].Value, c.rahuData) << c.what;
        EXPECT_EQ(rows[4].Value, c.rahuJupiter) << c.what;
        EXPECT_EQ(rows[9].Value, c.ketuData) << c.what;
        EXPECT_EQ(rows[10].Value, c.ketuJupiter) << c.what;
        // Whether a node has a dosha is read from its expected data block, and decides which of
        // its two remedy rows is filled. Rahu and Ketu are judged apart, so one may show the
        // temptation while the other shows its no-remedies text.
        const bool rahu = c.rahuData != "NORAHUDOSHA";
        const bool ketu = c.ketuData != "NOKETUDOSHA";
        test::expectRow(rows[6], rahu ? Golden{"[RAHU_REMEDYTEMPTATION]", "RW", LiteTemptSentences::RahuRemedyTempt("ENG")}
                                      : Golden{"[RAHU_REMEDYTEMPTATION]", "CM", "#cmt"},
                        c.what);
        test::expectRow(rows[7], rahu ? Golden{"[RKDS_RahuRemedyData]", "CM", "#cmt"}
                                      : Golden{"[RKDS_RahuRemedyData]", "DT", "NORAHUDOSHAREMEDIES", "JORKDOS.DAT"},
                        c.what);
        test::expectRow(rows[12], ketu ? Golden{"[KETU_REMEDYTEMPTATION]", "RW", LiteTemptSentences::KetuRemedyTempt("ENG")}
                                       : Golden{"[KETU_REMEDYTEMPTATION]", "CM", "#cmt"},
                        c.what);
        test::expectRow(rows[13], ketu ? Golden{"[RKDS_KetuRemedyData]", "CM", "#cmt"}
                                       : Golden{"[RKDS_KetuRemedyData]", "DT", "NOKETUDOSHAREMEDIES", "JORKDOS.DAT"},
                        c.what);
    }
}

// This section gives one heading row and no findings of its own for the sample chart.
TEST(DoshaSections, GrahaDoshaHeading) {
    const auto rows = content(test::sampleChart()).GrahaDosha();
    ASSERT_EQ(rows.size(), 1u);
    test::expectRow(rows[0], {"[GRDS_GrahaDoshaRemedies]", "RC", "rGrahaDoshaRemedies"}, "heading");
}

}  // namespace
}  // namespace hv
