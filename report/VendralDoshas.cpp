// The Rahu and Ketu dosha section of the report content, with the Jupiter exceptions and the
// upgrade sentences in place of the remedies, and the graha dosha heading.
#include "report/LiteTemptSentences.h"
#include "report/SectionRows.h"
#include "report/SectionValues.h"
#include "report/Vendral.h"

namespace hv {

namespace {

bool nodeDosha(int house) { return house == 1 || house == 2 || house == 4 || house == 7 || house == 8 || house == 12; }

// Jupiter in the node's own sign or aspecting its house softens the dosha (the dosha itself
// stands). Being with the node is a matter of the sign, never of a bhava shared across a sign
// boundary.
std::string jupiterException(IAstroSource& engine, int node, int house) {
    if (sections::signOf(engine, 6) == sections::signOf(engine, node)) return "RAHUJUPASSOCIATION";
    if (engine.PlanetOf(6).IsAspectingAHouse(house)) return "RAHUJUPASPECT";
    return "NOJUPEXCEPTION";
}

}  // namespace

Vendral::Rows Vendral::RahuKetuDoshastTemptation() {
    const std::string file = "JORKDOS.DAT";
    const std::string& language = input().ReportLanguage;
    auto data = [&](const char* key, const std::string& pointer) { return sectionRow(key, "DT", pointer, file); };
    // Jupiter's relief is told only where the node gives a dosha; without one its line is left out.
    auto jupiterRow = [&](const char* key, int node, bool dosha, int house) {
        return dosha ? data(key, jupiterException(engine(), node, house)) : sectionRow(key, "CM", "#cmt");
    };

    const int rahu = engine().PlanetOf(8).House().Value();
    const int ketu = engine().PlanetOf(9).House().Value();
    const bool rahuDosha = nodeDosha(rahu);
    const bool ketuDosha = nodeDosha(ketu);

    Rows rows{data("[RKDS_RahuKetuDosha]", "RAHUKETUTITLE"), data("[RKDS_RahuKetuIntro]", "RAHUKETUINTRO"),
              data("[RKDS_RahuDoshaTitle]", "RAHUDOSHATITLE"),
              data("[RKDS_RahuDoshaData]", rahuDosha ? "RAHUDOSHA_H_" + std::to_string(rahu) : "NORAHUDOSHA"),
              jupiterRow("[RKDS_RahuJupException]", 8, rahuDosha, rahu),
              data("[RKDS_RahuRemedyTitle]", "RAHUDOSHAREMEDYTITLE")};
    if (rahuDosha) {
        rows.push_back(sectionRow("[RAHU_REMEDYTEMPTATION]", "RW", LiteTemptSentences::RahuRemedyTempt(language)));
        rows.push_back(sectionRow("[RKDS_RahuRemedyData]", "CM", "#cmt"));
    } else {
        rows.push_back(sectionRow("[RAHU_REMEDYTEMPTATION]", "CM", "#cmt"));
        rows.push_back(data("[RKDS_RahuRemedyData]", "NORAHUDOSHAREMEDIES"));
    }
    rows.push_back(data("[RKDS_KetuDoshaTitle]", "KETUDOSHATITLE"));
    rows.push_back(data("[RKDS_KetuDoshaData]", ketuDosha ? "KETUDOSHA_H_" + std::to_string(ketu) : "NOKETUDOSHA"));
    rows.push_back(jupiterRow("[RKDS_KetuJupException]", 9, ketuDosha, ketu));
    rows.push_back(data("[RKDS_KetuRemedyTitle]", "KETUDOSHAREMEDYTITLE"));
    if (ketuDosha) {
        rows.push_back(sectionRow("[KETU_REMEDYTEMPTATION]", "RW", LiteTemptSentences::KetuRemedyTempt(language)));
        rows.push_back(sectionRow("[RKDS_KetuRemedyData]", "CM", "#cmt"));
    } else {
        rows.push_back(sectionRow("[KETU_REMEDYTEMPTATION]", "CM", "#cmt"));
        rows.push_back(data("[RKDS_KetuRemedyData]", "NOKETUDOSHAREMEDIES"));
    }
    return rows;
}

Vendral::Rows Vendral::GrahaDosha() { return {sectionRow("[GRDS_GrahaDoshaRemedies]", "RC", "rGrahaDoshaRemedies")}; }

}  // namespace hv
