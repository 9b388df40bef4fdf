#pragma once
// The regional dates of the days of one Gregorian month, for a report language given by its name
// ("Malayalam"): the language's calendar method comes from its settings record, the dates from the
// calendar file of that method.
#include <string>
#include <vector>

namespace hv::calendar {

struct RegionalDay {
    int day = 0;             // day of the Gregorian month
    bool found = false;      // the calendar file has the day
    int regionalYear = 0;
    int month = 0;           // regional month, the repeated month shown by its number
    int dayOfMonth = 0;
    std::string yearName;
};

struct RegionalMonth {
    std::string code;  // "MAL": the name's first three letters upper-cased
    int method = 0;    // the CalendarType of the language's settings
    std::vector<RegionalDay> days;
};

// The language code of a language name.
std::string languageCode(const std::string& languageName);
// The month (1 to 12) of the year, read with the calendar readers of the foundation.
RegionalMonth regionalMonth(const std::string& languageName, int year, int month);

}  // namespace hv::calendar
