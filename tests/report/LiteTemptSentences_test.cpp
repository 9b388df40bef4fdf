/*
 * Pins the wording of the sentences that the lite reports add, looked up by language code through
 * getLangIndex, with English for a code outside its list. The texts hold marks in braces such as
 * {s}, {f20} and {r}, which are still unexpanded here. Comparisons are made on whole texts or on
 * fragments, so word choice, capitals and spaces all count.
 */
#include "report/LiteTemptSentences.h"

#include <gtest/gtest.h>

#include "foundation/JavaText.h"

namespace hv {
namespace {

using T = LiteTemptSentences;

// Matching neither trims nor folds case: mal and a MAL with a leading space both give 0, the same
// index as ENG. A caller therefore cannot tell an unknown code from English by the index.
TEST(LiteTemptSentences, LanguageIndexIsAnExactMatchWithEnglishForAnyOther) {
    const std::pair<const char*, int> cases[] = {{"ENG", 0}, {"MAL", 1}, {"TAM", 2}, {"HIN", 3}, {"TEL", 4},
                                                 {"KAN", 5}, {"BEN", 6}, {"MAR", 7}, {"ORI", 0}, {"mal", 0},
                                                 {" MAL", 0}, {"", 0}};
    for (const auto& [code, index] : cases) EXPECT_EQ(T::getLangIndex(code), index) << code;
    EXPECT_EQ(T::GaneshaTempt("ORI"), T::GaneshaTempt("ENG"));
}

TEST(LiteTemptSentences, GaneshaSentencePerLanguage) {
    EXPECT_EQ(T::GaneshaTempt("ENG"),
              "Horavel Lite contains limited features. {s}{f19}{lblu}Click here to know more about the detailed "
              "software - Horavel with Remedies.{r} Please go through the sample reports of famous personalities to "
              "know the various chapters available. To prepare your detailed horoscope report with remedies, "
              "{s}{f20}{lred}click here and avail our special offer{r}.");
    // The English sentence has two links, marked {f19} and {f20}; the regional ones have no {f19}
    // link and put {lblu} in front of the {f20} words.
    for (const char* code : {"MAL", "TAM", "HIN", "TEL", "KAN", "BEN", "MAR"}) {
        EXPECT_TRUE(contains(T::GaneshaTempt(code), "{s}{f20}{lblu}Click here")) << code;
        EXPECT_FALSE(contains(T::GaneshaTempt(code), "{f19}")) << code;
    }
    // The name of the report is part of the stored sentence: Tamil says Jathagam, Hindi Kundli,
    // and Malayalam keeps horoscope but puts pariharam for remedies.
    EXPECT_TRUE(contains(T::GaneshaTempt("TAM"), "your detailed Jathagam report with remedies in Tamil, {s}"));
    EXPECT_TRUE(contains(T::GaneshaTempt("HIN"), "your detailed Kundli report with remedies in Hindi, {s}"));
    EXPECT_TRUE(contains(T::GaneshaTempt("MAL"), "your detailed horoscope report with pariharam in Malayalam, {s}"));
}

TEST(LiteTemptSentences, ReportPhrasesOfTheLanguages) {
    EXPECT_TRUE(contains(T::BhavaPredTempt("BEN"), "in the detailed kundli report in Bengali. {s}{f20}{lred}Click"));
    EXPECT_TRUE(contains(T::DasaPredTempt("TEL"), "included in the detailed horoscope report in Telugu. {s}"));
    EXPECT_TRUE(contains(T::TransitTempt("KAN"), "detailed horoscope report with remedies in Kannada, {s}"));
    EXPECT_TRUE(contains(T::FavourableTempt("MAR", true), "your detailed kundli report with remedies in Marathi, {s}"));
    // With the same flag, the Marathi sentence names its language and the Malayalam one goes
    // straight on to the link.
    EXPECT_TRUE(contains(T::FavourableTempt("MAL", true), "your detailed horoscope report with pariharam, {s}"));
    EXPECT_TRUE(contains(T::AshtaVargaTempt("HIN"), "detailed kundli report with remedies in Hindi, {s}"));
    EXPECT_TRUE(contains(T::PariharamTempt("TAM"), "prepare your detailed jathagam report with remedies in Tamil. To"));
}

TEST(LiteTemptSentences, DefaultSentencesWhenNotFull) {
    // With false the language plays no part: the nine codes, ORI included, get the one default
    // sentence of the table.
    for (const char* code : {"ENG", "MAL", "TAM", "HIN", "TEL", "KAN", "BEN", "MAR", "ORI"}) {
        EXPECT_EQ(T::FavourableTempt(code, false), T::table().FavourableTemptDef) << code;
        EXPECT_EQ(T::JupiterFavourableTempt(code, false), T::table().JupiterFavourableTemptDef) << code;
    }
    EXPECT_EQ(T::table().FavourableTemptDef,
              "The complete analysis of the favourable periods for career, business, house construction and "
              "marriage are available in the detailed version - Horavel with Remedies.");
}

TEST(LiteTemptSentences, IrregularEntries) {
    // Both spaces after "here" belong to the stored text; collapsing white space in the table
    // would break this match.
    EXPECT_TRUE(contains(T::YogaTempt("MAR"), "{s}{f20}{lblu}Click here  to know more"));
    EXPECT_EQ(T::YogaTempt("ENG"), T::YogaTempt("TAM"));
    EXPECT_TRUE(startsWith(T::YogaTempt("ENG"), "As per your horoscope reading you have {dash} yogas."));
    EXPECT_TRUE(contains(T::JupiterFavourableTempt("BEN", true), "on various houses the favourable periods"));
    EXPECT_TRUE(startsWith(T::JupiterFavourableTempt("MAR", true),
                           "The complete analysis of transit of Jupiter on various houses the favourable periods"));
    // Bengali and Marathi have "the" before "favourable periods" and Telugu does not, so these
    // entries cannot be built from one pattern.
    EXPECT_TRUE(contains(T::JupiterFavourableTempt("TEL", true), "Jupiter on various houses favourable periods"));
    EXPECT_TRUE(contains(T::KujaRemedyTemp("ENG"), "Kuja dosha in your horoscope"));
    EXPECT_TRUE(contains(T::KujaRemedyTemp("ENG"), "Horavel with Remedies. {s}{f20}{lblu}"));
    EXPECT_TRUE(contains(T::RahuRemedyTempt("ENG"), "Rahu dosha in your horoscope"));
    // Kuja's sentence has a space between the full stop and {s}; Rahu's and Ketu's have none.
    EXPECT_TRUE(contains(T::RahuRemedyTempt("ENG"), "Horavel with Remedies.{s}{f20}{lblu}"));
    EXPECT_TRUE(contains(T::KetuRemedyTempt("KAN"), "Horavel with Remedies.{s}{f20}{lblu}"));
    EXPECT_TRUE(contains(T::KetuRemedyTempt("KAN"), "report with remedies in Kannada. To do so"));
    EXPECT_EQ(T::NirayanaTempt("MAL"), T::NirayanaTempt("ENG"));
    EXPECT_EQ(T::KujadoshaTemp("TAM"), "{lkuja}Click here to get your free marriage compatibility report");
}

}  // namespace
}  // namespace hv
