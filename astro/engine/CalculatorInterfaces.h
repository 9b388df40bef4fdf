#pragma once
// The calculators as their readers see them: the panchanga, the day timings, the dasa walker,
// the Jaimini points, the yoga check and the yoga text composer. The engine's own calculators
// implement them (TAstroTime, TAstroDay, DasaNode, TkxJaiminiUtil, TkxYoga, TkxYogaComposer), so a
// reader such as the report takes them as they are, and a scripted chart can stand in for them
// in tests. The results are the engine's own records.
#include <array>
#include <string>
#include <vector>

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
    // The burnt signs of the tithi in four places, the rest 0.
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
    virtual int astroDay() const = 0;  // 1 Sunday to 7 Saturday, the day beginning at sunrise
    virtual const Calendar& sunRiseTime() const = 0;
    virtual const Calendar& sunSetTime() const = 0;
    virtual int kalidinaSankhya() const = 0;
    virtual bool isAfterMidnightBeforeSunrise() const = 0;
    virtual HMS dayDurationHMS() const = 0;  // h and m: the day length
    // Mode 1: nazhikas (x) and vinazhikas (y) since the last sunrise or sunset, and the flag z:
    // 0 day, 1 after sunset before midnight, -1 after midnight before sunrise.
    virtual XYZ NazhikaVinazhika(const Calendar& moment, int mode) const = 0;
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

// The Jaimini points of a chart.
class IJaiminiUtil {
public:
    using Padas = std::array<int, 13>;  // slot h: the arudha sign of house h; slot 0 is 0

    virtual ~IJaiminiUtil() = default;
    virtual double YogiPoint() const = 0;  // degrees
    virtual int YogiStar() const = 0;
    virtual int YogiPlanet() const = 0;
    virtual int DuplicateYogi() const = 0;
    virtual int AvayogiStar() const = 0;
    virtual int AvayogiPlanet() const = 0;
    virtual int atmaKaraka() const = 0;
    virtual int amatyaKaraka() const = 0;
    virtual int karakamsa() = 0;  // the navamsa sign of the atma karaka
    // Slot 1 the lagna pada, slot 2 the dhana pada.
    virtual Padas JaiminiPada() = 0;
};

// The yoga check: the yogas present in the order found, and the Ruchaka yoga on its own.
class IYoga {
public:
    virtual ~IYoga() = default;
    virtual TkxChkAllYogaResult CheckAllYogas() = 0;
    virtual TkxYogaResult RuchakaYoga() = 0;
};

// The yoga text composer: set the fields, Process, then getYogaString for any result.
class IYogaComposer {
public:
    virtual ~IYogaComposer() = default;
    // Loads what the texts need for the fields as set.
    virtual void Process() = 0;
    // The text of one result; the empty text for a result that is not present.
    virtual std::string getYogaString(const TkxYogaResult& result) const = 0;

    std::string ReportLanguage = "ENG";
    std::string ReportType = "REP";
    int ChartStyle = 1;        // 1 Kerala .. 5 Sri Lankan
    std::string Gender = "M";  // Process may normalise it
};

}  // namespace hv
