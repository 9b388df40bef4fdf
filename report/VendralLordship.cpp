// Lordship sections of the report content: the lords of the twelve houses, and the natural and
// functional benefics and malefics with the houses each planet rules.
#include <array>

#include "foundation/Errors.h"
#include "report/SectionRows.h"
#include "report/Vendral.h"

namespace hv {

namespace {

// The functional nature of the seven planets by the ascendant's sign (letter n for sign n):
// benefic, malefic or neutral.
const std::array<const char*, 8> kFunctionalNature{"",
                                                   "MMNBNMMBNMMB",
                                                   "BBMNBNMBBNBM",
                                                   "MBNMMNBMMBNM",
                                                   "MNBMMBBMMBBM",
                                                   "BBMBBMBNBMBB",
                                                   "BMMBNMMBNMMN",
                                                   "MBMNNNBNMBBM"};

// Takes the sign on which the house falls and returns its lord's planet number, in the numbering
// that PlanetOf and the rPlanet[ keys use, so callers can compare it with a planet counter.
int houseLord(IAstroSource& engine, int house) { return engine.HouseOf(house).Rasi().Lord().Value(); }

}  // namespace

// Rows are appended, so the order of the calls is their position: house h stands at 2h-1 and 2h,
// house 12 at 23 and 24, and the five closing captions at 25 to 29.
Vendral::Rows Vendral::LordOfHouses() {
    Rows rows{sectionRow("[LOHO_Header]", "RC", "rLordsHouses")};
    for (int h = 1; h <= 12; ++h) {
        const std::string n = std::to_string(h);
        rows.push_back(sectionRow("[LOHO_Num" + n + "]", "RC", indexedKey("rPosition[", h)));
        rows.push_back(sectionRow("[LOHO_Plan" + n + "]", "RC", indexedKey("rPlanet[", houseLord(engine(), h))));
    }
    rows.push_back(sectionRow("[LOHO_Bhava]", "RC", "rBhavaLord"));
    rows.push_back(sectionRow("[LOHO_Kendra]", "RC", "rKendra"));
    rows.push_back(sectionRow("[LOHO_Panaparam]", "RC", "rPanaparam"));
    rows.push_back(sectionRow("[LOHO_Apoklima]", "RC", "rApoklima"));
    rows.push_back(sectionRow("[LOHO_Trikonam]", "RC", "rTrikonam"));
    return rows;
}

// Rows are written by fixed position, not appended: texts at 0 to 5, names at 6 to 14, natural
// types at 15 to 23, the analysis at 24 to 32, lordships from 33, captions at 45 to 47 and
// functional natures at 48 to 54. Moving one block means shifting the offsets of the others.
Vendral::Rows Vendral::BeneficMaleficPlanets() {
    Rows rows(55);
    rows[0] = sectionRow("[BAMP_Header]", "RC", "rBenMalPlanets");
    rows[1] = sectionRow("[BAMP_Text1]", "RC", "rAreNaturalBenefics");
    rows[2] = sectionRow("[BAMP_Text2]", "RC", "rHasPakshaBala");
    rows[3] = sectionRow("[BAMP_Text3]", "RC", engine().PlanetOf(1).IsBenefic() ? "rWithPaksha" : "rWithoutPaksha");
    rows[4] = sectionRow("[BAMP_Text4]", "RC", "rMerTurnMalefic");
    rows[5] = sectionRow("[BAMP_Text5]", "RC", engine().PlanetOf(3).IsMalefic() ? "rMerMalefic" : "rMerNotMalefic");
    for (int i = 1; i <= 9; ++i) {
        const std::string n = std::to_string(i);
        rows[5 + i] = sectionRow("[BAMP_Planet" + n + "]", "RC", indexedKey("rPlanet[", i));
        const TkxPlanet planet = engine().PlanetOf(i);
        // A planet that is neither benefic nor malefic still gets a row under its own key, only
        // without a colour.
        if (planet.IsBenefic())
            rows[14 + i] = sectionRow("[BAMP_Type" + n + "]", "RC", "rBenefic", "", "", "CL_GREEN");
        else if (planet.IsMalefic())
            rows[14 + i] = sectionRow("[BAMP_Type" + n + "]", "RC", "rMalefic", "", "", "CL_RED");
        else
            rows[14 + i] = sectionRow("[BAMP_Type" + n + "]", "RC", "");
    }
    rows[24] = sectionRow("[BAMP_AnalHead]", "RC", "rBenMalAnalysis");
    for (int i = 1; i <= 8; ++i)
        rows[24 + i] = sectionRow("[BAMP_Exp" + std::to_string(i) + "]", "RC", "rBenMalExpl" + std::to_string(i));

    // The houses each planet rules: one row for a luminary, one per house for the others, in
    // the order of the houses.
    size_t at = 33;
    // With one house in each sign, the two luminaries take one row each and the other five planets
    // two, which fills 33 to 44. If Mars, planet 5, rules houses 1 and 8, its keys end in 51 and
    // 52.
    for (int j = 1; j <= 7; ++j) {
        const std::string planet = std::to_string(j);
        int found = 0;
        int lastHouse = 0;
        for (int k = 1; k <= 12; ++k) {
            if (houseLord(engine(), k) != j) continue;
            lastHouse = k;
            if (j > 2) {
                // Keeps a surplus lordship from running into the caption block that starts at row
                // 45.
                if (at >= 45) throw IndexError("Index " + std::to_string(at) + " out of bounds for the lordship rows");
                rows[at++] = sectionRow("[BAMP_Lordship" + planet + std::to_string(++found) + "]", "RW", std::to_string(k));
            }
        }
        // Planets 1 and 2 come first, so at is 33 or 34 here. A luminary that rules no house adds
        // no row, and the next planet takes the place.
        if (j <= 2 && lastHouse > 0) rows[at++] = sectionRow("[BAMP_Lordship" + planet + "]", "RW", std::to_string(lastHouse));
    }

    rows[45] = sectionRow("[BAMP_Planet]", "RC", "rPlanet");
    rows[46] = sectionRow("[BAMP_Lordship]", "RC", "rLordships");
    rows[47] = sectionRow("[BAMP_Nature]", "RC", "rNature");
    const int ascendant = engine().PlanetOf(10).House().Rasi().Value();
    // The sign indexes a plain character string below, which does no range check of its own.
    if (ascendant < 1 || ascendant > 12)
        throw IndexError("Index " + std::to_string(ascendant - 1) + " out of bounds for length 12");
    for (int j = 1; j <= 7; ++j) {
        const std::string key = "[BAMP_Nature" + std::to_string(j) + "]";
        // With ascendant sign 1, planet 5 reads the first letter of its string, B, and row 52
        // becomes a green benefic.
        switch (kFunctionalNature[j][ascendant - 1]) {
            case 'B': rows[47 + j] = sectionRow(key, "RC", "rBenefic", "", "", "CL_GREEN"); break;
            case 'M': rows[47 + j] = sectionRow(key, "RC", "rMalefic", "", "", "CL_RED"); break;
            default: rows[47 + j] = sectionRow(key, "RC", "rNeutral", "", "", "CL_CYAN"); break;
        }
    }
    return rows;
}

}  // namespace hv
