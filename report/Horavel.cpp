#include "report/Horavel.h"

#include <iostream>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"
#include "report/LiteTemptSentences.h"
#include "report/ReportSections.h"
#include "report/TemplateSection.h"
#include "report/UserText.h"

namespace hv {

namespace {

using Step = SectionStep;

VendralOutput rawRow(std::string key, std::string value) {
    VendralOutput r;
    r.Key = std::move(key);
    r.Type = "RW";
    r.Value = std::move(value);
    return r;
}

#define HV_WRITER(N) {#N, [](Horavel& h, const Horavel::Args& a) { h.N(textArgument(a, 0)); }}

// The section steps of the section table, the report writers and the empty name, which does nothing.
const std::map<std::string, Step>& dispatch() {
    static const std::map<std::string, Step> table = [] {
        std::map<std::string, Step> t{
            {"", [](Horavel&, const Horavel::Args&) {}},
            HV_WRITER(WriteFinalReport), HV_WRITER(IntroductionTab), HV_WRITER(CalculationTab),
            HV_WRITER(AnalysisTab), HV_WRITER(PredictionsTab), HV_WRITER(DasaPredictionsTab),
            HV_WRITER(TransitForecastTab), HV_WRITER(FavourablePeriedsTab), HV_WRITER(AshtakaVargaPredictionTab),
        };
        for (const ReportSection& s : reportSections())
            if (s.step) t.emplace(s.name, s.step);
        return t;
    }();
    return table;
}

#undef HV_WRITER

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
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const ReportSection& s : reportSections())
            if (s.step) n.push_back(s.name);
        return n;
    }();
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
    const ReportSection* s = findSection(step);
    return s ? s->templateKey : toUpperAscii(step);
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
    reportList_[step] =
        KxResources::FillTemplate(rows, it == sectionTemplates.end() ? std::string_view() : it->second, "REP");
}

void Horavel::fillStep(const std::string& step, const std::vector<VendralOutput>& rows) {
    const auto it = sectionTemplates.find(templateKeyOf(step));
    reportList_[step] =
        KxResources::FillTemplate(rows, it == sectionTemplates.end() ? std::string_view() : it->second, "REP");
}

void Horavel::patternStep(const std::string& step, const std::string& resolveKind) {
    const ReportSection* s = findSection(step);
    if (!s || !s->content) throw MissingObjectError("No section operation for the step \"" + step + "\"");
    std::optional<std::vector<VendralOutput>> rows = content().callSection(s->contentName);
    if (!rows) return;  // the section has nothing to say: no entry
    resolveAndFill(step, s->templateKey, std::move(*rows), resolveKind);
}

void Horavel::VendralFunctionCaller(const std::string& name) {
    std::optional<std::vector<VendralOutput>> rows = content().VendralFunctionCaller(name);
    if (!rows) return;
    resolveAndFill(name, name, std::move(*rows));
}

// --- Steps of the pattern -----------------------------------------------------------------------

#define HV_PATTERN(N) \
    void Horavel::N() { patternStep(#N); }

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
HV_PATTERN(SunriseDetails)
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
    patternStep("SayanaLongitudes");
}

void Horavel::FavourablePerieds() {
    // The rows' styles come from the HTML style set; the template is the report's.
    patternStep("FavourablePerieds", "HTM");
}

void Horavel::FavourablePeriedsForMarriage() {
    const int age = clock().year() - Input.BirthYear;
    if (age >= Input.FavourablePeriodMarriageReqInYears) return;
    patternStep("FavourablePeriedsForMarriage");
}


}  // namespace hv
