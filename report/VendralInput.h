#pragma once
// The report request: the birth record as typed, the report's language, chart style and type, and
// the chosen language's settings that the chart and the dasa tables need. Filled once per
// Generate; the report content works on a copy of its own. Copies are deep: the calendar value is
// a value, so shifting a copy's PariyandharStartFrom leaves the source untouched.
#include <string>

#include "foundation/Calendar.h"
#include "foundation/HoravelSettings.h"

namespace hv {

struct VendralInput {
    std::string Name;
    std::string ParentsName;
    std::string Gender;                       // "M" or "F"
    int ChartStyle = 0;                       // 1 Kerala .. 5 Sri Lankan
    std::string ReportLanguage;               // "ENG", "MAL", ...
    std::string ReportType;                   // "REP"
    int PariyandharReqInYears = 0;
    int FavourablePeriodMarriageReqInYears = 0;
    Calendar PariyandharStartFrom;            // the current moment in a new request
    int BirthDay = 0;
    int BirthMonth = 0;                       // 1 to 12
    int BirthYear = 0;
    int BirthHour = 0;                        // 0 to 23
    int BirthMinute = 0;
    int BirthSecond = 0;
    int TimeZoneHour = 0;
    int TimeZoneMin = 0;
    std::string TimeZoneDir;                  // "E" or "W"
    int TimeCorrection = 0;                   // 0 to 3
    int LongDegree = 0;
    int LongMinute = 0;
    std::string LongDirection;                // "E" or "W"
    int LatDegree = 0;
    int LatMinute = 0;
    std::string LatDirection;                 // "N" or "S"
    std::string Place;
    int MercuryBeneficMethodForBhavaBala = 0;
    std::string AyanamsaSetting;              // the ayanamsa code as decimal text; "4" user-defined
    int AyanamsaBaseYear = 0;
    double AyanamsaPrecision = 0.0;
    std::string AyanamsaName;
    int SunRiseMethod = 0;
    int GulikadiMethod = 0;
    int BhavaCalculationMethod = 0;
    double DasaBaseYear = 0.0;                // days of a dasa year
    std::string ClockType;                    // "12" or "24"
    int CalendarMethod = 0;
};

// Copies the report language's settings that the chart and the dasa tables need (sunrise, bhava,
// Mercury, dasa year, Gulikadi, clock, calendar and the period lengths) into the request.
void applyLanguageSettings(VendralInput& in, const HoravelSettings& s);

}  // namespace hv
