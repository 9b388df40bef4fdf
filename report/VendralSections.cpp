// The section operations of the report content by name: the one table that the by-name callers
// look up. A new section operation is added here with the name it bears in the section lists.
#include "report/Vendral.h"

namespace hv {

namespace {

// Adapts a member returning Rows or SectionResult to a table entry.
template <auto Member>
Vendral::SectionResult call(Vendral& v) {
    return (v.*Member)();
}

}  // namespace

const std::map<std::string, Vendral::SectionOperation>& Vendral::sectionTable() {
    static const std::map<std::string, SectionOperation> table{
        {"DasaBhuktiPredictions", &call<&Vendral::DasaBhuktiPredictions>},
        {"DasaIntro", &call<&Vendral::DasaIntro>},
        {"DasaPredictionsReport", &call<&Vendral::DasaPredictionsReport>},
        {"FavourablePerieds", &call<&Vendral::FavourablePerieds>},
        {"FavourablePeriedsForBusiness", &call<&Vendral::FavourablePeriedsForBusiness>},
        {"FavourablePeriedsForCareer", &call<&Vendral::FavourablePeriedsForCareer>},
        {"FavourablePeriedsForHouseConstruction", &call<&Vendral::FavourablePeriedsForHouseConstruction>},
        {"FavourablePeriedsForMarriage", &call<&Vendral::FavourablePeriedsForMarriage>},
        // Dasa tables, remedies and summary; relationships, doshas, yogas, predictions, ashtakavarga
        // and transit.
        {"DasaBhukti", &call<&Vendral::DasaBhukti>},
        {"DasaPariharam", &call<&Vendral::DasaPariharam>},
        {"DasaPeriodsSummary", &call<&Vendral::DasaPeriodsSummary>},
        // End of the dasa-to-transit block.
    };
    return table;
}

}  // namespace hv
