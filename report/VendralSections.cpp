// The section operations of the report content by name: the one table that the by-name callers
// look up. A new section operation is added here with the name it bears in the section lists.
#include "report/Vendral.h"

namespace hv {

namespace {

// Adapts a member returning Rows or SectionResult to a table entry.
template <auto Member>
Vendral::SectionResult call(Vendral& v) {
    // Member is fixed at compile time, so each instantiation is a separate function with the one
    // signature the table needs, and it carries no state of its own. A member that returns Rows is
    // converted to SectionResult by this return, while one that already returns SectionResult
    // passes through. A member that needs arguments does not compile here.
    return (v.*Member)();
}

}  // namespace

// Gives callers the one shared table, keyed by the exact name and case-sensitive. The keys are
// plain strings, separate from the member names beside them: renaming a member does not rename its
// key, and the spelling of a key such as "FavourablePerieds" has to match what the callers ask
// for. The map is const, so operator[] cannot be used on it; find reports an unknown name as
// end(), and at throws std::out_of_range.
const std::map<std::string, Vendral::SectionOperation>& Vendral::sectionTable() {
    // Built on the first call and kept for the rest of the run; the language makes this first
    // build happen once even when threads race for it. The order of the entries below is only for
    // the reader, since the map sorts by key, and capitals sort before small letters, which puts
    // "sunRiseDetails" last. Of two entries with the same key only one would be kept, without any
    // error.
    static const std::map<std::string, SectionOperation> table{
        {"DasaBhuktiPredictions", &call<&Vendral::DasaBhuktiPredictions>},
        {"DasaIntro", &call<&Vendral::DasaIntro>},
        {"DasaPredictionsReport", &call<&Vendral::DasaPredictionsReport>},
        {"FavourablePerieds", &call<&Vendral::FavourablePerieds>},
        {"FavourablePeriedsForBusiness", &call<&Vendral::FavourablePeriedsForBusiness>},
        {"FavourablePeriedsForCareer", &call<&Vendral::FavourablePeriedsForCareer>},
        {"FavourablePeriedsForHouseConstruction", &call<&Vendral::FavourablePeriedsForHouseConstruction>},
        {"FavourablePeriedsForMarriage", &call<&Vendral::FavourablePeriedsForMarriage>},
        // Birth details, header, sunrise, panchanga, stars, analysis summary, charts and positions.
        {"PersonalDetails", &call<&Vendral::PersonalDetails>},
        {"PrepareHeader", &call<&Vendral::PrepareHeader>},
        {"ReportLog", &call<&Vendral::ReportLog>},
        {"sunRiseDetails", &call<&Vendral::sunRiseDetails>},
        {"PanchangaPredictionBirthStar", &call<&Vendral::PanchangaPredictionBirthStar>},
        {"PanchangaPredictionDayOfWeek", &call<&Vendral::PanchangaPredictionDayOfWeek>},
        {"PanchangaPredictionKarana", &call<&Vendral::PanchangaPredictionKarana>},
        {"PanchangaPredictionNithya", &call<&Vendral::PanchangaPredictionNithya>},
        {"PanchangaPredictionThidhi", &call<&Vendral::PanchangaPredictionThidhi>},
        {"PanchangaPredictions", &call<&Vendral::PanchangaPredictions>},
        {"StarQualities", &call<&Vendral::StarQualities>},
        {"StarPariharam", &call<&Vendral::StarPariharam>},
        {"Analysis", &call<&Vendral::Analysis>},
        {"AnalysisSummary", &call<&Vendral::AnalysisSummary>},
        {"NirayanaLongitudes", &call<&Vendral::NirayanaLongitudes>},
        {"SayanaLongitudes", &call<&Vendral::SayanaLongitudes>},
        {"RasiNavamsaCharts", &call<&Vendral::RasiNavamsaCharts>},
        {"BhavaChart", &call<&Vendral::BhavaChart>},
        {"StarSubLord", &call<&Vendral::StarSubLord>},
        {"SudarshanaChakra", &call<&Vendral::SudarshanaChakra>},
        // End of the birth-detail-to-chart block.
        // Dasa tables, remedies and summary; relationships, doshas, yogas, predictions, ashtakavarga
        // and transit.
        {"DasaBhukti", &call<&Vendral::DasaBhukti>},
        {"DasaPariharam", &call<&Vendral::DasaPariharam>},
        {"DasaPeriodsSummary", &call<&Vendral::DasaPeriodsSummary>},
        {"PermFrndChart", &call<&Vendral::PermFrndChart>},
        {"TempFrndChart", &call<&Vendral::TempFrndChart>},
        {"FivefldFrndChart", &call<&Vendral::FivefldFrndChart>},
        {"LordOfHouses", &call<&Vendral::LordOfHouses>},
        {"BeneficMaleficPlanets", &call<&Vendral::BeneficMaleficPlanets>},
        {"Combustion", &call<&Vendral::Combustion>},
        {"PlanetToHouseAspects", &call<&Vendral::PlanetToHouseAspects>},
        {"PlanetToPlanetAspects", &call<&Vendral::PlanetToPlanetAspects>},
        {"PlanetoryConjunctions", &call<&Vendral::PlanetoryConjunctions>},
        {"GrahaYuddha", &call<&Vendral::GrahaYuddha>},
        {"KujaDoshaCheck", &call<&Vendral::KujaDoshaCheck>},
        {"KujadoshaSpecial", &call<&Vendral::KujadoshaSpecial>},
        {"KujadoshaSpecialTemptation", &call<&Vendral::KujadoshaSpecialTemptation>},
        {"RahuKetuDoshastTemptation", &call<&Vendral::RahuKetuDoshastTemptation>},
        {"GrahaDosha", &call<&Vendral::GrahaDosha>},
        {"Yogas", &call<&Vendral::Yogas>},
        {"YogiKarakaAruda", &call<&Vendral::YogiKarakaAruda>},
        {"PredHouse1", &call<&Vendral::PredHouse1>},
        {"PredIntro", &call<&Vendral::PredIntro>},
        {"GeneralPredictions", &call<&Vendral::GeneralPredictions>},
        {"Pariharam", &call<&Vendral::Pariharam>},
        {"AshtakaVargaPredictionIntroduction", &call<&Vendral::AshtakaVargaPredictionIntroduction>},
        {"AshtakaVargaPredictions", &call<&Vendral::AshtakaVargaPredictions>},
        {"TransitForcast", &call<&Vendral::TransitForcast>},
        // End of the dasa-to-transit block.
    };
    // The reference stays good until the statics are destroyed at program exit, so callers need no
    // copy. The entries are not bound to an object: the caller passes the Vendral to work on, and
    // one table serves all instances.
    return table;
}

}  // namespace hv
