/*
 * Turns section names into calls through a table whose rows hold function pointers to the facade's
 * step and, where there is one, the content operation. Small templates and two hand-written
 * functions bring member functions of different shapes to one signature, so a caller can use a row
 * without knowing the member behind it. Lookup by name goes through a map built from the table on
 * first use. Table and map are function-local statics that are not changed after they are built,
 * so a row pointer handed out stays good while the program runs.
 */
#include "report/ReportSections.h"

#include <map>

#include "foundation/Errors.h"
#include "report/Horavel.h"

namespace hv {

// std::any matches only the exact stored type, so both forms a text usually arrives in are tried:
// std::string, and const char* for a literal put straight into the list. A number, or a char* that
// is not const, ends in InvalidArgumentError.
std::string textArgument(const std::vector<std::any>& args, size_t i) {
    if (i >= args.size())
        throw IndexError("Index " + std::to_string(i) + " out of bounds for length " + std::to_string(args.size()));
    // The pointer form of any_cast gives null on a mismatch instead of throwing, which lets the
    // next type be tried.
    if (const auto* s = std::any_cast<std::string>(&args[i])) return *s;
    // A null const char* counts as an empty text, since building a std::string from it would be
    // undefined.
    if (const auto* c = std::any_cast<const char*>(&args[i])) return *c ? *c : "";
    throw InvalidArgumentError("Argument " + std::to_string(i) + " is not a text");
}

namespace {

// Each member given as template argument yields a plain function of its own, whose address fits
// SectionStep. The call's arguments are ignored, so surplus ones raise no error.
template <auto Member>
void step(Horavel& h, const std::vector<std::any>&) {
    (h.*Member)();
}

// Called without arguments, this raises IndexError with "Index 0 out of bounds for length 0"
// before the facade's step is entered.
void ganesha(Horavel& h, const std::vector<std::any>& args) { h.Ganesha(textArgument(args, 0)); }
// Argument 0 is the owner's name and argument 1 the address, the order in which
// ReportRun::computeSections fills them.
void greetings(Horavel& h, const std::vector<std::any>& args) { h.Greetings(textArgument(args, 0), textArgument(args, 1)); }

// A content member returning Rows or SectionResult as a table entry.
template <auto Member>
Vendral::SectionResult call(Vendral& v) {
    // The return also converts: a member that returns Rows relies on Rows turning implicitly into
    // a SectionResult, so both kinds share one pointer type.
    return (v.*Member)();
}

}  // namespace

// The common row: the step and the content operation both bear the section's name.
#define HV_SECTION(N, KEY) {#N, KEY, step<&Horavel::N>, #N, call<&Vendral::N>}
// A step without a content operation: a fixed page, or rows of the step's own.
#define HV_PAGE(N, KEY) {#N, KEY, step<&Horavel::N>, "", nullptr}

// HV_SECTION(Yogas, "YOGAS") gives the name "Yogas", its key, step<&Horavel::Yogas>, the content
// name "Yogas" and call<&Vendral::Yogas>. A name that either class lacks therefore fails to
// compile instead of failing during a report.
const std::vector<ReportSection>& reportSections() {
    // Three steps are spelled out because the macros do not fit them: Ganesha and Greetings need
    // their arguments, and the content member of SunriseDetails begins with a small letter. The
    // last row has a null step, so code that walks the table must test the step before calling it.
    static const std::vector<ReportSection> table{
        HV_SECTION(Analysis, "ANALYSIS"),
        HV_SECTION(AnalysisSummary, "ANALYSISSUMMARY"),
        HV_SECTION(AshtakaVargaPredictionIntroduction, "ASHTAKAVARGA"),
        HV_SECTION(AshtakaVargaPredictions, "ASHTAKAVARGAPREDICTIONS"),
        HV_PAGE(BasicCalculations, "BASICCALCULATIONS"),
        HV_SECTION(BeneficMaleficPlanets, "BENMALPLANETS"),
        HV_SECTION(BhavaChart, "BHAVACHART"),
        HV_SECTION(Combustion, "COMBUSTION"),
        HV_SECTION(DasaBhukti, "DASABHUKTI"),
        HV_SECTION(DasaBhuktiPredictions, "DASABHUKTIPREDICTIONS"),
        HV_SECTION(DasaIntro, "DASAINTRO"),
        HV_SECTION(DasaPariharam, "DASAPARIHARAM"),
        HV_PAGE(DasaPeriods, "DASAPERIODS"),
        HV_SECTION(DasaPeriodsSummary, "SUMMARY"),
        HV_SECTION(DasaPredictionsReport, "DASA"),
        HV_PAGE(Disclaimer, "DISCLAIMER"),
        HV_SECTION(FavourablePerieds, "FAVOURABLEPERIODS"),
        HV_SECTION(FavourablePeriedsForBusiness, "FAVOURABLEBUSINESSDATE"),
        HV_SECTION(FavourablePeriedsForCareer, "FAVOURABLECAREERDATE"),
        HV_SECTION(FavourablePeriedsForHouseConstruction, "FAVOURABLEHOUSEBUILDINGDATE"),
        HV_SECTION(FavourablePeriedsForMarriage, "FAVOURABLEMARRIAGEDATE"),
        HV_PAGE(FirstPage, "FIRSTPAGE"),
        HV_SECTION(FivefldFrndChart, "FIVEFLDFRNDCHART"),
        HV_PAGE(FriendshipCharts, "FRIENDSHIPCHARTS"),
        {"Ganesha", "GANESHA", ganesha, "", nullptr},
        HV_SECTION(GeneralPredictions, "GENERALPREDICTIONS"),
        HV_SECTION(GrahaDosha, "GRAHADOSHA"),
        HV_SECTION(GrahaYuddha, "GRAHAYUDDHA"),
        {"Greetings", "GREETINGS", greetings, "", nullptr},
        HV_PAGE(Introduction, "INTRODUCTION"),
        HV_PAGE(JananeeSloka, "JANANEESLOKA"),
        HV_SECTION(KujaDoshaCheck, "KUJADOSHACHECK"),
        HV_SECTION(KujadoshaSpecial, "KUJADOSHASPECIAL"),
        HV_SECTION(KujadoshaSpecialTemptation, "KUJADOSHASPECIALTEMPTATION"),
        HV_SECTION(LordOfHouses, "LORDSOFHOUSES"),
        HV_SECTION(NirayanaLongitudes, "NIRAYANALONGITUDES"),
        HV_SECTION(PanchangaPredictionBirthStar, "PREDBIRTHSTAR"),
        HV_SECTION(PanchangaPredictionDayOfWeek, "PREDDAYOFWEEK"),
        HV_SECTION(PanchangaPredictionKarana, "PREDKARANA"),
        HV_SECTION(PanchangaPredictionNithya, "PREDNITHYA"),
        HV_SECTION(PanchangaPredictionThidhi, "PREDTHIDHI"),
        HV_SECTION(PanchangaPredictions, "PANCHANGAPREDICTIONS"),
        HV_SECTION(Pariharam, "PARIHARAM"),
        HV_SECTION(PermFrndChart, "PERMFRNDCHART"),
        HV_SECTION(PersonalDetails, "PERSONALDATA"),
        HV_SECTION(PlanetToHouseAspects, "PLANTOHOUSEASPECTS"),
        HV_SECTION(PlanetToPlanetAspects, "PLANTOPLANASPECTS"),
        HV_SECTION(PlanetoryConjunctions, "PLANCONJUNCTIONS"),
        HV_PAGE(PositionalAnalysis, "POSITIONALANALYSIS"),
        HV_SECTION(PredHouse1, "PREDHOUSE"),
        HV_SECTION(PredIntro, "PREDINTRO"),
        HV_SECTION(PrepareHeader, "HEADER"),
        HV_SECTION(RahuKetuDoshastTemptation, "RAHUKETUDOSHASTTEMPTATION"),
        HV_SECTION(RasiNavamsaCharts, "RASINAVAMSACHARTS"),
        HV_SECTION(SayanaLongitudes, "SAYANALONGITUDES"),
        HV_SECTION(StarPariharam, "STARPARIHARAM"),
        HV_SECTION(StarQualities, "STARQUALITIES"),
        HV_SECTION(StarSubLord, "STARLORDS"),
        HV_SECTION(SudarshanaChakra, "SUDARSHANACHAKRA"),
        {"SunriseDetails", "SUNRISEKALIDINA", step<&Horavel::SunriseDetails>, "sunRiseDetails",
         call<&Vendral::sunRiseDetails>},
        HV_PAGE(Support, "SUPPORT"),
        HV_SECTION(TempFrndChart, "TEMPFRNDCHART"),
        HV_SECTION(TransitForcast, "TRANSITFORECAST"),
        HV_SECTION(Yogas, "YOGAS"),
        HV_SECTION(YogiKarakaAruda, "YOGIKARAKAARUDA"),
        // The report-log rows, which the header's content operation adds to its own.
        {"", "", nullptr, "ReportLog", call<&Vendral::ReportLog>},
    };
    return table;
}

#undef HV_SECTION
#undef HV_PAGE

const ReportSection* findSection(const std::string& name) {
    static const std::map<std::string, const ReportSection*> byName = [] {
        std::map<std::string, const ReportSection*> m;
        // Taken by reference, because the map stores the row's address and a copy would be gone
        // after the pass. The ReportLog row has no name and stays out, so looking up "" gives null
        // and not a row without a step.
        for (const ReportSection& s : reportSections())
            if (!s.name.empty()) m.emplace(s.name, &s);
        return m;
    }();
    // Case matters: "SunriseDetails" is found, while its content name "sunRiseDetails" is not.
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace hv
