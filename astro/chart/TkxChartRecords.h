#pragma once
// The birth record and the options that a computed chart hands out.
#include <optional>
#include <string>

#include "foundation/Calendar.h"

namespace hv {

struct TkxPersonalData {
    int BirthYear = 0;
    int BirthMonth = 0;
    int BirthDay = 0;
    int BirthHour = 0;
    int BirthMinute = 0;
    int BirthSecond = 0;
    int TimeZoneHour = 0;
    int TimeZoneMin = 0;
    std::string TimeZoneDir;
    int TimeCorrection = 0;
    int LongDegree = 0;
    int LongMinute = 0;
    std::string LongDirection;
    int LatDegree = 0;
    int LatMinute = 0;
    std::string LatDirection;
    std::string Place;
    // The local clock time of birth as entered (no zone offset or correction applied), in the
    // default zone; absent in a record the chart did not fill.
    std::optional<Calendar> CalendarBirthTime;
    std::string Gender;
};

struct TkxSettings {
    int SunRiseMethod = 0;   // as entered, before 0 or other values are read as 1
    int GulikadiMethod = 0;
    std::string Ayanamsa;
    int UserDefAyanamsaBaseYear = 0;
    double UserDefAyanamsaPrecision = 0.0;
    double AyanamsaInDegrees = 0.0;  // the ayanamsa the chart applied
    int BhavaCalculationMethod = 0;
    double DasaBaseYear = 0.0;
    int MercuryBeneficMethodForBhavaBala = 0;
};

}  // namespace hv
