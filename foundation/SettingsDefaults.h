#pragma once
// The content of the two preference files on a fresh installation: Settings.dat (line 0 "ENG",
// then one line of defaults per report language) and the user-defined ayanamsa table Ayanamsa.dat
// (one plain line, no line end).
#include <string>
#include <vector>

#include "foundation/HoravelSettings.h"

namespace hv {

class SettingsDefaults {
public:
    // The report languages of a fresh Settings.dat, in file order.
    static const std::vector<std::string>& languages();
    // The default record of a language: the regional calendar (CalendarType 1) for MAL, TAM and
    // TEL, none (-1) for every other code; Sripathy bhava (BhavaType 2).
    static HoravelSettings record(const std::string& code);
    // The ten lines of a fresh Settings.dat.
    static std::vector<std::string> settingsLines();

    // kxAppDataPath + "Ayanamsa.dat" and its default content, the 24 characters
    // "Fagen-Allen","200","50" (name, base year, yearly rate in arc-seconds).
    static std::string ayanamsaPath();
    static std::string ayanamsaLine();
};

}  // namespace hv
