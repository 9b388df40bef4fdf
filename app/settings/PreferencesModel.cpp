/*
 * Translates between a language's settings record and the plain control values of its tab, and
 * stores the result. A record is read or replaced by defaults, showRecord spreads it over a
 * PanelState, and applyControls turns that state back into a record on top of a base record. Both
 * the change check and the save go through applyControls, so they agree on what a given set of
 * controls means. Saving writes Settings.dat first and only then updates the host's record, the
 * default language code and the entry window.
 */
#include "app/settings/PreferencesModel.h"

#include <algorithm>
#include <filesystem>

#include "app/FormSettings.h"
#include "app/settings/UserAyanamsaRange.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/SettingsDefaults.h"
#include "foundation/SettingsFile.h"
#include "foundation/kxConstants.h"

namespace hv::settings {

namespace {

int indexOfItem(const std::vector<std::string>& items, const std::string& item) {
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// A decimal integer text, or none.
std::optional<int> intOf(const std::string& text) {
    try {
        return parseInt(trim(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The inverse of the calendar part of applyControls: -1 is "None", 0 is "Custom" and 3 is
// "Method3".
std::string calendarItemOf(int type) {
    if (type == -1) return "None";
    if (type == 0) return "Custom";
    return "Method" + std::to_string(type);
}

}  // namespace

// The order must match the places of PanelState::ayanamsa, as both directions convert by index.
// The code elsewhere tests for place 4 directly, so the user-defined entry has to stay last of the
// five.
const std::vector<int>& PreferencesModel::ayanamsaCodes() {
    static const std::vector<int> codes{kxConstants::kxAyanamsa_ChitraPaksha, kxConstants::kxAyanamsa_Raman,
                                        kxConstants::kxAyanamsa_Krishnamoorthy, kxConstants::kxAyanamsa_Thirukanitham,
                                        kxConstants::kxAyanamsa_UserDef};
    return codes;
}

// A record's Chart is the place here plus one. The texts are also passed to the host to select an
// item by name, so they must equal the items of its list.
const std::vector<std::string>& PreferencesModel::chartStyles() {
    static const std::vector<std::string> styles{"Kerala", "South Indian", "North Indian", "Bengali", "Srilanka"};
    return styles;
}

const std::vector<std::string>& PreferencesModel::favourableItems() {
    static const std::vector<std::string> items{"30", "35", "40", "45", "50", "55", "60"};
    return items;
}

// Each item's place equals its number of years, with "Present" as 0, so PariyandharIncYear is
// stored and shown without conversion.
const std::vector<std::string>& PreferencesModel::paryantharItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> v{"Present"};
        for (int i = 1; i <= 80; ++i) v.push_back(std::to_string(i) + " years");
        return v;
    }();
    return items;
}

// "English" gives "ENG", the three letters by which a language's line in Settings.dat is found.
std::string PreferencesModel::codeOf(const std::string& language) { return substring(toUpperAscii(language), 0, 3); }

// Offers only methods whose data file exists. The error_code overload makes a failed lookup count
// as absent instead of throwing. "None" appears only when nothing was found, so the list has at
// least one item and index 0 is valid.
std::vector<std::string> PreferencesModel::calendarItems(const std::string& language) {
    const std::string base = kxConstants::kxRootCalendarPath() + "Kx" + toLowerAscii(substring(language, 0, 3));
    std::vector<std::string> items;
    std::error_code ec;
    for (int i = 1; i <= 9; ++i)
        if (std::filesystem::exists(base + "Method" + std::to_string(i) + "Calendar.dat", ec))
            items.push_back("Method" + std::to_string(i));
    if (std::filesystem::exists(base + "CustomCalendar.dat", ec)) items.push_back("Custom");
    if (items.empty()) items.push_back("None");
    return items;
}

// A read that throws and a record that FormSettings finds unusable end the same way, with the
// defaults and a text in `problem`. On success `problem` is not touched, so it should be empty
// beforehand.
HoravelSettings PreferencesModel::readRecord(const std::string& language, std::string* problem) {
    const std::string code = codeOf(language);
    try {
        HoravelSettings record = SettingsFile::readForLanguage(code);
        if (FormSettings::usable(record)) return record;
    } catch (const std::exception&) {
    }
    if (problem)
        *problem = "The preferences of " + language +
                   " in Settings.dat could not be read. The default preferences are shown; Save stores them.";
    return SettingsDefaults::record(code);
}

// Needs `s.calendars` filled in first, as the stored method is looked up there. Where a stored
// ayanamsa, chart, favourable period, clock or start year matches no choice, the state keeps the
// value it came with.
void PreferencesModel::showRecord(PanelState& s, const HoravelSettings& r) {
    const auto& codes = ayanamsaCodes();
    if (const auto it = std::find(codes.begin(), codes.end(), r.Ayanamsa); it != codes.end()) {
        s.ayanamsa = static_cast<int>(it - codes.begin());
        s.nameEnabled = s.ayanamsa == 4;
    }
    s.ayanamsaName = r.AyanamsaName.empty() ? kChooseAyanamsa : r.AyanamsaName;
    s.baseYear = std::to_string(r.AyanamsaBaseYear);
    s.precision = std::to_string(r.AyanamsaPrecision);
    if (r.Chart >= 1 && r.Chart <= 5) s.chart = r.Chart - 1;
    // The cast drops the fraction, so 365.25 is compared as 365 and a stored 360.0 matches
    // exactly.
    s.dasa = static_cast<int>(r.DasaBaseYear) == 360 ? 1 : 0;
    s.gulika = r.GulikadiGroup == 1 ? 0 : 1;
    s.bhavabala = r.MercuryBeneficMethodForBhavaBala == 1 ? 0 : 1;
    s.sunrise = r.SunriseMethod == 1 ? 0 : 1;
    s.paryantharYears = std::to_string(r.PariyandharReqInYears);
    if (const int i = indexOfItem(favourableItems(), std::to_string(r.FavourablePeriodInYears)); i >= 0) s.favourable = i;
    if (const auto clock = intOf(r.ClockType)) s.clock = *clock == 12 ? 0 : 1;
    if (r.PariyandharIncYear >= 0 && r.PariyandharIncYear < static_cast<int>(paryantharItems().size()))
        s.paryantharStart = r.PariyandharIncYear;
    s.keptCalendar.reset();
    if (const int i = indexOfItem(s.calendars, calendarItemOf(r.CalendarType)); i >= 0) {
        s.calendar = i;
    } else {
        // The method's file is gone: the stored method stays until the user picks another.
        s.keptCalendar = r.CalendarType;
        // With a stored method 3, the items "Method1" and "Custom" and place 0 selected, 3 is kept
        // for place 0. Saving with place 0 still selected writes 3 again; picking "Custom" writes
        // 0.
        s.keptCalendarIndex = s.calendar;
    }
    s.bhavaType = r.BhavaType == 1 ? 1 : 0;
}

// Starts from `base`, so whatever the controls do not cover survives. With `loud` it may show a
// warning and correct `s` to match what is stored; without it `s` stays as it was. `counted`
// reports a changed ayanamsa, not a change of the other settings.
HoravelSettings PreferencesModel::applyControls(PanelState& s, const HoravelSettings& base, bool loud, bool* counted) {
    HoravelSettings r = base;
    bool change = false;
    if (s.ayanamsa >= 0 && s.ayanamsa <= 3) {
        const int code = ayanamsaCodes()[static_cast<size_t>(s.ayanamsa)];
        change = r.Ayanamsa != code;
        r.Ayanamsa = code;
    } else if (s.ayanamsa == 4) {
        const bool empty = trim(s.baseYear).empty() || trim(s.precision).empty();
        // An unusable user-defined choice falls back to the first ayanamsa in both modes, but
        // `change` stays false, so the fallback is not counted.
        if (empty || trim(s.ayanamsaName) == kChooseAyanamsa) {
            if (loud) {
                Messages::showMessage(empty ? "Base year and precision values are not entered"
                                            : "You haven't specified any ayanamsa value. Default ayanamsa selected!",
                                      WarningMessage, "Error");
                s.ayanamsa = 0;
                s.nameEnabled = false;
                s.transitNoteShown = false;
            }
            r.Ayanamsa = kxConstants::kxAyanamsa_ChitraPaksha;
        } else {
            // This comparison needs the base record's year, precision and name, so it must run
            // before they are overwritten further down. A label that is no number gives an empty
            // optional, which equals no int and therefore counts as a change.
            change = !(r.Ayanamsa == kxConstants::kxAyanamsa_UserDef && intOf(s.baseYear) == r.AyanamsaBaseYear &&
                       intOf(s.precision) == r.AyanamsaPrecision && r.AyanamsaName == s.ayanamsaName);
            r.Ayanamsa = kxConstants::kxAyanamsa_UserDef;
        }
    }
    // The last user-defined ayanamsa stays in the record whatever the choice; an empty or broken
    // label keeps the record's number.
    r.AyanamsaBaseYear = intOf(s.baseYear).value_or(r.AyanamsaBaseYear);
    r.AyanamsaPrecision = intOf(s.precision).value_or(r.AyanamsaPrecision);
    r.AyanamsaName = s.ayanamsaName;
    if (s.chart >= 0) r.Chart = s.chart + 1;
    r.DasaBaseYear = s.dasa == 0 ? 365.25 : 360.0;
    r.GulikadiGroup = s.gulika == 0 ? 1 : 2;
    r.MercuryBeneficMethodForBhavaBala = s.bhavabala == 0 ? 1 : 2;
    // With nothing selected the record keeps its period, so a stored value that is not among the
    // items is not lost.
    if (s.favourable >= 0) r.FavourablePeriodInYears = parseInt(favourableItems()[static_cast<size_t>(s.favourable)]);
    // A number of years below 1 (empty, "0", "00") is one year.
    const int years = intOf(s.paryantharYears).value_or(0);
    r.PariyandharReqInYears = std::max(years, 1);
    // Writes the corrected number back so that the window shows what is saved: an empty text is
    // stored as 1 and then reads "1".
    if (loud && years < 1) s.paryantharYears = "1";
    r.PariyandharIncYear = s.paryantharStart;
    if (s.clock == 0) r.ClockType = "12";
    if (s.clock == 1) r.ClockType = "24";
    if (s.sunrise >= 0) r.SunriseMethod = s.sunrise + 1;
    // Checked before the list, because the item at that place names a different method from the
    // stored one.
    if (s.keptCalendar && s.calendar == s.keptCalendarIndex) {
        r.CalendarType = *s.keptCalendar;
    } else if (s.calendar >= 0 && s.calendar < static_cast<int>(s.calendars.size())) {
        const std::string& item = s.calendars[static_cast<size_t>(s.calendar)];
        // Taking the last character as the number works because calendarItems offers single digits
        // only: "Method7" gives 7.
        if (item == "None") r.CalendarType = -1;
        else if (item == "Custom") r.CalendarType = 0;
        else if (!item.empty()) r.CalendarType = item.back() - '0';
    }
    // The places run against the stored numbers here: place 0 is stored as 2 and place 1 as 1, the
    // reverse of what showRecord does.
    if (s.bhavaType == 0) r.BhavaType = 2;
    if (s.bhavaType == 1) r.BhavaType = 1;
    if (counted) *counted = change;
    return r;
}

// Sets places, not record values: favourable 0 is the item "30". Fields not named here, such as
// the calendar, the bhava type and the default-language tick, keep their values.
void PreferencesModel::showDefaults(PanelState& s) {
    s.ayanamsa = 0;
    s.chart = 0;
    s.dasa = 0;
    s.gulika = 0;
    s.paryantharStart = 0;
    s.paryantharYears = "25";
    s.favourable = 0;
    s.bhavabala = 0;
    s.clock = 0;
    s.sunrise = 0;
}

bool PreferencesModel::differsFromFile(const PanelState& state, const std::string& language, const HoravelSettings& base) {
    // applyControls takes the state by reference, so it gets a copy and the caller's state stays
    // const.
    PanelState copy = state;
    const std::string code = codeOf(language);
    const std::string sum = toUpperAscii(trim(SettingsFile::buildLine(language, applyControls(copy, base, false))));
    std::error_code ec;
    if (std::filesystem::is_regular_file(SettingsFile::path(), ec)) {
        const std::vector<std::string> lines = KxTextFiles::readFileIntoList(SettingsFile::path(), 1);
        for (size_t i = 1; i < lines.size(); ++i)
            if (substring(lines[i], 0, 3) == code && toUpperAscii(trim(lines[i])) != sum) return true;
    }
    // Reached when the stored line matches or there is none for the language; then only a tick on
    // a language other than the stored one counts.
    return SettingsFile::readInterfaceLanguage() != code && state.defaultLanguage;
}

namespace {

// Writes the language's line and line 0; true when Settings.dat was written.
bool writeSettings(const std::string& code, const std::string& line, const std::string& firstLine) {
    std::error_code ec;
    // A missing file is first created with the default lines, so the other languages have their
    // lines too when this one is replaced.
    if (!std::filesystem::exists(SettingsFile::path(), ec) && !SettingsFile::writeLines(SettingsDefaults::settingsLines()))
        return false;
    std::vector<std::string> lines = KxTextFiles::readFileIntoList(SettingsFile::path(), 1);
    if (lines.empty()) return false;  // unreadable: reported by the reader, never rewritten
    bool found = false;
    for (size_t i = 1; i < lines.size(); ++i)
        if (startsWith(lines[i], code)) {
            lines[i] = line;
            found = true;
        }
    if (!found) lines.push_back(line);
    lines[0] = firstLine;
    return SettingsFile::writeLines(lines);
}

}  // namespace

// Returns false with nothing written when the host has no record, the user-defined values are out
// of range or the file cannot be written. The controls in `s` may have been corrected by then, but
// `*current` and `defaultCode` change only after a successful write.
bool PreferencesModel::save(PanelState& s, const std::string& language, std::string& defaultCode, PreferencesHost& host) {
    const std::string code = codeOf(language);
    HoravelSettings* current = host.record(code);
    if (!current) {
        Messages::showErrorMessage("There are no preferences of " + language + " to save.");
        return false;
    }
    bool counted = false;
    const HoravelSettings record = applyControls(s, *current, true, &counted);
    if (record.Ayanamsa == kxConstants::kxAyanamsa_UserDef)
        if (const std::string e = userAyanamsaRangeError(s.baseYear, s.precision); !e.empty()) {
            Messages::showErrorMessage(e);
            return false;
        }

    // The answers are collected in locals first, so a failed write leaves the default language and
    // the entry window's lists as they were.
    std::string newDefault = defaultCode;
    std::string selectLanguage, selectStyle;
    if (s.defaultLanguage) {
        if (defaultCode != code) {
            if (Messages::showQuestionMessage("Are you sure you want to set " + language + " as your default language")) {
                newDefault = code;
                selectLanguage = language;
                if (s.chart >= 0) selectStyle = chartStyles()[static_cast<size_t>(s.chart)];
            } else {
                // Declining takes the tick back, so the control again agrees with the unchanged
                // default.
                s.defaultLanguage = false;
            }
        }
    } else if (defaultCode == code) {
        // English cannot be removed as the default language.
        if (language != "English" &&
            Messages::showQuestionMessage("Are you sure you want to remove " + language +
                                          " from your default language\r\nEnglish will be set as your default language.")) {
            newDefault = "ENG";
            selectLanguage = "English";
        } else {
            // Reached without a question for English, and after a "no" for other languages: the
            // tick returns because this language stays the default.
            s.defaultLanguage = true;
        }
    }

    if (!writeSettings(code, SettingsFile::buildLine(language, record), newDefault)) return false;

    *current = record;
    defaultCode = newDefault;
    if (counted) {
        // A count that cannot be kept never stops the save.
        countAyanamsaChange();
        if (KxStateFiles::IsClientUserTypeSet(1) != 1) KxStateFiles::SetClientUserType(1);
    }
    // The selections and the new record must come before setFormLanguage, which re-applies the
    // current language and its record to the entry form. Both texts are empty unless the default
    // language changed.
    if (!selectLanguage.empty()) host.selectLanguage(selectLanguage);
    if (!selectStyle.empty()) host.selectChartStyle(selectStyle);
    host.ads().adjustAds();
    host.setFormLanguage();
    Messages::showInfoMessage("Settings successfully saved.", "Preferences");
    return true;
}

// Raises the number before the first comma of the history file's first line, so "4,abc" becomes
// "5,abc". An empty file, a missing comma or a text that is no number returns false before
// anything is written.
bool PreferencesModel::countAyanamsaChange() {
    std::vector<std::string> lines = KxStateFiles::GetUserHistoryFile();
    if (lines.empty()) return false;
    const int comma = indexOf(lines[0], ",");
    if (comma < 0) return false;
    int n = 0;
    try {
        n = parseInt(substring(lines[0], 0, comma));
    } catch (const std::exception&) {
        return false;
    }
    // The second substring starts at the comma itself, so the separator and the rest of the line
    // are carried over unchanged.
    lines[0] = std::to_string(n + 1) + substring(lines[0], comma);
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // The trim removes the line break that the loop put after the last line.
    KxTextFiles::writeFileFromStringOS(trim(text), KxStateFiles::userHistoryPath(), false, false);
    return true;
}

}  // namespace hv::settings
