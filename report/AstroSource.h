#pragma once
// The computation as the report content sees it: the engine facade's calls that the sections
// make, behind one interface. One adapter implements it over the engine facade; tests and the
// bench use a scripted chart (tests/support/ScriptedAstroSource.h), so that each section can be
// run on a chart set up for its case.
//
// The chart views are the chart's own (TkxPlanet, TkxHouse, TkxRasi, TkxStar over the chart's
// records), so both implementations answer the view questions by the same rules; houses are
// counted from the ascendant. The calculators that the engine builds anew on every call come
// back as new objects owned by the caller; asking twice asks twice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "astro/chart/TkxChartRecords.h"
#include "astro/chart/TkxViews.h"
#include "astro/engine/TAstroEngineInput.h"
#include "astro/engine/TkxDasa.h"
#include "astro/engine/TkxYogaResult.h"
#include "foundation/Calendar.h"
#include "foundation/ValueRecords.h"

namespace hv {

// The panchanga values of the birth moment.
class IAstroTime {
public:
    virtual ~IAstroTime() = default;
    virtual int Star() = 0;        // birth (Moon) star 1 to 27
    virtual int Rasi() = 0;        // Moon sign 1 to 12
    virtual int Tithi() = 0;       // 1 to 30
    virtual int Karana() = 0;      // 1 to 60
    virtual int NithyaYoga() = 0;  // 1 to 27
    // At least four sign numbers, 0 for none.
    virtual std::vector<int> DagdhaRasis() = 0;
    virtual int Angadithyan() = 0;  // 1 to 5
    virtual int DasaLord() = 0;     // lord of the dasa running at birth, 1 to 9
    // Years (x), months (y) and days (z) of that dasa left at birth.
    virtual XYZ DasabalanceInYearMonthDays() = 0;
};

// The day values of the birth day.
class IAstroDay {
public:
    virtual ~IAstroDay() = default;
    virtual int astroDay() = 0;  // 1 Sunday to 7 Saturday, the day beginning at sunrise
    virtual Calendar sunRiseTime() = 0;
    virtual Calendar sunSetTime() = 0;
    virtual int kalidinaSankhya() = 0;
    virtual bool isAfterMidnightBeforeSunrise() = 0;
    virtual HMS dayDurationHMS() = 0;  // h and m: the day length
    // Mode 1: nazhikas (x) and vinazhikas (y) since the last sunrise or sunset, and the flag z:
    // 0 day, 1 after sunset before midnight, -1 after midnight before sunrise.
    virtual XYZ NazhikaVinazhika(const Calendar& moment, int mode) = 0;
};

// The Vimshottari walker. subDasa(n) moves one level down to the n-th period of that level (at
// the first level 1 is the dasa running at birth); getTimeDuration gives the period reached and
// rewinds to the birth dasa, so every chain starts afresh.
class IDasaNode {
public:
    virtual ~IDasaNode() = default;
    virtual IDasaNode& subDasa(int n) = 0;
    virtual TkxDasa getTimeDuration() = 0;
};

// The Jaimini points of the chart.
class IJaiminiUtil {
public:
    virtual ~IJaiminiUtil() = default;
    virtual double YogiPoint() = 0;
    virtual int YogiStar() = 0;
    virtual int YogiPlanet() = 0;
    virtual int DuplicateYogi() = 0;
    virtual int AvayogiStar() = 0;
    virtual int AvayogiPlanet() = 0;
    virtual int atmaKaraka() = 0;
    virtual int amatyaKaraka() = 0;
    virtual int karakamsa() = 0;
    // Signs by house: entry 1 the lagna pada, entry 2 the dhana pada.
    virtual std::vector<int> JaiminiPada() = 0;
};

// One strength row of the shadbala by body number.
struct BalaRow {
    std::vector<double> bala = std::vector<double>(12, 0.0);
    // Raises IndexError for a body outside the row.
    double getBalaOf(int body) const;
};

// What the report reads of a shadbala computation: the war strengths (above 0 a war won, below 0
// a war lost, 0 none).
struct ShadBalaRows {
    BalaRow YudhaBala;
};

// One yoga outcome: the yoga check's result record, which the yoga text composer reads; none for
// an outcome that has no text (the Ruchaka check).
struct YogaOutcome {
    bool isPresent = false;
    std::shared_ptr<const TkxYogaResult> result;
};

// The yogas present: entries 1 to NoOfYogasPresent of Yoga (81 entries, 1-based) in the order
// found.
struct YogaFindings {
    int NoOfYogasPresent = 0;
    std::vector<YogaOutcome> Yoga = std::vector<YogaOutcome>(81);
};

class IYoga {
public:
    virtual ~IYoga() = default;
    virtual YogaFindings CheckAllYogas() = 0;
    virtual YogaOutcome RuchakaYoga() = 0;
};

// The yoga text composer: set the fields, Process, then getYogaString for any outcome.
class IYogaComposer {
public:
    virtual ~IYogaComposer() = default;
    virtual void Process() = 0;
    virtual std::string getYogaString(const YogaOutcome& outcome) = 0;

    std::string ReportLanguage = "ENG";
    std::string ReportType = "REP";
    int ChartStyle = 1;
    std::string Gender = "M";
};

// The engine facade's calls, over the birth chart of one request.
class IAstroSource {
public:
    virtual ~IAstroSource() = default;

    virtual std::unique_ptr<IAstroDay> AstroDay() = 0;
    virtual std::unique_ptr<IAstroTime> AstroTime() = 0;
    virtual int BhavaOf(int body) = 0;  // bhava 1 to 12 of the body
    virtual std::unique_ptr<IDasaNode> Dasa() = 0;
    virtual TkxHouse HouseOf(int house) = 0;  // counted from the ascendant
    virtual std::unique_ptr<IJaiminiUtil> JaiminiUtil() = 0;
    // 45 slots by body; slot 43 the local-mean-time difference in hours.
    virtual std::vector<double> NirayanaLongitudes() = 0;
    virtual TkxPersonalData PersonalData() = 0;
    virtual TkxPlanet PlanetOf(int body) = 0;  // houses counted from the ascendant
    // 45 slots; 26, 27 and 28 the direction of motion of Uranus, Neptune and Pluto.
    virtual std::vector<double> SayanaLongitudes() = 0;
    virtual TkxSettings Settings() = 0;
    virtual ShadBalaRows ShadBala() = 0;
    virtual std::unique_ptr<IYoga> Yoga() = 0;
    // A new yoga text composer with its defaults.
    virtual std::unique_ptr<IYogaComposer> YogaComposer() = 0;
};

// Builds the computation for one request; the chart is computed before it returns.
using AstroSourceFactory = std::function<std::unique_ptr<IAstroSource>(const TAstroEngineInput&)>;

// The factory that new report facades take; the program installs the engine adapter at start.
void setDefaultAstroSourceFactory(AstroSourceFactory factory);
AstroSourceFactory defaultAstroSourceFactory();

}  // namespace hv
