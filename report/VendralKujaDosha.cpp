// The Kuja (Mars) dosha sections of the report content: the check, the explanation with its
// remedies, and the edition's form with the remedies replaced by the upgrade sentence.
#include "report/LiteTemptSentences.h"
#include "report/SectionRows.h"
#include "report/Vendral.h"

namespace hv {

namespace {

// The dosha by the house of Mars and what cancels it.
struct KujaDosha {
    int house = 0;      // of Mars, from the ascendant
    int marsSign = 0;
    int ascendant = 0;  // sign
    std::string status;
    std::string nullified = "rBlank";
    bool stands = false;
};

KujaDosha kujaDosha(IAstroSource& engine) {
    KujaDosha d;
    const TkxPlanet mars = engine.PlanetOf(5);
    d.house = mars.House().Value();
    d.marsSign = mars.House().Rasi().Value();
    d.ascendant = engine.PlanetOf(10).House().Rasi().Value();
    const int h = d.house;
    const int m = d.marsSign;
    const bool present = h == 1 || h == 2 || h == 4 || h == 7 || h == 8 || h == 12;
    d.status = h == 2 || h == 4 || h == 12 ? "rKujaDoshaPrs1" : h == 1 || h == 7 || h == 8 ? "rKujaDoshaPrs2" : "rKujaDoshaAbs";
    if (!present) return d;

    std::string n = engine.Yoga()->RuchakaYoga().isPresent ? "rKujaRuchaka" : "rBlank";
    // The first reason that applies replaces the Ruchaka yoga.
    if (mars.IsBenefic()) {
        n = "rKujaBenefic";
    } else if ((h == 2 && (m == 3 || m == 6)) || (h == 12 && (m == 2 || m == 7)) || (h == 4 && (m == 1 || m == 8)) ||
               (h == 7 && (m == 10 || m == 4)) || (h == 8 && (m == 9 || m == 12))) {
        n = "rKujaNullAsin";
    } else if (h == 1) {
        if (m == 5 || m == 11)
            n = "rKujaCancAsin";
        else if (m == engine.PlanetOf(6).House().Rasi().Value())
            n = "rKujaConjJup";
        else if (m == engine.PlanetOf(4).House().Rasi().Value())
            n = "rKujaConjVen";
        else if (d.ascendant == engine.PlanetOf(6).House().Rasi().Value())
            n = "rJupinLagnam";
        else if (d.ascendant == engine.PlanetOf(4).House().Rasi().Value())
            n = "rVeninLagnam";
    }
    d.nullified = n;
    d.stands = n == "rBlank";
    return d;
}

// Rows 0 to 10, common to the three Kuja sections.
Vendral::Rows kujaRows(const KujaDosha& d, const std::string& prefix, const std::string& language) {
    static const char* const kCaptions[7][2] = {{"KujaDoshaCheck", "rKujaDoshaCheck"}, {"KujaExpl1", "rKujaExpl1"},
                                                {"KujaExpl2", "rKujaExpl2"},           {"KujaExpl3", "rKujaExpl3"},
                                                {"KujaExpl4", "rKujaExpl4"},           {"KujaExpl5", "rKujaExpl5"},
                                                {"KujaResultCaption", "rKujaResult"}};
    const std::string p = "[" + prefix + "_";
    Vendral::Rows rows;
    for (const auto& caption : kCaptions) rows.push_back(sectionRow(p + caption[0] + "]", "RC", caption[1]));
    rows.push_back(sectionRow(p + "KujaHouse]", "ME", "rKujaHouse", "", "&" + indexedKey("rPosition[", d.house)));
    rows.push_back(sectionRow(p + "KujaDoshaStatus]", "RC", d.status));
    if (d.nullified == "rKujaNullAsin" || d.nullified == "rKujaCancAsin") {
        // The English sentence names the sign twice.
        const std::string sign = "&" + indexedKey("rZodiac[", d.marsSign);
        rows.push_back(sectionRow(p + "KujaDoshaNullified]", "ME", d.nullified, "", language == "ENG" ? sign + "#-#" + sign : sign));
    } else {
        rows.push_back(sectionRow(p + "KujaDoshaNullified]", "RC", d.nullified));
    }
    rows.push_back(d.stands ? sectionRow(p + "KujaDoshaResult]", "RC", "rKujaSeen", "", "", "CL_RED")
                            : sectionRow(p + "KujaDoshaResult]", "RC", "rKujaNotSeen", "", "", "CL_GREEN"));
    return rows;
}

// Rows 11 and 12 of the explanation sections. The caption is the explanation's heading in both
// cases: the text of a chart without the dosha stands once, as the paragraph, not also above it.
void appendExplanation(Vendral::Rows& rows, const KujaDosha& d) {
    rows.push_back(sectionRow("[KUJS_ExplainCaption]", "DT", "KUJADOSHAEXPLENATION", "JOKDOS.DAT"));
    rows.push_back(sectionRow("[KUJS_KujadoshaExplanation]", "DT",
                              d.stands ? "KUJADOSHAM" + std::to_string(d.house) : "NOKUJADOSHAM", "JOKDOS.DAT"));
}

}  // namespace

Vendral::Rows Vendral::KujaDoshaCheck() {
    Rows rows = kujaRows(kujaDosha(engine()), "KUJA", input().ReportLanguage);
    rows.push_back(sectionRow("[KUJA_TEMPTATION]", "RW", LiteTemptSentences::KujadoshaTemp(input().ReportLanguage)));
    return rows;
}

Vendral::Rows Vendral::KujadoshaSpecial() {
    const KujaDosha d = kujaDosha(engine());
    Rows rows = kujaRows(d, "KUJS", input().ReportLanguage);
    appendExplanation(rows, d);
    rows.push_back(sectionRow("[KUJS_RemediesIntro]", "RC", d.stands ? "rKujaDoshaRemediesIntro" + std::to_string(d.house) : ""));
    rows.push_back(sectionRow("[KUJS_RemediesCaption]", "DT", "KUJADOSHAREMEDIES", "JOKPAR.DAT"));
    // The remedies of the second house are those of the first, of the eighth those of the seventh.
    const int r = d.house == 2 ? 1 : d.house == 8 ? 7 : d.house;
    rows.push_back(sectionRow("[KUJS_KujadoshaRemedies]", "DT",
                              d.stands ? "KUJAREMEDY" + std::to_string(r) + "/" + std::to_string(d.ascendant) : "NOREMEDIES",
                              "JOKPAR.DAT"));
    return rows;
}

Vendral::Rows Vendral::KujadoshaSpecialTemptation() {
    const KujaDosha d = kujaDosha(engine());
    const std::string& language = input().ReportLanguage;
    Rows rows = kujaRows(d, "KUJS", language);
    appendExplanation(rows, d);
    rows.push_back(sectionRow("[KUJS_RemediesCaption]", "DT", "KUJADOSHAREMEDIES", "JOKPAR.DAT"));
    if (d.stands) {
        rows.push_back(sectionRow("[KUJA_REMEDYTEMPTATION]", "RW", LiteTemptSentences::KujaRemedyTemp(language)));
        rows.push_back(sectionRow("[KUJS_KujadoshaRemedies]", "CM", "#cmt"));
    } else {
        rows.push_back(sectionRow("[KUJA_REMEDYTEMPTATION]", "CM", "#cmt"));
        rows.push_back(sectionRow("[KUJS_KujadoshaRemedies]", "DT", "NOREMEDIES", "JOKPAR.DAT"));
    }
    rows.push_back(sectionRow("[KUJA_TEMPTATION]", "RW", LiteTemptSentences::KujadoshaTemp(language)));
    return rows;
}

}  // namespace hv
