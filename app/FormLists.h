#pragma once
// The items of the entry form's lists and the rules that pick them by language: hours for the
// clock type, the day list of a month, the chart styles and their preselection, the language list
// and the Regional Calendar item's visibility. No widgets: the window fills its lists from here.
#include <string>
#include <vector>

namespace hv {

struct StyleList {
    std::vector<std::string> items;
    int selected = -1;  // -1: no item selected
};

class FormLists {
public:
    // The hour list of a clock type: 12 gives "12", "01" ... "11" (index 0 is the hour after
    // midnight and after noon, written "12" on a 12-hour clock); 24 gives "00" ... "23". Any other
    // clock type gives no items.
    static std::vector<std::string> hours(int clock);
    // "00" ... "59".
    static std::vector<std::string> sixty();
    // "000" ... "179" and "00" ... "89".
    static std::vector<std::string> longitudeDegrees();
    static std::vector<std::string> latitudeDegrees();
    // "01" ... count.
    static std::vector<std::string> days(int count);
    // "1901" ... "2050".
    static std::vector<std::string> years();
    // "January" ... "December".
    static std::vector<std::string> months();
    static std::vector<std::string> corrections();
    static std::vector<std::string> timeZones();
    static constexpr int kDefaultZone = 34;  // "05:30E  Indian Standard Time"

    // Days of a month (index 0 to 11) of a Gregorian year.
    static int daysInMonth(int year, int monthIndex);
    // The day index kept when the day list holds `count` days: the last day when beyond it.
    static int clampDay(int index, int count);

    // The chart styles for a language and its chart code: English with -1 lists six styles with
    // "Select Horoscope Style" selected; otherwise five with code - 1 selected (0, or a code outside
    // the list, selects none).
    static StyleList chartStyles(const std::string& code, int chart);

    // The nine report-language names in their fixed order.
    static const std::vector<std::string>& languageNames();
    // The language list: the names given in their order, then the fixed names they lack
    // (compared in upper case); at most nine.
    static std::vector<std::string> languages(const std::vector<std::string>& given);
    // The code of a language item: its first three characters upper-cased ("" when shorter).
    static std::string codeOf(const std::string& item);
    // True for the nine codes ENG, MAL, TAM, HIN, TEL, KAN, MAR, BEN, ORI.
    static bool isLanguageCode(const std::string& code);
    // The Regional Calendar item is shown for MAL, TAM and TEL only (any case).
    static bool calendarVisible(const std::string& code);
    // 1 for exactly "MAL", "TAM" or "TEL", else -1.
    static int getDefaultCalendarForLanguage(const std::string& code);
};

}  // namespace hv
