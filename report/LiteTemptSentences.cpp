/*
 * Builds the upgrade sentences from English master texts and hands out copies by language code.
 * The first accessor that needs a table makes table() run build(), which derives most per-language
 * arrays by swapping the report phrase inside an English sentence and then patches single entries
 * whose wording differs. Later calls only pick an index through getLangIndex and copy the string.
 * The language list, the phrase rows and the arrays share one order, so a language added or moved
 * in one must change in all of them.
 */
#include "report/LiteTemptSentences.h"

#include "foundation/JavaText.h"

namespace hv {

namespace {

const char* const kLanguages[8] = {"ENG", "MAL", "TAM", "HIN", "TEL", "KAN", "BEN", "MAR"};

// The report phrases that the English sentences carry, per language: A the report with remedies,
// B the plain report, C the report with remedies without the language.
struct Phrases {
    const char* a;
    const char* b;
    const char* c;
};
// One row per language in the order of kLanguages. The ENG row repeats kEnglishA and kEnglishB, so
// replacing leaves the English sentence as it was. In column c only MAR names its language.
const Phrases kPhrases[8] = {
    {"horoscope report with remedies", "horoscope report", "horoscope report with remedies"},
    {"horoscope report with pariharam in Malayalam", "horoscope report in Malayalam", "horoscope report with pariharam"},
    {"jathagam report with remedies in Tamil", "jathagam report in Tamil", "jathagam report with remedies"},
    {"kundli report with remedies in Hindi", "kundli report in Hindi", "kundli report with remedies"},
    {"horoscope report with remedies in Telugu", "horoscope report in Telugu", "horoscope report with remedies"},
    {"horoscope report with remedies in Kannada", "horoscope report in Kannada", "horoscope report with remedies"},
    {"kundli report with remedies in Bengali", "kundli report in Bengali", "kundli report with remedies"},
    {"kundli report with remedies in Marathi", "kundli report in Marathi", "kundli report with remedies in Marathi"},
};

// Must occur letter for letter in the English sentences passed with it: after a rewording on one
// side only, the replacement finds nothing and the other languages keep the English phrase.
constexpr const char* kEnglishA = "horoscope report with remedies";
// This is also the beginning of kEnglishA, so it suits only sentences that do not go on with "with
// remedies": in one that does, column b of MAL would give "horoscope report in Malayalam with
// remedies".
constexpr const char* kEnglishB = "horoscope report";

// The English sentence with its report phrase replaced by each language's.
LiteTemptSentences::PerLanguage perLanguage(const std::string& english, const char* englishPhrase,
                                            const char* Phrases::*phrase) {
    LiteTemptSentences::PerLanguage out;
    // The member pointer picks the column, i the row. With kEnglishA and column a, TAM turns
    // "detailed horoscope report with remedies," into "detailed jathagam report with remedies in
    // Tamil,"; a second occurrence of the phrase would stay English.
    for (int i = 0; i < 8; ++i) out[i] = replaceFirst(english, englishPhrase, kPhrases[i].*phrase);
    return out;
}

// Brings its own full stop after {r}, so the sentences append it last. build() reads this
// namespace-level string, so table() must not be called from another file's static initialiser,
// which may run before the string exists.
const std::string kSpecialOffer = "{s}{f20}{lred}click here and avail our special offer{r}.";
const std::string kKnowMoreSoftware = "{s}{f20}{lblu}Click here to know more about the detailed software .{r}";

// The shared text of the three dosha sentences, holding the kEnglishA phrase once so that
// perLanguage can replace it. blankBeforeLink decides only the gap before the link: true gives
// "Remedies. {s}", false gives "Remedies.{s}".
std::string remedyTempt(const std::string& dosha, bool blankBeforeLink) {
    return "Horavel lite indicates " + dosha +
           " in your horoscope. Detailed remedial measures which need to be taken is available in the detailed "
           "version software - Horavel with Remedies." +
           (blankBeforeLink ? " " : "") + kKnowMoreSoftware +
           " If you do not wish to purchase the detailed software, you can also prepare your detailed horoscope "
           "report with remedies. To do so, simply " +
           kSpecialOffer;
}

LiteTemptSentences::Tables build() {
    LiteTemptSentences::Tables t;

    const std::string ganesha =
        "Horavel Lite contains limited features. {s}{f19}{lblu}Click here to know more about the detailed software - "
        "Horavel with Remedies.{r} Please go through the sample reports of famous personalities to know the various "
        "chapters available. To prepare your detailed horoscope report with remedies, " +
        kSpecialOffer;
    t.GaneshaTempt = perLanguage(ganesha, kEnglishA, &Phrases::a);
    // ENG keeps {f19} and the other seven get {f20}. The text holds one {f19}, so one replacement
    // is enough.
    for (int i = 1; i < 8; ++i) t.GaneshaTempt[i] = replaceFirst(t.GaneshaTempt[i], "{f19}", "{f20}");
    // Has to follow perLanguage, which puts "jathagam" and "kundli" in. Index 2 is TAM and 3 is
    // HIN; BEN and MAR keep the small "kundli".
    t.GaneshaTempt[2] = replaceFirst(t.GaneshaTempt[2], "jathagam", "Jathagam");
    t.GaneshaTempt[3] = replaceFirst(t.GaneshaTempt[3], "kundli", "Kundli");

    const std::string yoga =
        "As per your horoscope reading you have {dash} yogas. Horavel Lite highlights 1 yoga. The detailed software - "
        "Horavel with Remedies, explains all these Yogas and its effect in your life. "
        "{s}{f20}{lblu}Click here to know more about the detailed software{r}.";
    // Each language gets the same English text, as it holds no report phrase to swap. Nothing here
    // replaces {dash}, so the caller receives it as it stands.
    t.YogaTempt.fill(yoga);
    t.YogaTempt[7] = replaceFirst(yoga, "Click here to", "Click here  to");

    // Takes column b, since the sentence names the report without remedies. The std::string around
    // the last part is needed because + cannot join two literals.
    t.BhavaPredTempt = perLanguage(
        "Horavel Lite explains your bhava predictions on personality, physical structure and status. Predictions on "
        "your wealth, property, land, family, education, children, disease, obstacles, marriage, longevity, "
        "difficulties, fortune, prosperity, income, expenditure etc. are available in the detailed horoscope report. " +
            std::string("{s}{f20}{lred}Click here and avail our special offer{r}."),
        kEnglishB, &Phrases::b);

    t.DasaPredTempt = perLanguage(
        "Horavel Lite provides the basic details about Dasa/Apahara predictions. The effects of Dasa/Apahara, the "
        "period of your dasa change and the predictions based on the effect of Dasa/Apahara are included in the "
        "detailed horoscope report. {s}{f20}{lred}Click here and avail our special offer{r}.",
        kEnglishB, &Phrases::b);

    t.PariharamTempt = perLanguage(
        "Horavel lite indicates whether you require remedies. Detailed remedial measures which need to be taken is "
        "available in the detailed version software - Horavel with Remedies. This includes star remedies and dasa "
        "remedies like yantras, mantras, places to visit, color of dress etc. " +
            kKnowMoreSoftware +
            " If you do not wish to purchase the detailed software, you can also prepare your detailed horoscope report "
            "with remedies. To do so, simply " +
            kSpecialOffer,
        kEnglishA, &Phrases::a);

    t.TransitTempt = perLanguage(
        "Your predictions for the immediate future are available in the detailed horoscope report with remedies, " +
            kSpecialOffer,
        kEnglishA, &Phrases::a);

    // Returned for every language when full is false, so it stays English; it carries no link
    // mark-up.
    t.FavourableTemptDef =
        "The complete analysis of the favourable periods for career, business, house construction and marriage are "
        "available in the detailed version - Horavel with Remedies.";
    t.FavourableTempt = perLanguage(
        "The complete analysis of the favourable periods for career, business, house construction and marriage are "
        "available in the detailed version - {s}{f20}{lblu}Horavel with Remedies.Click here to know more.{r} To "
        "prepare your detailed horoscope report with remedies, " +
            kSpecialOffer,
        kEnglishA, &Phrases::c);

    t.JupiterFavourableTemptDef =
        "The complete analysis of the transit of Jupiter on various houses favourable periods for career, business, "
        "house construction and marriage are available in the detailed version - Horavel with Remedies.";
    t.JupiterFavourableTempt = perLanguage(
        "The complete analysis of the transit of Jupiter on various houses favourable periods for career, business, "
        "house construction and marriage are available in the detailed version - {s}{f20}{lblu}Horavel with "
        "Remedies.Click here to know more.{r} To prepare your detailed horoscope report with remedies, " +
            kSpecialOffer,
        kEnglishA, &Phrases::c);
    // Index 6 is BEN, index 7 below is MAR. Both patches search for wording of the English
    // sentence above, so they must change along with it, or they find nothing and leave the entry
    // as it is.
    t.JupiterFavourableTempt[6] =
        replaceFirst(t.JupiterFavourableTempt[6], "on various houses favourable", "on various houses the favourable");
    t.JupiterFavourableTempt[7] =
        replaceFirst(t.JupiterFavourableTempt[7], "The complete analysis of the transit of Jupiter on various houses favourable",
                     "The complete analysis of transit of Jupiter on various houses the favourable");

    t.AshtaVargaTempt = perLanguage(
        "Ashtakavarga chart and its predictions are available in the detailed horoscope report with remedies, " +
            kSpecialOffer,
        kEnglishA, &Phrases::a);

    // The array has one element, so indexing it by language would run past its end; the accessor
    // therefore reads entry 0 directly.
    t.NirayanaTempt[0] =
        "The Nirayana longitude of planets are available in the detailed software - Horavel with Remedies. This "
        "includes the Nirayana longitude of the planets, Rasi, Longitude in Rasi, Star and Pada. "
        "{s}{f20}{lblu}Click here to know more about the detailed software.{r}";

    t.KujaRemedyTempt = perLanguage(remedyTempt("Kuja dosha", true), kEnglishA, &Phrases::a);
    t.RahuRemedyTempt = perLanguage(remedyTempt("Rahu dosha", false), kEnglishA, &Phrases::a);
    t.KetuRemedyTempt = perLanguage(remedyTempt("Ketu dosha", false), kEnglishA, &Phrases::a);
    return t;
}

}  // namespace

const LiteTemptSentences::Tables& LiteTemptSentences::table() {
    // Should build() throw, the next call tries again.
    static const Tables tables = build();
    return tables;
}

int LiteTemptSentences::getLangIndex(const std::string& language) {
    // "TAM" gives 2, while "tam" or an empty code falls through to 0, the English entry. The
    // result stays within 0 to 7, so the accessors index without a check.
    for (int i = 0; i < 8; ++i)
        if (language == kLanguages[i]) return i;
    return 0;
}

std::string LiteTemptSentences::GaneshaTempt(const std::string& l) { return table().GaneshaTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::YogaTempt(const std::string& l) { return table().YogaTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::BhavaPredTempt(const std::string& l) { return table().BhavaPredTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::DasaPredTempt(const std::string& l) { return table().DasaPredTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::PariharamTempt(const std::string& l) { return table().PariharamTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::TransitTempt(const std::string& l) { return table().TransitTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::AshtaVargaTempt(const std::string& l) { return table().AshtaVargaTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::KujaRemedyTemp(const std::string& l) { return table().KujaRemedyTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::RahuRemedyTempt(const std::string& l) { return table().RahuRemedyTempt[getLangIndex(l)]; }
std::string LiteTemptSentences::KetuRemedyTempt(const std::string& l) { return table().KetuRemedyTempt[getLangIndex(l)]; }

std::string LiteTemptSentences::FavourableTempt(const std::string& l, bool full) {
    return full ? table().FavourableTempt[getLangIndex(l)] : table().FavourableTemptDef;
}

std::string LiteTemptSentences::JupiterFavourableTempt(const std::string& l, bool full) {
    return full ? table().JupiterFavourableTempt[getLangIndex(l)] : table().JupiterFavourableTemptDef;
}

std::string LiteTemptSentences::NirayanaTempt(const std::string&) { return table().NirayanaTempt[0]; }

std::string LiteTemptSentences::KujadoshaTemp(const std::string&) {
    return "{lkuja}Click here to get your free marriage compatibility report";
}

}  // namespace hv
