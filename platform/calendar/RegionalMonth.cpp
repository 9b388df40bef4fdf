#include "platform/calendar/RegionalMonth.h"

#include "foundation/Calendar.h"
#include "foundation/JavaText.h"
#include "foundation/KXUtils.h"

namespace hv::calendar {

namespace {

int daysInMonth(int year, int month) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

}  // namespace

std::string languageCode(const std::string& languageName) {
    return toUpperAscii(trim(languageName).substr(0, 3));
}

RegionalMonth regionalMonth(const std::string& languageName, int year, int month) {
    RegionalMonth result;
    result.code = languageCode(languageName);
    try {
        result.method = KXUtils::getSettingsForLanguage(result.code).CalendarType;
    } catch (const std::exception&) {
        result.method = 0;  // an unreadable settings line: the custom calendar
    }
    KXUtils utils;  // one object reads the calendar file once and reports a missing file once
    for (int d = 1; d <= daysInMonth(year, month); ++d) {
        RegionalDay day;
        day.day = d;
        const Calendar date(year, month - 1, d, 12, 0, 0, 0, TimeZone::local());
        // "year:MM:DD:name:repeated month"
        const std::vector<std::string> parts =
            split(utils.findRegionalDate(date, result.code, result.method), ":", -1);
        if (parts.size() >= 4) {
            try {
                day.regionalYear = parseInt(parts[0]);
                day.month = parseInt(parts[1]);
                day.dayOfMonth = parseInt(parts[2]);
                day.yearName = parts[3];
                day.found = true;
            } catch (const std::exception&) {
                day.found = false;
            }
        }
        result.days.push_back(day);
    }
    return result;
}

}  // namespace hv::calendar
