// The three friendship charts of the report content: permanent, temporary and five-fold
// relationships of the seven planets with each other.
#include <array>

#include "foundation/Errors.h"
#include "foundation/kxConstants.h"
#include "report/SectionRows.h"
#include "report/Vendral.h"

namespace hv {

namespace {

struct Relation {
    const char* value;
    const char* type;
    const char* style;
};

// By relationship -2 (bitter enemy) to 3 (the planet itself).
const std::array<Relation, 6> kScale{{{"rBitterEnemy", "RC", "CL_MGN"},
                                      {"rEnemy", "RC", "CL_RED"},
                                      {"rFNeutral", "RC", "CL_CYAN"},
                                      {"rFriend", "RC", "CL_GREEN"},
                                      {"rIntimate", "RC", "CL_BLUE"},
                                      {"...", "RW", "CL_BLACK"}}};

const Relation& relation(int v) {
    if (v < -2 || v > 3) throw IndexError("Index " + std::to_string(v + 2) + " out of bounds for length 6");
    return kScale[v + 2];
}

// The caption and planet rows of a chart after its leading rows: for each planet its short-name
// caption and its seven cells.
template <typename RelationOf>
void appendChart(Vendral::Rows& rows, IAstroSource& engine, const std::string& prefix, RelationOf relationOf) {
    const auto& name = kxConstants::kxPlanetName;
    for (int j = 1; j <= 7; ++j) {
        rows.push_back(sectionRow(prefix + name[j] + "ShortCaption]", "RC", indexedKey("rPlanetShort[", j)));
        const TkxPlanet planet = engine.PlanetOf(j);
        for (int k = 1; k <= 7; ++k) {
            const Relation& r = relation(relationOf(planet, k));
            rows.push_back(sectionRow(prefix + name[j] + name[k] + "]", r.type, r.value, "", "", r.style));
        }
    }
}

}  // namespace

Vendral::Rows Vendral::PermFrndChart() {
    Rows rows{sectionRow("[PERM_PermFrndChartCaption]", "RC", "rPermFrndChart")};
    appendChart(rows, engine(), "[PERM_", [](const TkxPlanet& p, int k) { return p.PermanentRelationshipWith(k); });
    return rows;
}

Vendral::Rows Vendral::TempFrndChart() {
    Rows rows{sectionRow("[TEMP_TempFrndChartCaption]", "RC", "rTempFrndChart")};
    appendChart(rows, engine(), "[TEMP_", [](const TkxPlanet& p, int k) { return p.TemporaryRelationshipWith(k); });
    return rows;
}

Vendral::Rows Vendral::FivefldFrndChart() {
    const std::string& language = input().ReportLanguage;
    // The legend is printed in the Tamil, Malayalam and Telugu reports only.
    const bool legend = language == "TAM" || language == "MAL" || language == "TEL";
    Rows rows{sectionRow("[FIVE_FiveFldFrndChartCaption]", "RC", "rFiveFldFrndChart"),
              legend ? sectionRow("[FIVE_MithramAthiMithramCaption]", "RC", "rLegend")
                     : sectionRow("[FIVE_MithramAthiMithramCaption]", "RW", "#cmt")};
    appendChart(rows, engine(), "[FIVE_", [](const TkxPlanet& p, int k) { return p.FiveFoldRelationshipWith(k); });
    return rows;
}

}  // namespace hv
