#include "report/Horavel.h"

#include <functional>
#include <iostream>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"
#include "report/LiteTemptSentences.h"
#include "report/TemplateSection.h"
#include "report/UserText.h"

namespace hv {

namespace {

using Step = std::function<void(Horavel&, const Horavel::Args&)>;

// Argument i of a by-name call, which must be a text.
std::string textArg(const Horavel::Args& args, size_t i) {
    if (i >= args.size())
        throw IndexError("Index " + std::to_string(i) + " out of bounds for length " + std::to_string(args.size()));
    if (const auto* s = std::any_cast<std::string>(&args[i])) return *s;
    if (const auto* c = std::any_cast<const char*>(&args[i])) return *c ? *c : "";
    throw InvalidArgumentError("Argument " + std::to_string(i) + " is not a text");
}

VendralOutput rawRow(std::string key, std::string value) {
    VendralOutput r;
    r.Key = std::move(key);
    r.Type = "RW";
    r.Value = std::move(value);
    return r;
}

#define HV_STEP(N) {#N, [](Horavel& h, const Horavel::Args&) { h.N(); }}
#define HV_WRITER(N) {#N, [](Horavel& h, const Horavel::Args& a) { h.N(textArg(a, 0)); }}

const std::map<std::string, Step>& dispatch() {
    static const std::map<std::string, Step> table{
        {"", [](Horavel&, const Horavel::Args&) {}},
        {"Ganesha", [](Horavel& h, const Horavel::Args& a) { h.Ganesha(textArg(a, 0)); }},
        {"Greetings", [](Horavel& h, const Horavel::Args& a) { h.Greetings(textArg(a, 0), textArg(a, 1)); }},
        HV_WRITER(WriteFinalReport), HV_WRITER(IntroductionTab), HV_WRITER(CalculationTab),
        HV_WRITER(AnalysisTab), HV_WRITER(PredictionsTab), HV_WRITER(DasaPredictionsTab),
        HV_WRITER(TransitForecastTab), HV_WRITER(FavourablePeriedsTab), HV_WRITER(AshtakaVargaPredictionTab),
        HV_STEP(Analysis), HV_STEP(AnalysisSummary), HV_STEP(AshtakaVargaPredictionIntroduction),
        HV_STEP(AshtakaVargaPredictions), HV_STEP(BasicCalculations), HV_STEP(BeneficMaleficPlanets),
        HV_STEP(BhavaChart), HV_STEP(Combustion), HV_STEP(DasaBhukti), HV_STEP(DasaBhuktiPredictions),
        HV_STEP(DasaIntro), HV_STEP(DasaPariharam), HV_STEP(DasaPeriods), HV_STEP(DasaPeriodsSummary),
        HV_STEP(DasaPredictionsReport), HV_STEP(Disclaimer), HV_STEP(FavourablePerieds),
        HV_STEP(FavourablePeriedsForBusiness), HV_STEP(FavourablePeriedsForCareer),
        HV_STEP(FavourablePeriedsForHouseConstruction), HV_STEP(FavourablePeriedsForMarriage), HV_STEP(FirstPage),
        HV_STEP(FivefldFrndChart), HV_STEP(FriendshipCharts), HV_STEP(GeneralPredictions), HV_STEP(GrahaDosha),
        HV_STEP(GrahaYuddha), HV_STEP(Introduction), HV_STEP(JananeeSloka), HV_STEP(KujaDoshaCheck),
        HV_STEP(KujadoshaSpecial), HV_STEP(KujadoshaSpecialTemptation), HV_STEP(LordOfHouses),
        HV_STEP(NirayanaLongitudes), HV_STEP(PanchangaPredictionBirthStar), HV_STEP(PanchangaPredictionDayOfWeek),
        HV_STEP(PanchangaPredictionKarana), HV_STEP(PanchangaPredictionNithya), HV_STEP(PanchangaPredictionThidhi),
        HV_STEP(PanchangaPredictions), HV_STEP(Pariharam), HV_STEP(PermFrndChart), HV_STEP(PersonalDetails),
        HV_STEP(PlanetToHouseAspects), HV_STEP(PlanetToPlanetAspects), HV_STEP(PlanetoryConjunctions),
        HV_STEP(PositionalAnalysis), HV_STEP(PredHouse1), HV_STEP(PredIntro), HV_STEP(PrepareHeader),
        HV_STEP(RahuKetuDoshastTemptation), HV_STEP(RasiNavamsaCharts), HV_STEP(SayanaLongitudes),
        HV_STEP(StarPariharam), HV_STEP(StarQualities), HV_STEP(StarSubLord), HV_STEP(SudarshanaChakra),
        HV_STEP(SunriseDetails), HV_STEP(Support), HV_STEP(TempFrndChart), HV_STEP(TransitForcast),
        HV_STEP(Yogas), HV_STEP(YogiKarakaAruda),
    };
    return table;
}

#undef HV_STEP
#undef HV_WRITER

// Template keys that are not the step's name in capitals.
const std::map<std::string, std::string>& irregularKeys() {
    static const std::map<std::string, std::string> keys{
        {"AshtakaVargaPredictionIntroduction", "ASHTAKAVARGA"},
        {"BeneficMaleficPlanets", "BENMALPLANETS"},
        {"DasaPeriodsSummary", "SUMMARY"},
        {"DasaPredictionsReport", "DASA"},
        {"FavourablePerieds", "FAVOURABLEPERIODS"},
        {"FavourablePeriedsForBusiness", "FAVOURABLEBUSINESSDATE"},
        {"FavourablePeriedsForCareer", "FAVOURABLECAREERDATE"},
        {"FavourablePeriedsForHouseConstruction", "FAVOURABLEHOUSEBUILDINGDATE"},
        {"FavourablePeriedsForMarriage", "FAVOURABLEMARRIAGEDATE"},
        {"LordOfHouses", "LORDSOFHOUSES"},
        {"PanchangaPredictionBirthStar", "PREDBIRTHSTAR"},
        {"PanchangaPredictionDayOfWeek", "PREDDAYOFWEEK"},
        {"PanchangaPredictionKarana", "PREDKARANA"},
        {"PanchangaPredictionNithya", "PREDNITHYA"},
        {"PanchangaPredictionThidhi", "PREDTHIDHI"},
        {"PersonalDetails", "PERSONALDATA"},
        {"PlanetToHouseAspects", "PLANTOHOUSEASPECTS"},
        {"PlanetToPlanetAspects", "PLANTOPLANASPECTS"},
        {"PlanetoryConjunctions", "PLANCONJUNCTIONS"},
        {"PredHouse1", "PREDHOUSE"},
        {"PrepareHeader", "HEADER"},
        {"StarSubLord", "STARLORDS"},
        {"SunriseDetails", "SUNRISEKALIDINA"},
        {"TransitForcast", "TRANSITFORECAST"},
    };
    return keys;
}

// Clears the utility's chart-style switch on every way out of a step.
struct SkipJostyleGuard {
    KXUtils& kxutil;
    ~SkipJostyleGuard() { kxutil.skipJostyle = false; }
};

}  // namespace

Horavel::Horavel() : astroSourceFactory(defaultAstroSourceFactory()), clock(systemClock()) {}

void Horavel::process() {
    objVendral = std::make_unique<Vendral>(Input, astroSourceFactory, clock);
    sectionTemplates.clear();
    sectionTemplates = kxutil.getTemplateFileArrayList("TEMPLATES." + toUpperAscii(Input.ReportType));
}

void Horavel::CallMemberFunction(const std::string& name, const Args& args, const void*) {
    std::cerr << name << '\n';
    const auto& table = dispatch();
    const auto it = table.find(name);
    if (it == table.end()) return;
    try {
        it->second(*this, args);
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    } catch (...) {
        Messages::showCriticalErrorMessage("The report step \"" + name + "\" failed");
    }
}

bool Horavel::isStep(const std::string& name) { return !name.empty() && dispatch().count(name) > 0; }

const std::vector<std::string>& Horavel::sectionStepNames() {
    static const std::vector<std::string> names{
        "Analysis", "AnalysisSummary", "AshtakaVargaPredictionIntroduction", "AshtakaVargaPredictions",
        "BasicCalculations", "BeneficMaleficPlanets", "BhavaChart", "Combustion", "DasaBhukti",
        "DasaBhuktiPredictions", "DasaIntro", "DasaPariharam", "DasaPeriods", "DasaPeriodsSummary",
        "DasaPredictionsReport", "Disclaimer", "FavourablePerieds", "FavourablePeriedsForBusiness",
        "FavourablePeriedsForCareer", "FavourablePeriedsForHouseConstruction", "FavourablePeriedsForMarriage",
        "FirstPage", "FivefldFrndChart", "FriendshipCharts", "Ganesha", "GeneralPredictions", "GrahaDosha",
        "GrahaYuddha", "Greetings", "Introduction", "JananeeSloka", "KujaDoshaCheck", "KujadoshaSpecial",
        "KujadoshaSpecialTemptation", "LordOfHouses", "NirayanaLongitudes", "PanchangaPredictionBirthStar",
        "PanchangaPredictionDayOfWeek", "PanchangaPredictionKarana", "PanchangaPredictionNithya",
        "PanchangaPredictionThidhi", "PanchangaPredictions", "Pariharam", "PermFrndChart", "PersonalDetails",
        "PlanetToHouseAspects", "PlanetToPlanetAspects", "PlanetoryConjunctions", "PositionalAnalysis",
        "PredHouse1", "PredIntro", "PrepareHeader", "RahuKetuDoshastTemptation", "RasiNavamsaCharts",
        "SayanaLongitudes", "StarPariharam", "StarQualities", "StarSubLord", "SudarshanaChakra", "SunriseDetails",
        "Support", "TempFrndChart", "TransitForcast", "Yogas", "YogiKarakaAruda"};
    return names;
}

const std::vector<std::string>& Horavel::reportWriterNames() {
    static const std::vector<std::string> names{
        "IntroductionTab", "CalculationTab",       "AnalysisTab",
        "PredictionsTab",  "DasaPredictionsTab",   "TransitForecastTab",
        "FavourablePeriedsTab", "AshtakaVargaPredictionTab", "WriteFinalReport"};
    return names;
}

std::string Horavel::templateKeyOf(const std::string& step) {
    const auto& keys = irregularKeys();
    const auto it = keys.find(step);
    return it != keys.end() ? it->second : toUpperAscii(step);
}

Vendral& Horavel::content() {
    if (!objVendral) throw MissingObjectError("The report has not been prepared (process)");
    return *objVendral;
}

void Horavel::resolveAndFill(const std::string& step, const std::string& key, std::vector<VendralOutput> rows,
                             const std::string& resolveKind) {
    kxutil.VendralOutputArray(rows, Input.ReportLanguage, Input.ChartStyle, resolveKind);
    const auto it = sectionTemplates.find(key);
    // A key the template file lacks gives no template: the section text is empty.
    const std::vector<std::string> templates =
        it == sectionTemplates.end() ? std::vector<std::string>{} : std::vector<std::string>{it->second};
    reportList_[step] = KxResources::ReplaceContent(rows, templates, "REP");
}

void Horavel::fillStep(const std::string& step, const std::vector<VendralOutput>& rows) {
    const auto it = sectionTemplates.find(templateKeyOf(step));
    const std::vector<std::string> templates =
        it == sectionTemplates.end() ? std::vector<std::string>{} : std::vector<std::string>{it->second};
    reportList_[step] = KxResources::ReplaceContent(rows, templates, "REP");
}

void Horavel::patternStep(const std::string& step, const std::string& section, const std::string& key,
                          const std::string& resolveKind) {
    std::optional<std::vector<VendralOutput>> rows = content().callSection(section);
    if (!rows) return;  // the section has nothing to say: no entry
    resolveAndFill(step, key, std::move(*rows), resolveKind);
}

void Horavel::VendralFunctionCaller(const std::string& name) {
    std::optional<std::vector<VendralOutput>> rows = content().VendralFunctionCaller(name);
    if (!rows) return;
    resolveAndFill(name, name, std::move(*rows));
}

// --- Steps of the pattern -----------------------------------------------------------------------

#define HV_PATTERN(N) \
    void Horavel::N() { patternStep(#N, #N, templateKeyOf(#N)); }

HV_PATTERN(Analysis)
HV_PATTERN(AnalysisSummary)
HV_PATTERN(AshtakaVargaPredictionIntroduction)
HV_PATTERN(AshtakaVargaPredictions)
HV_PATTERN(BeneficMaleficPlanets)
HV_PATTERN(BhavaChart)
HV_PATTERN(Combustion)
HV_PATTERN(DasaBhukti)
HV_PATTERN(DasaBhuktiPredictions)
HV_PATTERN(DasaIntro)
HV_PATTERN(DasaPariharam)
HV_PATTERN(DasaPeriodsSummary)
HV_PATTERN(DasaPredictionsReport)
HV_PATTERN(FavourablePeriedsForBusiness)
HV_PATTERN(FavourablePeriedsForCareer)
HV_PATTERN(FavourablePeriedsForHouseConstruction)
HV_PATTERN(FivefldFrndChart)
HV_PATTERN(GeneralPredictions)
HV_PATTERN(GrahaDosha)
HV_PATTERN(GrahaYuddha)
HV_PATTERN(KujaDoshaCheck)
HV_PATTERN(KujadoshaSpecial)
HV_PATTERN(KujadoshaSpecialTemptation)
HV_PATTERN(LordOfHouses)
HV_PATTERN(NirayanaLongitudes)
HV_PATTERN(PanchangaPredictionBirthStar)
HV_PATTERN(PanchangaPredictionDayOfWeek)
HV_PATTERN(PanchangaPredictionKarana)
HV_PATTERN(PanchangaPredictionNithya)
HV_PATTERN(PanchangaPredictionThidhi)
HV_PATTERN(PanchangaPredictions)
HV_PATTERN(Pariharam)
HV_PATTERN(PermFrndChart)
HV_PATTERN(PersonalDetails)
HV_PATTERN(PlanetToHouseAspects)
HV_PATTERN(PlanetToPlanetAspects)
HV_PATTERN(PlanetoryConjunctions)
HV_PATTERN(PredHouse1)
HV_PATTERN(PredIntro)
HV_PATTERN(PrepareHeader)
HV_PATTERN(RahuKetuDoshastTemptation)
HV_PATTERN(RasiNavamsaCharts)
HV_PATTERN(StarPariharam)
HV_PATTERN(StarQualities)
HV_PATTERN(StarSubLord)
HV_PATTERN(SudarshanaChakra)
HV_PATTERN(TempFrndChart)
HV_PATTERN(TransitForcast)
HV_PATTERN(Yogas)
HV_PATTERN(YogiKarakaAruda)

#undef HV_PATTERN

// --- Steps that differ from the pattern ---------------------------------------------------------

// Fixed pages: the template as it stands.
void Horavel::BasicCalculations() { fillStep("BasicCalculations", {}); }
void Horavel::DasaPeriods() { fillStep("DasaPeriods", {}); }
void Horavel::Disclaimer() { fillStep("Disclaimer", {}); }
void Horavel::FriendshipCharts() { fillStep("FriendshipCharts", {}); }
void Horavel::Introduction() { fillStep("Introduction", {}); }
void Horavel::PositionalAnalysis() { fillStep("PositionalAnalysis", {}); }

void Horavel::FirstPage() { fillStep("FirstPage", {rawRow("<ProductCodeVersionSerial>", versionSerialNo)}); }

void Horavel::Ganesha(const std::string& license) {
    fillStep("Ganesha", {rawRow("<GNSH_UserName>", userText(Input.Name)), rawRow("<GNSH_UserLicense>", license)});
}

void Horavel::Greetings(const std::string& name, const std::string& address) {
    fillStep("Greetings", {rawRow("<UserName>", name), rawRow("<Address>", address),
                           rawRow("<ProductCodeVersionSerial>", versionSerialNo)});
}

// The support page is printed without its scheme: template filling drops every "://" (the
// optional-piece mark), which would spoil a full address.
std::string Horavel::supportWebSite() {
    std::string site = kxConstants::kxSupport();
    for (const char* scheme : {"https://", "http://"})
        if (startsWith(site, scheme)) return site.substr(std::string(scheme).size());
    return site;
}

void Horavel::Support() {
    fillStep("Support",
             {rawRow("<SupportWebSite>", supportWebSite()), rawRow("<SupportEmail>", kxConstants::kxSupportEmail())});
}

void Horavel::JananeeSloka() {
    std::vector<VendralOutput> rows;
    for (int n = 1; n <= 4; ++n) {
        VendralOutput r;
        r.Key = "[JNNI_Slokaline" + std::to_string(n) + "]";
        r.Type = "RC";
        r.Value = "rJananee" + std::to_string(n);
        rows.push_back(r);
    }
    // Languages outside the eight take the English sentence.
    rows.push_back(rawRow("[JNNI_TEMPTATION]",
                          LiteTemptSentences::table().GaneshaTempt[LiteTemptSentences::getLangIndex(Input.ReportLanguage)]));
    resolveAndFill("JananeeSloka", templateKeyOf("JananeeSloka"), std::move(rows));
}

void Horavel::SayanaLongitudes() {
    SkipJostyleGuard guard{kxutil};
    // English Sayana texts are not the chart style's.
    if (contains(toUpperAscii(Input.ReportLanguage), "ENG")) kxutil.skipJostyle = true;
    patternStep("SayanaLongitudes", "SayanaLongitudes", templateKeyOf("SayanaLongitudes"));
}

void Horavel::FavourablePerieds() {
    // The rows' styles come from the HTML style set; the template is the report's.
    patternStep("FavourablePerieds", "FavourablePerieds", templateKeyOf("FavourablePerieds"), "HTM");
}

void Horavel::FavourablePeriedsForMarriage() {
    const int age = clock().year() - Input.BirthYear;
    if (age >= Input.FavourablePeriodMarriageReqInYears) return;
    patternStep("FavourablePeriedsForMarriage", "FavourablePeriedsForMarriage",
                templateKeyOf("FavourablePeriedsForMarriage"));
}

void Horavel::SunriseDetails() { patternStep("SunriseDetails", "sunRiseDetails", templateKeyOf("SunriseDetails")); }

}  // namespace hv
