#include "app/FormSettings.h"

#include "app/FormLists.h"
#include "foundation/JavaText.h"
#include "foundation/SettingsDefaults.h"

namespace hv {

std::string FormSettings::interfaceLanguage(const std::string& line0) {
    const std::string code = toUpperAscii(trim(line0));
    return FormLists::isLanguageCode(code) ? code : "ENG";
}

bool FormSettings::usable(const HoravelSettings& r) {
    const std::string clock = trim(r.ClockType);
    return (clock == "12" || clock == "24") && r.Chart >= -1 && r.Chart <= 5;
}

std::string FormSettings::repair(std::map<std::string, HoravelSettings>& records) {
    std::string replaced;
    for (const std::string& name : FormLists::languageNames()) {
        const std::string code = FormLists::codeOf(name);
        auto it = records.find(code);
        if (it != records.end() && usable(it->second)) continue;
        records[code] = SettingsDefaults::record(code);
        replaced += (replaced.empty() ? "" : ", ") + code;
    }
    if (replaced.empty()) return "";
    return "Settings.dat holds no usable settings for " + replaced + "; the default settings are used.";
}

}  // namespace hv
