// The star sections and the analysis summary over a scripted chart.
#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "report/LiteTemptSentences.h"
#include "tests/report/SectionRowsExpect.h"

namespace hv {
namespace {

using testing::ScriptedAstroSource;
using testing::ScriptedChart;

Vendral content(std::shared_ptr<ScriptedChart> chart, const std::string& language = "ENG") {
    VendralInput in = test::sampleRequest();
    in.ReportLanguage = language;
    return Vendral(in, ScriptedAstroSource::factory(std::move(chart)));
}

// The Moon at 10 degrees of Cancer, 400 arc-minutes into Pushya (star 8, ruled by Saturn); the
// Sun at 1 degree of Pisces (Purva Bhadrapada, star 25) and at 355 tropical degrees.
std::shared_ptr<ScriptedChart> starChart() {
    auto c = test::sampleChart();
    c->place(1, 4, 10.0);
    c->place(2, 12, 1.0);
    c->star = 8;
    c->karana = 30;
    c->nithyaYoga = 13;
    c->angadithyan = 3;
    c->dagdhaRasis = {0, 3, 0, 11};
    c->sayana[2] = 355.0;
    return c;
}

TEST(StarSections, StarQualitiesGoldenRows) {
    test::expectRows(content(starChart()).StarQualities(),
                     test::captions({{"[STRQ_StarLordCaption]", "rStarLord"},
                                     {"[STRQ_GanamCaption]", "rGanam"},
                                     {"[STRQ_YoniCaption]", "rYoni"},
                                     {"[STRQ_AnimalCaption]", "rAnimal"},
                                     {"[STRQ_BirdCaption]", "rBird"},
                                     {"[STRQ_TreeCaption]", "rTree"},
                                     {"[STRQ_ChandraAvasthaCaption]", "rChandraAvastha"},
                                     {"[STRQ_ChandraVelaCaption]", "rChandraVela"},
                                     {"[STRQ_ChandraKriyaCaption]", "rChandraKriya"},
                                     {"[STRQ_DagdaRasiCaption]", "rDagdaRasi"},
                                     {"[STRQ_KaranamCaption]", "rKaranam"},
                                     {"[STRQ_NithyaYogaCaption]", "rNithyaYoga"},
                                     {"[STRQ_SunRasiCaption]", "rSunRasi"},
                                     {"[STRQ_StarPositionCaption]", "rStarPosition"},
                                     {"[STRQ_AngadityanCaption]", "rAngadityan"}}) +
                         std::vector<test::GoldenRow>{{"[STRQ_ZodiacSignCaption]", "", ""},
                                                      {"<STRQ_StarLordval>", "RC", "rPlanet[7]"},
                                                      {"<STRQ_Ganamval>", "RC", "rGana[8]"},
                                                      {"<STRQ_Yonival>", "RC", "rYoni[8]"},
                                                      {"<STRQ_Animalval>", "RC", "rAnimal[8]"},
                                                      {"<STRQ_Birdval>", "RC", "rBird[8]"},
                                                      {"<STRQ_Treeval>", "RC", "rTree[8]"},
                                                      {"<STRQ_ChandraAvasthaval>", "RW", "7 / 12"},
                                                      {"<STRQ_ChandraVelaval>", "RW", "19 / 36"},
                                                      {"<STRQ_ChandraKriyaval>", "RW", "31 / 60"},
                                                      {"<STRQ_DagdaRasival>", "RC", "rZodiac[3],rZodiac[11]"},
                                                      {"<STRQ_Karanamval>", "RC", "rKarana[9]"},
                                                      {"<STRQ_NithyaYogaval>", "RC", "rNithyaYoga[13]"},
                                                      {"<STRQ_SunRasival>", "RC", "rZodiac[12]"},
                                                      {"<STRQ_StarPositionval>", "RC", "rStar[25]"},
                                                      {"<STRQ_Angadityanval>", "RC", "rAngadityan[3]"},
                                                      {"<STRQ_ZodiacSignval>", "RW", "Pisces"}});
}

TEST(StarSections, StarQualitiesCases) {
    struct Case {
        const char* what;
        void (*change)(ScriptedChart&);
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        // The Moon's states at the very start of a star and 799 arc-minutes into it.
        {"start of star", [](ScriptedChart& c) { c.place(1, 1, 0.0); }, "<STRQ_ChandraAvasthaval>", "1 / 12"},
        {"start of star", [](ScriptedChart& c) { c.place(1, 1, 0.0); }, "<STRQ_ChandraKriyaval>", "1 / 60"},
        {"end of star", [](ScriptedChart& c) { c.place(1, 1, 799.0 / 60); }, "<STRQ_ChandraAvasthaval>", "12 / 12"},
        {"end of star", [](ScriptedChart& c) { c.place(1, 1, 799.0 / 60); }, "<STRQ_ChandraVelaval>", "36 / 36"},
        {"end of star", [](ScriptedChart& c) { c.place(1, 1, 799.0 / 60); }, "<STRQ_ChandraKriyaval>", "60 / 60"},
        {"no burnt sign", [](ScriptedChart& c) { c.dagdhaRasis = {0, 0, 0, 0}; }, "<STRQ_DagdaRasival>", "rNo"},
        {"one burnt sign", [](ScriptedChart& c) { c.dagdhaRasis = {0, 0, 0, 5}; }, "<STRQ_DagdaRasival>", "rZodiac[5]"},
        // Only the first four entries count.
        {"four and more", [](ScriptedChart& c) { c.dagdhaRasis = {1, 2, 3, 4, 5}; }, "<STRQ_DagdaRasival>",
         "rZodiac[1],rZodiac[2],rZodiac[3],rZodiac[4]"},
        {"tropical Capricorn", [](ScriptedChart& c) { c.sayana[2] = 275.0; }, "<STRQ_ZodiacSignval>", "Capricorn"},
        {"tropical Leo keeps its blank", [](ScriptedChart& c) { c.sayana[2] = 125.0; }, "<STRQ_ZodiacSignval>", "Leo "},
        {"tropical Aries", [](ScriptedChart& c) { c.sayana[2] = 0.0; }, "<STRQ_ZodiacSignval>", "Aries"},
    };
    for (const Case& c : cases) {
        auto chart = starChart();
        c.change(*chart);
        EXPECT_EQ(test::rowOf(content(chart).StarQualities(), c.key).Value, c.value) << c.what;
    }

    auto chart = starChart();
    chart->dagdhaRasis = {0, 3, 0};
    EXPECT_THROW(content(chart).StarQualities(), IndexError);
    chart = starChart();
    chart->karana = 61;
    EXPECT_THROW(content(chart).StarQualities(), IndexError);
}

TEST(StarSections, StarRemedyIntroductionByLanguage) {
    const auto& sentences = LiteTemptSentences::table().PariharamTempt;
    test::expectRows(content(starChart()).StarPariharam(),
                     {{"[SREM_HEADING]", "RC", "rStarPariharam"},
                      {"[SREM_INTFULLSTAR]", "DT", "KXPOINTER-INTRO-FULLSTAR[8]", "JOSPAR.DAT"},
                      {"[SREM_TEMPTATION]", "RW", sentences[0]}});
    struct Case {
        const char* language;
        int entry;
    };
    for (const Case& c : {Case{"MAL", 1}, Case{"TAM", 2}, Case{"HIN", 3}, Case{"TEL", 4}, Case{"KAN", 5}, Case{"BEN", 6},
                          Case{"MAR", 7}, Case{"ORI", 0}}) {
        EXPECT_EQ(content(starChart(), c.language).StarPariharam()[2].Value, sentences[c.entry]) << c.language;
    }
    EXPECT_NE(sentences[6], sentences[7]);
}

TEST(StarSections, AnalysisCaption) {
    test::expectRows(content(starChart()).Analysis(), {{"[ANLS_AnalPlDisp]", "RC", "rAnalPlDisp"}});
}

// The Moon exalted at 3 degrees of Taurus, the Sun debilitated at 20 of Libra with Mercury
// retrograde and combust 5 degrees behind it, Venus exalted in Pisces and losing a planetary war,
// Mars debilitated in Cancer and winning it, Jupiter at 1 degree of Aries, Saturn at 9 of Gemini.
std::shared_ptr<ScriptedChart> summaryChart() {
    auto c = test::sampleChart();
    c->place(1, 2, 3.0);
    c->place(2, 7, 20.0);
    c->place(3, 7, 25.0);
    c->bodies[3].retrograde = true;
    c->place(4, 12, 8.0);
    c->place(5, 4, 14.0);
    c->place(6, 1, 1.0);
    c->place(7, 3, 9.0);
    c->yudhaBala[4] = -0.3;
    c->yudhaBala[5] = 1.5;
    return c;
}

TEST(StarSections, AnalysisSummaryGoldenRows) {
    std::vector<test::GoldenRow> golden = test::captions({{"[ASUM_NetEffectHdr]", "rNetEffectHdr"},
                                                          {"[ASUM_Planet]", "rPlanet"},
                                                          {"[ASUM_Exaltation]", "rExaltation"},
                                                          {"[ASUM_Combustion]", "rCombustion"},
                                                          {"[ASUM_GrahaYuddhWrd]", "rGrahaYuddhWrd"},
                                                          {"[ASUM_Retrograde]", "rRetrograde"},
                                                          {"[ASUM_BaladiAvastha]", "rBaladiAvastha"},
                                                          {"[ASUM_Debilitation]", "rDebilitation"}});
    // Dignity, combustion, war, retrogression and Baladi avastha (odd signs count the sixths of a
    // sign forward, even signs backward) of the Moon to Saturn.
    const char* const perBody[7][6] = {
        {"Moon", "rExalted", "rBlank", "rBlank", "rBlank", "rMritavastha"},
        {"Sun", "rDebilitated", "rBlank", "rBlank", "rBlank", "rVridhavastha"},
        {"Mercury", "rBlank", "rCombust", "rBlank", "rRetrograde", "rMritavastha"},
        {"Venus", "rExalted", "rBlank", "rLoser", "rBlank", "rVridhavastha"},
        {"Mars", "rDebilitated", "rBlank", "rWinner", "rBlank", "rYuvavastha"},
        {"Jupiter", "rBlank", "rBlank", "rBlank", "rBlank", "rBalavastha"},
        {"Saturn", "rBlank", "rBlank", "rBlank", "rBlank", "rKumaravastha"},
    };
    for (int b = 1; b <= 7; ++b) {
        const std::string n = std::string("[ASUM_") + perBody[b - 1][0];
        golden = golden + test::captions({{n + "ShortCaption]", "rPlanetShort[" + std::to_string(b) + "]"},
                                          {n + "ExaltationDebilitation]", perBody[b - 1][1]},
                                          {n + "Combustion]", perBody[b - 1][2]},
                                          {n + "GrahaYuddh]", perBody[b - 1][3]},
                                          {n + "Retrograde]", perBody[b - 1][4]},
                                          {n + "BaladiAvastha]", perBody[b - 1][5]}});
    }
    test::expectRows(content(summaryChart()).AnalysisSummary(), golden);
}

}  // namespace
}  // namespace hv
