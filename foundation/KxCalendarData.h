#pragma once
// Members of the utility object KXUtils (see KXUtils.h): the regional calendar data. Each regional
// calendar is a prepared file in the per-user calendar folder, one line per regional year (its
// Gregorian first and last day, its month lengths and its name), stored under the calendar
// scramble. A Gregorian day is looked up in it and given as a regional date text.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/Calendar.h"
#include "foundation/TYearRecord.h"

namespace hv {

class KxCalendarData {
public:
    KxCalendarData();

    // The regional date of the day: year ":" month (2 digits) ":" day (2 digits) ":" year name ":"
    // repeated-month number, as in 1185:09:01:N:0; "" for a negative method, a day outside every
    // year of the file, or a file that does not read. A missing file is reported once per object
    // as "<path> not found!" (the report keeps one object per run) and gives "". Each file is
    // read once per object.
    std::string findRegionalDate(const Calendar& date, const std::string& language, int method);
    // The calendar file of a language and method: "Kx" + language in lower case + "Custom" (method
    // 0) or "Method<n>" + "Calendar.dat", in the calendar folder.
    static std::string calendarFilePath(const std::string& language, int method);

    // Fills the record from one year line, short (17 fields, 12 months) or long (18 or more
    // fields, with the month count and the repeated month); fields separated by ";", dates as
    // "month/day/year time" with a year of 1 to 9999. A line that does not parse names the year
    // "unknown"; the fields read before the failure hold this line's values, the others keep what
    // they held.
    static TYearRecord& StuffYearRecord(const std::string& line, TYearRecord& record);
    static TYearRecord& StufftheRecord(const std::string& line, TYearRecord& record) {
        return StuffYearRecord(line, record);
    }

    // Set to kxWriteDataPath + "TEST/"; findRegionalDate sets it to the calendar folder.
    std::string destpath;

private:
    // The calendar files whose absence this object has already reported.
    std::set<std::string> reportedMissing_;
    // The lines of each calendar file read by this object; no calendar file changes during a run.
    std::map<std::string, std::vector<std::string>> calendarLines_;
};

}  // namespace hv
