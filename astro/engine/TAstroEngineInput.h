#pragma once
// The flat birth record from which the engine facade builds its chart: the birth data as entered
// and the calculation options. A plain record; a new one holds zeros and empty texts.
#include <string>

namespace hv {

struct TAstroEngineInput {
    int BirthDay = 0;
    int BirthMonth = 0;
    int BirthYear = 0;
    int BirthHour = 0;
    int BirthMinute = 0;
    int BirthSecond = 0;
    int TimeZoneHour = 0;
    int TimeZoneMin = 0;
    std::string TimeZoneDir;          // "E" or "W"
    int TimeCorrection = 0;           // 0 to 3
    int LongDegree = 0;
    int LongMinute = 0;
    std::string LongDirection;        // "E" or "W"
    int LatDegree = 0;
    int LatMinute = 0;
    std::string LatDirection;         // "N" or "S"
    std::string Place;
    int MercuryBeneficMethodForBhavaBala = 0;
    std::string AyanamsaSetting;      // the ayanamsa code "0" to "5"
    int UserDefAyanamsaBaseYear = 0;
    double UserDefAyanamsaPrecision = 0.0;
    int SunRiseMethod = 0;
    int GulikadiMethod = 0;
    int BhavaCalculationMethod = 0;
    double DasaBaseYear = 0.0;        // days of a dasa year
    std::string Gender;               // "M" or "F"

    bool operator==(const TAstroEngineInput&) const = default;
};

}  // namespace hv
