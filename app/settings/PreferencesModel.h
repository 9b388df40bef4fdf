#pragma once
// The rules of one preferences tab without widgets: the calendar list of a language, the record
// shown in the controls, the controls applied to a copy of the record, the defaults, and the Save
// road (default-language questions, the write, then the entry window's record, the ayanamsa
// change count, the promotion refresh and the form). Messages go through Messages.
#include <string>
#include <vector>

#include "app/settings/PanelState.h"
#include "app/settings/PreferencesHost.h"
#include "foundation/HoravelSettings.h"

namespace hv::settings {

class PreferencesModel {
public:
    static constexpr const char* kChooseAyanamsa = "Choose Ayanamsa";

    // The ayanamsa codes of the five choices and the style names of the five chart choices.
    static const std::vector<int>& ayanamsaCodes();
    static const std::vector<std::string>& chartStyles();
    // "30" to "60" in steps of 5; "Present", "1 years" ... "80 years".
    static const std::vector<std::string>& favourableItems();
    static const std::vector<std::string>& paryantharItems();

    // "Method1" to "Method9" and "Custom" for the calendar files of the language that exist, or
    // "None" when there is none.
    static std::vector<std::string> calendarItems(const std::string& language);

    // The language's code: its first three characters upper-cased.
    static std::string codeOf(const std::string& language);

    // The record to show for a language, read afresh from Settings.dat. A line that cannot be
    // read, or whose clock type or chart style the form cannot show, gives the defaults and, when
    // `problem` is given, the text saying so.
    static HoravelSettings readRecord(const std::string& language, std::string* problem = nullptr);

    // Shows a record in the controls (the calendar list must be filled).
    static void showRecord(PanelState& state, const HoravelSettings& record);

    // The controls applied to a copy of `base`. `loud` shows the fall-back warnings of the
    // user-defined choice and changes the controls as they say (ChithraPaksha selected, the years
    // field "1"); without it neither is touched. `counted` tells whether the ayanamsa changed.
    static HoravelSettings applyControls(PanelState& state, const HoravelSettings& base, bool loud,
                                         bool* counted = nullptr);

    // The Default button's choices (nothing is stored).
    static void showDefaults(PanelState& state);

    // Whether the controls differ from the language's line of Settings.dat, compared trimmed and
    // upper-cased, or the default-language tick is set while line 0 names another language.
    static bool differsFromFile(const PanelState& state, const std::string& language, const HoravelSettings& base);

    // Save. True only when Settings.dat was written: the entry window's record, `defaultCode`, the
    // ayanamsa change count and the host's lists change only then; otherwise the controls keep the
    // user's choices. A missing Settings.dat is first made from the defaults and a language
    // without a line gets one at the end.
    static bool save(PanelState& state, const std::string& language, std::string& defaultCode, PreferencesHost& host);

    // Adds one to the count before the first "," of userhistory.log's first line; false, with the
    // file untouched, when that line does not start with a number and ",".
    static bool countAyanamsaChange();
};

}  // namespace hv::settings
