/*
 * Computes the form's list items from fixed rules and constants, keeping no state of the form.
 * Number lists hold zero-padded text in ascending order, so an item's index converts to its value
 * by a fixed offset: day index 0 is "01", year index 0 is "1901". The language rules work on the
 * three-letter code that codeOf cuts from an item.
 */
#include "app/FormLists.h"

#include <algorithm>

#include "foundation/JavaText.h"
#include "foundation/KxListText.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

// Both ends are included, and a last below first gives an empty list, as days(0) does.
std::vector<std::string> numbered(int first, int last, int width) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(KxListText::paddingString(std::to_string(i), width, '0', true));
    return out;
}

}  // namespace

std::vector<std::string> FormLists::hours(int clock) {
    if (clock == 24) return numbered(0, 23, 2);
    if (clock != 12) return {};
    std::vector<std::string> out = numbered(0, 11, 2);
    // Only the text changes; the index still equals the hour modulo 12, and FormRecord::write uses
    // it as that number.
    out[0] = "12";
    return out;
}

std::vector<std::string> FormLists::sixty() { return numbered(0, 59, 2); }
std::vector<std::string> FormLists::longitudeDegrees() { return numbered(0, 179, 3); }
std::vector<std::string> FormLists::latitudeDegrees() { return numbered(0, 89, 2); }
std::vector<std::string> FormLists::days(int count) { return numbered(1, count, 2); }
std::vector<std::string> FormLists::years() { return numbered(1901, 2050, 4); }

std::vector<std::string> FormLists::months() {
    // Entry 0 of the constant is skipped, so that list index 0 is January, as daysInMonth expects.
    return {kxConstants::kxEnglishMonths.begin() + 1, kxConstants::kxEnglishMonths.end()};
}

std::vector<std::string> FormLists::corrections() {
    return {"Standard Time", "Summer time (Daylight saving)", "Double summer time", "War Time"};
}

std::vector<std::string> FormLists::timeZones() {
    return {kxConstants::kxTimeZone.begin(), kxConstants::kxTimeZone.end()};
}

int FormLists::daysInMonth(int year, int monthIndex) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monthIndex < 0 || monthIndex > 11) return 31;
    // 2000 is divisible by 400, so its February has 29 days; 1900 is divisible by 100 only and has
    // 28.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return monthIndex == 1 && leap ? 29 : kDays[monthIndex];
}

// With 28 days, index 30 becomes 27, the 28th; an index of -1 is kept.
int FormLists::clampDay(int index, int count) { return index > count - 1 ? count - 1 : index; }

StyleList FormLists::chartStyles(const std::string& code, int chart) {
    StyleList list{{"Kerala", "South Indian", "North Indian", "Bengali", "Srilanka"}, -1};
    if (code == "ENG" && chart == -1) {
        // The placeholder goes to the end, as index 5, so the five real styles keep the indexes 0
        // to 4 that match chart code - 1.
        list.items.push_back("Select Horoscope Style");
        list.selected = 5;
    } else if (chart >= 1 && chart <= 5) {
        list.selected = chart - 1;
    }
    return list;
}

const std::vector<std::string>& FormLists::languageNames() {
    static const std::vector<std::string> names{"English", "Malayalam", "Tamil",   "Hindi", "Telugu",
                                                "Kannada", "Marathi",   "Bengali", "Oriya"};
    return names;
}

std::vector<std::string> FormLists::languages(const std::vector<std::string>& given) {
    std::vector<std::string> out;
    // Looks at the list as it grows, so a name repeated within given is dropped as well; the first
    // spelling stays.
    auto listed = [&out](const std::string& name) {
        return std::any_of(out.begin(), out.end(), [&](const std::string& n) { return toUpperAscii(n) == toUpperAscii(name); });
    };
    for (const std::string& name : given)
        if (out.size() < 9 && !listed(name)) out.push_back(name);
    // Names in given that are not among the fixed ones use up places: with one such name alone,
    // Oriya no longer fits.
    for (const std::string& name : languageNames())
        if (out.size() < 9 && !listed(name)) out.push_back(name);
    return out;
}

std::string FormLists::codeOf(const std::string& item) {
    return item.size() < 3 ? std::string() : toUpperAscii(item.substr(0, 3));
}

bool FormLists::isLanguageCode(const std::string& code) {
    for (const std::string& name : languageNames())
        if (codeOf(name) == code) return true;
    return false;
}

bool FormLists::calendarVisible(const std::string& code) {
    const std::string c = toUpperAscii(code);
    return c == "MAL" || c == "TAM" || c == "TEL";
}

int FormLists::getDefaultCalendarForLanguage(const std::string& code) {
    return code == "MAL" || code == "TAM" || code == "TEL" ? 1 : -1;
}

}  // namespace hv
