#pragma once
// One report language's calculation and display preferences, as one line of Settings.dat holds
// them (the line format is SettingsFile's). A plain record: every number starts at 0 and both
// texts empty, which is also what a reader returns for a language without a line.
#include <string>

namespace hv {

struct HoravelSettings {
    int Ayanamsa = 0;                          // the kxAyanamsa_ codes 0 to 5
    int Chart = 0;                             // chart style 1 to 5
    int GulikadiGroup = 0;
    int FavourablePeriodInYears = 0;
    int PariyandharReqInYears = 0;
    int PariyandharIncYear = 0;
    double DasaBaseYear = 0.0;                 // days of a dasa year
    int MercuryBeneficMethodForBhavaBala = 0;
    int AyanamsaBaseYear = 0;                  // of a user-defined ayanamsa
    int AyanamsaPrecision = 0;                 // yearly rate of a user-defined ayanamsa
    std::string AyanamsaName;
    std::string ClockType;                     // "12" or "24"
    int SunriseMethod = 0;
    int CalendarType = 0;
    int BhavaType = 0;

    bool operator==(const HoravelSettings&) const = default;
};

}  // namespace hv
