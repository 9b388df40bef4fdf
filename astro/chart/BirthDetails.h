#pragma once
// The birth record as entered and the input of the birth-moment astronomy. Values are kept
// exactly as entered (integers for date, time and angles, one-letter texts for directions); the
// conversions happen in kxJMCalc.
#include <string>

namespace hv {

struct PersonalData {
    int BirthYear = 0;
    int BirthMonth = 0;  // 1-12
    int BirthDay = 0;
    int BirthHour = 0;   // local clock time, 0-23
    int BirthMinute = 0;
    int BirthSecond = 0;
    int TimeZoneHour = 0;  // unsigned offset; the side is TimeZoneDir
    int TimeZoneMin = 0;
    std::string TimeZoneDir;  // "E" east, anything else west
    int TimeCorrection = 0;   // hours the clock was set ahead; code 3 counts as 1
    int LongDegree = 0;
    int LongMinute = 0;
    std::string LongDirection;  // "E" east, anything else west
    int LatDegree = 0;
    int LatMinute = 0;
    std::string LatDirection;  // "S" south, anything else north
    std::string Place;
    std::string Gender;
};

struct BirthDetails {
    PersonalData person;
    int SunriseMethod = 0;   // 1 upper limb, 2 middle limb; other values read as 1
    int GulikadiMethod = 0;  // 1 start of the part, 2 its end; 0 read as 1
};

}  // namespace hv
