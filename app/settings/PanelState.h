#pragma once
// The controls of one preferences tab as plain values: which choice of each group is selected
// (-1 none, else its place top to bottom), the texts of the user-defined ayanamsa button and labels,
// the list selections and the default-language tick. The window copies its controls into this and
// back; every rule works on it.
#include <optional>
#include <string>
#include <vector>

namespace hv::settings {

struct PanelState {
    int ayanamsa = -1;          // ChithraPaksha, Raman, KrishnaMurthy, Thirukantham, User Defined
    std::string ayanamsaName;   // the "Choose Ayanamsa" button's text
    std::string baseYear;       // the "Base Year" label
    std::string precision;      // the "Precision/Year" label
    bool nameEnabled = false;   // the button is enabled
    bool transitNoteShown = false;
    int chart = -1;             // Kerala, South Indian, North Indian, Bengali, Sri Lanka
    int dasa = -1;              // 365.25 days, 360 days
    int gulika = -1;            // period start, period end
    int bhavabala = -1;         // by association, benefic always
    int sunrise = -1;           // upper limb, middle limb
    int clock = -1;             // 12 hour, 24 hour
    int bhavaType = -1;         // Sripathy, Equal
    int favourable = -1;        // index in favourableItems()
    int paryantharStart = 0;    // index 0 to 80 of the "Details Starting From" list
    std::string paryantharYears;
    std::vector<std::string> calendars;  // the calendar list's items
    int calendar = 0;
    bool defaultLanguage = false;
    // A stored calendar method the list lacks: kept while the list shows the item it had at loading.
    std::optional<int> keptCalendar;
    int keptCalendarIndex = -1;
};

}  // namespace hv::settings
