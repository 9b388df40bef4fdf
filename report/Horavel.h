#pragma once
// The report facade of one request: the request, its report content (Vendral), the section
// templates of the report type and the finished text of every section computed so far, by section
// name. The Generate road fills Input and versionSerialNo and calls process; the report run then
// asks for each section by name through CallMemberFunction and finally for the report files (the
// tab writers and WriteFinalReport), which gather the stored section texts.
//
// A section step joins the section's rows from Vendral, their resolution in the report language
// (KXUtils::VendralOutputArray) and the section's template (KXUtils::ReplaceContent), and stores
// the resulting HTML under its own name. Steps do not catch; CallMemberFunction does.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/KXUtils.h"
#include "report/AstroSource.h"
#include "report/ReportClock.h"
#include "report/Vendral.h"
#include "report/VendralInput.h"

namespace hv {

class Horavel {
public:
    using Args = std::vector<std::any>;

    // The computation is the one installed as default (setDefaultAstroSourceFactory); "now" is
    // the computer's clock. Both can be replaced before process.
    Horavel();

    // Builds the report content of Input (the chart is computed here; what that raises leaves
    // process) and loads the template "TEMPLATES." + the upper-cased ReportType.
    void process();

    // Runs the section step or report writer of that name (exactly), its arguments taken from
    // args: "Ganesha" one text, "Greetings" two, the writers the path. The name goes to standard
    // error first. An unknown name does nothing; whatever the step raises is reported through
    // Messages::showCriticalErrorMessage and the call returns normally. target is not used.
    void CallMemberFunction(const std::string& name, const Args& args, const void* target = nullptr);

    // The section step of the pattern for any registered section operation: its rows, the name
    // as template key, the text stored under the name. Nothing is stored when the content gives
    // no rows (it has reported why).
    void VendralFunctionCaller(const std::string& name);

    // The finished sections by name (the map itself).
    std::map<std::string, std::string>& ReportList() { return reportList_; }

    // Whether name is one of the section steps or report writers.
    static bool isStep(const std::string& name);
    // The 65 section step names and the 9 report writer names, in the order of the class.
    static const std::vector<std::string>& sectionStepNames();
    static const std::vector<std::string>& reportWriterNames();
    // The template key of a section step.
    static std::string templateKeyOf(const std::string& step);
    // The support page as the Support section prints it (no scheme).
    static std::string supportWebSite();

    // --- Section steps -------------------------------------------------------------------------
    void Analysis();
    void AnalysisSummary();
    void AshtakaVargaPredictionIntroduction();
    void AshtakaVargaPredictions();
    void BasicCalculations();
    void BeneficMaleficPlanets();
    void BhavaChart();
    void Combustion();
    void DasaBhukti();
    void DasaBhuktiPredictions();
    void DasaIntro();
    void DasaPariharam();
    void DasaPeriods();
    void DasaPeriodsSummary();
    void DasaPredictionsReport();
    void Disclaimer();
    void FavourablePerieds();
    void FavourablePeriedsForBusiness();
    void FavourablePeriedsForCareer();
    void FavourablePeriedsForHouseConstruction();
    void FavourablePeriedsForMarriage();
    void FirstPage();
    void FivefldFrndChart();
    void FriendshipCharts();
    void Ganesha(const std::string& license);
    void GeneralPredictions();
    void GrahaDosha();
    void GrahaYuddha();
    void Greetings(const std::string& name, const std::string& address);
    void Introduction();
    void JananeeSloka();
    void KujaDoshaCheck();
    void KujadoshaSpecial();
    void KujadoshaSpecialTemptation();
    void LordOfHouses();
    void NirayanaLongitudes();
    void PanchangaPredictionBirthStar();
    void PanchangaPredictionDayOfWeek();
    void PanchangaPredictionKarana();
    void PanchangaPredictionNithya();
    void PanchangaPredictionThidhi();
    void PanchangaPredictions();
    void Pariharam();
    void PermFrndChart();
    void PersonalDetails();
    void PlanetToHouseAspects();
    void PlanetToPlanetAspects();
    void PlanetoryConjunctions();
    void PositionalAnalysis();
    void PredHouse1();
    void PredIntro();
    void PrepareHeader();
    void RahuKetuDoshastTemptation();
    void RasiNavamsaCharts();
    void SayanaLongitudes();
    void StarPariharam();
    void StarQualities();
    void StarSubLord();
    void SudarshanaChakra();
    void SunriseDetails();
    void Support();
    void TempFrndChart();
    void TransitForcast();
    void Yogas();
    void YogiKarakaAruda();

    // --- Report files (ReportTabs.cpp): each writes the stored texts of its sections, in a fixed
    // order, to the file at path. -------------------------------------------------------------
    void IntroductionTab(const std::string& path);
    void CalculationTab(const std::string& path);
    void AnalysisTab(const std::string& path);
    void PredictionsTab(const std::string& path);
    void DasaPredictionsTab(const std::string& path);
    void TransitForecastTab(const std::string& path);
    void FavourablePeriedsTab(const std::string& path);
    void AshtakaVargaPredictionTab(const std::string& path);
    // The sections named in printPreview, in its order.
    void WriteFinalReport(const std::string& path);

    // The section lists of the eight tab files, in writing order.
    static const std::vector<std::string>& tabSections(const std::string& writer);

    // --- Fields ------------------------------------------------------------------------------
    std::unique_ptr<Vendral> objVendral;
    KXUtils kxutil;
    TemplateMap sectionTemplates;
    std::string versionSerialNo;
    VendralInput Input;
    // The final report's section names; none until the report run sets it.
    std::optional<std::vector<std::string>> printPreview;
    // The computation for process, and "now" for the content and the marriage-period check.
    AstroSourceFactory astroSourceFactory;
    ReportClock clock;

private:
    // The pattern: rows from the step's content operation (the section table), resolved with
    // resolveKind, poured into the step's template, stored under the step.
    void patternStep(const std::string& step, const std::string& resolveKind = "REP");
    // Rows poured into the step's template without resolution, stored under the step.
    void fillStep(const std::string& step, const std::vector<VendralOutput>& rows);
    // Rows resolved for the report, poured into the step's template, stored under the step.
    void resolveAndFill(const std::string& step, const std::string& key, std::vector<VendralOutput> rows,
                        const std::string& resolveKind = "REP");
    Vendral& content();
    // The shared writer of the report files.
    void writeSections(const std::string& path, const std::vector<std::string>* names, bool finalReport);

    std::map<std::string, std::string> reportList_;
};

}  // namespace hv
