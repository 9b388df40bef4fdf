#pragma once
// What the entry window makes of its preferences before it fills the form, so that bad settings
// never stop the main window: the interface language of line 0, and every report language with a
// usable record (a clock type of "12" or "24", a chart style from -1 to 5).
#include <map>
#include <string>

#include "foundation/HoravelSettings.h"

namespace hv {

class FormSettings {
public:
    // Line 0 of Settings.dat as a language code: one of the nine codes (any case, trimmed), else
    // "ENG".
    static std::string interfaceLanguage(const std::string& line0);
    // A record the form can show.
    static bool usable(const HoravelSettings& record);
    // Gives each of the nine languages that lacks a usable record its default record; returns the
    // one message that names them ("" when every record was usable).
    static std::string repair(std::map<std::string, HoravelSettings>& records);
};

}  // namespace hv
