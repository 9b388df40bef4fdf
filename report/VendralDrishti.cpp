// How the planets stand to the houses and to each other: aspects on houses and planets,
// conjunctions, combustion and planetary war.
#include <functional>

#include "foundation/kxConstants.h"
#include "report/SectionRows.h"
#include "report/Vendral.h"

namespace hv {

namespace {

// A header, then for each planet its row and the list of the keys it reaches (the planet row is
// commented out when the list is empty), then the closing caption; the rows after it stay empty.
Vendral::Rows aspectList(IAstroSource& engine, size_t length, const std::string& prefix, const VendralOutput& header,
                         const VendralOutput& closing, int last, const char* listKey,
                         const std::function<bool(const TkxPlanet&, int)>& reaches) {
    // The length must be at least 16, because index 15 is written below without a check. The
    // callers pass 24 or 20, which leaves default rows from index 16 on.
    Vendral::Rows rows(length);
    rows[0] = header;
    // Planet i owns the rows 2i - 1 and 2i: planet 1 fills 1 and 2, planet 7 fills 13 and 14, and
    // the closing caption follows at 15.
    for (int i = 1; i <= 7; ++i) {
        const std::string n = std::to_string(i);
        const TkxPlanet planet = engine.PlanetOf(i);
        // Each key is added with a comma in front, and substr(1) later removes the first one: keys
        // A and B collect as ,A,B and are written as A,B.
        std::string list;
        for (int j = 1; j <= last; ++j)
            if (reaches(planet, j)) list += "," + indexedKey(listKey, j);
        // Both rows are written even for an empty list, so the positions of the later planets do
        // not shift.
        if (list.empty()) {
            rows[2 * i - 1] = sectionRow(prefix + "Planet" + n + "]", "RW", "#cmt");
            rows[2 * i] = sectionRow(prefix + "List" + n + "]", "RC", "");
        } else {
            rows[2 * i - 1] = sectionRow(prefix + "Planet" + n + "]", "RC", indexedKey("rPlanet[", i));
            rows[2 * i] = sectionRow(prefix + "List" + n + "]", "RC", list.substr(1));
        }
    }
    rows[15] = closing;
    return rows;
}

}  // namespace

Vendral::Rows Vendral::PlanetToHouseAspects() {
    return aspectList(engine(), 24, "[PTHA_", sectionRow("[PTHA_Header]", "RC", "rPlanToHouseAspects"),
                      sectionRow("[PTHA_Aspect]", "RC", "rAspects"), 12, "rPosition[",
                      [](const TkxPlanet& p, int house) { return p.IsAspectingAHouse(house); });
}

// The targets run to 10, although only planets 1 to 7 get rows of their own.
Vendral::Rows Vendral::PlanetToPlanetAspects() {
    return aspectList(engine(), 24, "[PTPA_", sectionRow("[PTPA_Header]", "RC", "rPlanToPlanAspects"),
                      sectionRow("[PTPA_Aspect]", "RC", "rAspects"), 10, "rPlanet[",
                      [](const TkxPlanet& p, int body) { return p.IsAspectingAPlanet(body); });
}

// Shares the layout of the two aspect sections but asks for joining instead of aspecting, and has
// 20 rows instead of 24.
Vendral::Rows Vendral::PlanetoryConjunctions() {
    return aspectList(engine(), 20, "[PCON_", sectionRow("[PCON_Header]", "RC", "rPlanConjunction"),
                      sectionRow("[PCON_Conjunct]", "RC", "rConjuncts"), 10, "rPlanet[",
                      [](const TkxPlanet& p, int body) { return p.IsJoiningAPlanet(body); });
}

Vendral::Rows Vendral::Combustion() {
    const auto& name = kxConstants::kxPlanetName;
    Rows rows{sectionRow("[COMB_MoudhyamCheck]", "RC", "rMoudhyamCheck"),
              sectionRow("[COMB_MoudhyamExpl]", "RC", "rMoudhyamExpl")};
    bool anyCombust = false;
    for (int k = 1; k <= 7; ++k) {
        const std::string key = "[COMB_" + name[k] + "MoudhyamResult]";
        // The Sun is never combust.
        if (k != 2 && engine().PlanetOf(k).IsCombust()) {
            anyCombust = true;
            // The sentence key is the same for all planets; the planet itself travels in the last
            // argument, marked with #& in front.
            rows.push_back(sectionRow(key, "ME", "rIsInMoudhyam", "", "#&" + indexedKey("rPlanet[", k)));
        } else {
            // A planet that is not combust still gets its row, so the section has ten rows
            // whatever the outcome.
            rows.push_back(sectionRow(key, "RW", "#cmt"));
        }
    }
    // The row for no combustion is there in both cases with the same value; only its type tells
    // whether it applies, RC when no planet was combust and CM otherwise.
    rows.push_back(sectionRow("[COMB_MoudhyamResult]", anyCombust ? "CM" : "RC", "rNoMoudhyam"));
    return rows;
}

Vendral::Rows Vendral::GrahaYuddha() {
    const auto& name = kxConstants::kxPlanetName;
    Rows rows{sectionRow("[GRAH_GrahaYuddha]", "RC", "rGrahaYuddha"), sectionRow("[GRAH_YuddhaExpl1]", "RC", "rYuddhaExpl1"),
              sectionRow("[GRAH_YuddhaExpl2]", "RC", "rYuddhaExpl2"), sectionRow("[GRAH_YuddhaExpl5]", "RC", "rYuddhaExpl5")};
    bool anyWar = false;
    for (int p = 1; p <= 7; ++p) {
        const std::string key = "[GRAH_" + name[p] + "GrahaYuddhaResult]";
        const std::string planet = "#&" + indexedKey("rPlanet[", p);
        // A fresh shadbala for each question: above 0 a war won, below 0 a war lost.
        if (engine().YudhaBala().getBalaOf(p) > 0) {
            anyWar = true;
            rows.push_back(sectionRow(key, "ME", "rPlanetWins", "", planet));
        } else if (engine().YudhaBala().getBalaOf(p) < 0) {
            anyWar = true;
            rows.push_back(sectionRow(key, "ME", "rPlanetLoses", "", planet));
        } else {
            rows.push_back(sectionRow(key, "RW", "#cmt"));
        }
    }
    // Decided only after the loop, because a single planet at war, won or lost, turns the row for
    // no war into CM.
    rows.push_back(sectionRow("[GRAH_GrahaYuddhaResult]", anyWar ? "CM" : "RC", "rNoYuddha"));
    return rows;
}

}  // namespace hv
