#pragma once
// What the preferences window needs of the birth-data entry window: its record of each report
// language, its language and chart-style lists, re-applying its language, and the online worker's
// promotion refresh. The window is built against this interface only, so it is driven without the
// entry window in tests.
#include <string>

#include "foundation/HoravelSettings.h"

namespace hv::settings {

// The online worker's promotion refresh: shows the promotion of the interface language again.
class AdRefresher {
public:
    virtual ~AdRefresher() = default;
    virtual void adjustAds() = 0;
};

class PreferencesHost {
public:
    virtual ~PreferencesHost() = default;
    // The entry window's record of a language code, none when it has no entry.
    virtual HoravelSettings* record(const std::string& code) = 0;
    // Select an item by text in the entry window's language and horoscope-style lists (nothing
    // when the text is not an item).
    virtual void selectLanguage(const std::string& name) = 0;
    virtual void selectChartStyle(const std::string& style) = 0;
    // Re-applies the entry window's current language and its record to the form.
    virtual void setFormLanguage() = 0;
    virtual AdRefresher& ads() = 0;
};

}  // namespace hv::settings
