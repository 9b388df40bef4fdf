#pragma once
// The report content of one request: it copies the request, hands the birth data and the
// calculation options to the computation (the chart is computed once, here) and then answers one
// question per report section with the section's rows. Rows carry keys, pointers, messages and
// literal values; the report facade resolves them in the report language and fills the section
// template. Nothing changes after construction; every section asks the computation afresh.
//
// Section operations are members returning Rows (or SectionResult where a section may give no
// array). Each one is registered by name in the report's section table (ReportSections.cpp),
// which is what the by-name callers of the content and of the facade look up.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astro/engine/TAstroEngineInput.h"
#include "foundation/KxCalendarData.h"
#include "foundation/VendralOutput.h"
#include "report/AstroSource.h"
#include "report/ReportClock.h"
#include "report/VendralInput.h"

namespace hv {

class Vendral {
public:
    using Rows = std::vector<VendralOutput>;
    // A section's rows, or none for a section that has nothing to say (the dasa remedies).
    using SectionResult = std::optional<Rows>;
    using SectionOperation = SectionResult (*)(Vendral&);

    // Copies the request, fills the engine input from it and builds the computation through the
    // factory. What the factory raises (the chart computation) leaves the constructor; an empty
    // factory raises MissingObjectError.
    Vendral(const VendralInput& input, const AstroSourceFactory& factory, ReportClock clock = systemClock());

    // The engine input of a request: every field copied unchanged.
    static TAstroEngineInput engineInputFor(const VendralInput& input);

    // The rows of the section operation of that name (spelled exactly). An unknown name or a
    // failure inside the section goes to Messages::showCriticalErrorMessage and gives none.
    SectionResult VendralFunctionCaller(const std::string& name);
    // The same lookup without catching: an unknown name raises MissingObjectError, and what the
    // section raises passes through (the facade's section steps report it).
    SectionResult callSection(const std::string& name);
    // Whether a section operation of that name is registered.
    static bool hasSection(const std::string& name);
    // The name-to-operation table, built from the section table (report/ReportSections.h).
    static const std::map<std::string, SectionOperation>& sectionTable();

    // The elements of all arrays in one array, in order.
    template <typename T>
    static std::vector<T> mergeArray(const std::vector<std::vector<T>>& arrays) {
        size_t n = 0;
        for (const auto& a : arrays) n += a.size();
        std::vector<T> out;
        out.reserve(n);
        for (const auto& a : arrays) out.insert(out.end(), a.begin(), a.end());
        return out;
    }

    // What the section operations read.
    IAstroSource& engine() { return *objAstroEngine; }
    const VendralInput& input() const { return objVendralInput; }
    // The current moment, from the injected clock.
    Calendar now() const { return clock_(); }
    // PersonalData().CalendarBirthTime; MissingObjectError when the chart has none.
    Calendar birthMoment();

    // --- Section operations (prefix in brackets) -------------------------------------------
    Rows DasaBhuktiPredictions();  // DBPH
    Rows DasaIntro();              // DBPI
    Rows DasaPredictionsReport();  // DBPD
    Rows FavourablePerieds();                      // FVP
    Rows FavourablePeriedsForBusiness();           // FVPB, FVPBJT
    Rows FavourablePeriedsForCareer();             // FVPC, FVPCJT
    Rows FavourablePeriedsForHouseConstruction();  // FVPH, FVPHJT
    Rows FavourablePeriedsForMarriage();           // FVPM, FVPMJT

    // Birth details, header, sunrise, panchanga, star, analysis summary, chart and position
    // sections.
    Rows PersonalDetails();  // PERS
    Rows PrepareHeader();    // HEDR, with the rows of ReportLog
    Rows ReportLog();        // RPLG
    Rows sunRiseDetails();   // SUNR
    Rows PanchangaPredictionBirthStar();  // PANJ
    Rows PanchangaPredictionDayOfWeek();  // PANJ
    Rows PanchangaPredictionKarana();     // PANJ
    Rows PanchangaPredictionNithya();     // PANJ
    Rows PanchangaPredictionThidhi();     // PANJ
    Rows PanchangaPredictions();          // PANJ
    Rows StarQualities();    // STRQ
    Rows StarPariharam();    // SREM
    Rows Analysis();         // ANLS
    Rows AnalysisSummary();  // ASUM
    Rows NirayanaLongitudes();  // NLNG
    Rows SayanaLongitudes();    // SLNG
    Rows RasiNavamsaCharts();   // RCNC
    Rows BhavaChart();          // BHVC
    Rows StarSubLord();         // SLOD
    Rows SudarshanaChakra();    // SDCK
    // The regional date text of a day in the report's language and calendar method ("" when the
    // calendar has none); one calendar reader per report, so a missing file is reported once.
    std::string regionalDate(const Calendar& day);
    // End of the birth-detail-to-chart block.

    // Dasa tables, remedies and summary; relationships, aspects and conjunctions; doshas; yogas
    // and house predictions; ashtakavarga and transit introductions.
    Rows DasaBhukti();                  // DSBK
    SectionResult DasaPariharam();      // DREM; none when no coming dasa is troubled
    Rows DasaPeriodsSummary();          // DPSM
    Rows PermFrndChart();               // PERM
    Rows TempFrndChart();               // TEMP
    Rows FivefldFrndChart();            // FIVE
    Rows LordOfHouses();                // LOHO
    Rows BeneficMaleficPlanets();       // BAMP
    Rows Combustion();                  // COMB
    Rows PlanetToHouseAspects();        // PTHA
    Rows PlanetToPlanetAspects();       // PTPA
    Rows PlanetoryConjunctions();       // PCON
    Rows GrahaYuddha();                 // GRAH
    Rows KujaDoshaCheck();              // KUJA
    Rows KujadoshaSpecial();            // KUJS
    Rows KujadoshaSpecialTemptation();  // KUJS, KUJA
    Rows RahuKetuDoshastTemptation();   // RKDS, RAHU, KETU
    Rows GrahaDosha();                  // GRDS
    Rows Yogas();                       // YOGA
    Rows YogiKarakaAruda();             // AKYA
    Rows PredHouse1();                  // PRDH
    Rows PredIntro();                   // PRDI
    Rows GeneralPredictions();          // GNPR
    Rows Pariharam();                   // REMD
    Rows AshtakaVargaPredictionIntroduction();  // ASHI
    Rows AshtakaVargaPredictions();             // ASHV
    Rows TransitForcast();                      // TRAF
    // End of the dasa-to-transit block.

private:
    std::unique_ptr<IAstroSource> objAstroEngine;
    VendralInput objVendralInput;
    ReportClock clock_;
    KxCalendarData regionalCalendar_;  // the regional calendar reader of this report
};

}  // namespace hv
