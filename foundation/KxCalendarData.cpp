#include "foundation/KxCalendarData.h"

#include <array>
#include <filesystem>
#include <iostream>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

constexpr int64_t kDayMillis = 86400000;
// The years a calendar file's dates may name; a line with another year does not parse.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// A date field "month/day/year time": the text before the first blank, split at its first two
// "/", each piece trimmed, on a calendar of the current moment at 00:00:00 (its milliseconds stay).
// The year is 1 to 9999.
Calendar parseDateField(const std::string& field) {
    const size_t blank = field.find(' ');
    if (blank == std::string::npos) throw IndexError("No time part in date \"" + field + "\"");
    const std::string date = field.substr(0, blank);
    const size_t first = date.find('/');
    const size_t second = first == std::string::npos ? first : date.find('/', first + 1);
    if (second == std::string::npos) throw IndexError("No day and year in date \"" + field + "\"");
    const int month = parseInt(trim(date.substr(0, first)));
    const int day = parseInt(trim(date.substr(first + 1, second - first - 1)));
    const int year = parseInt(trim(date.substr(second + 1)));
    // Calendar files cover real years; a year beyond them would overflow the millisecond count.
    if (year < kFirstYear || year > kLastYear)
        throw IndexError("Year " + std::to_string(year) + " outside " + std::to_string(kFirstYear) + " to " +
                         std::to_string(kLastYear) + " in date \"" + field + "\"");
    Calendar c;
    c.set(Calendar::YEAR, year);
    c.set(Calendar::MONTH, month - 1);
    c.set(Calendar::DATE, day);
    c.set(Calendar::HOUR_OF_DAY, 0);
    c.set(Calendar::MINUTE, 0);
    c.set(Calendar::SECOND, 0);
    return c;
}

const std::string& field(const std::vector<std::string>& fields, size_t i) {
    if (i >= fields.size())
        throw IndexError("Index " + std::to_string(i) + " out of bounds for length " + std::to_string(fields.size()));
    return fields[i];
}

// yyyymmdd of the calendar's civil day.
int64_t dayKey(const Calendar& c) {
    return static_cast<int64_t>(c.year()) * 10000 + c.month1() * 100 + c.day();
}

std::string twoDigits(int v) { return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

KxCalendarData::KxCalendarData() : destpath(kxConstants::kxWriteDataPath() + "TEST/") {}

std::string KxCalendarData::calendarFilePath(const std::string& language, int method) {
    return kxConstants::kxRootCalendarPath() + "Kx" + toLowerAscii(language) +
           (method == 0 ? std::string("Custom") : "Method" + std::to_string(method)) + "Calendar.dat";
}

TYearRecord& KxCalendarData::StuffYearRecord(const std::string& line, TYearRecord& record) {
    try {
        const std::vector<std::string> fields = split(line, ";");
        const size_t n = fields.size();
        const bool longForm = n > 17;
        record.setRegionalyear(parseInt(field(fields, 0)));
        if (n > 1) record.setStartingengdate(parseDateField(fields[1]));
        if (n > 2) record.setEndingengdate(parseDateField(fields[2]));

        const int count = longForm ? parseInt(fields[3]) : 12;
        record.setMonthCount(count);
        const size_t first = longForm ? 4 : 3;
        // The month lengths must exist before a table is made for them.
        if (count < 0) throw IndexError("Negative month count " + std::to_string(count));
        if (count > 0) field(fields, first + count - 1);
        std::vector<int> rm(static_cast<size_t>(count) + 1, 0);
        for (int k = 1; k <= count; ++k) rm[k] = parseInt(trim(fields[first + k - 1]));
        record.setRm(std::move(rm));

        size_t next = first + count;
        record.setTotaldays(parseInt(field(fields, next++)));
        record.setRepMonth(longForm ? parseInt(trim(field(fields, next++))) : 0);
        record.setRegionalyearname(field(fields, next));
    } catch (const std::exception&) {
        record.setRegionalyearname("unknown");
    }
    return record;
}

std::string KxCalendarData::findRegionalDate(const Calendar& date, const std::string& language, int method) {
    if (method < 0) return "";
    const std::string path = calendarFilePath(language, method);
    destpath = kxConstants::kxRootCalendarPath();
    if (!std::filesystem::exists(path)) {
        // One report asks several times; the user hears of the missing file once.
        if (reportedMissing_.insert(path).second) Messages::showCriticalErrorMessage(path + " not found!");
        return "";
    }
    try {
        auto cached = calendarLines_.find(path);
        if (cached == calendarLines_.end()) {
            std::vector<std::string> read = KxTextFiles::readCalFileIntoList(path);
            if (read.empty()) return "";
            cached = calendarLines_.emplace(path, std::move(read)).first;
        }
        const std::vector<std::string>& lines = cached->second;
        const TimeZone zone = TimeZone::getDefault();
        Calendar day = Calendar::fromMillis(date.getTimeInMillis(), zone);
        const int64_t wanted = dayKey(day);

        TYearRecord record;
        bool found = false;
        for (const std::string& line : lines) {
            StuffYearRecord(trim(line), record);
            // A record that never got its dates (a first line that does not parse) matches nothing.
            if (!record.beginDate || !record.lastDate) continue;
            const Calendar begin = Calendar::fromMillis(record.beginDate->getTimeInMillis(), zone);
            const Calendar last = Calendar::fromMillis(record.lastDate->getTimeInMillis(), zone);
            if (dayKey(begin) <= wanted && wanted <= dayKey(last)) {
                found = true;
                break;
            }
        }
        if (!found) return "";

        // Days since the first day of the regional year, 0 on that day.
        day.set(Calendar::HOUR_OF_DAY, 23);
        day.set(Calendar::MINUTE, 59);
        day.set(Calendar::SECOND, 59);
        const int64_t elapsed = (day.getTimeInMillis() - record.beginDate->getTimeInMillis()) / kDayMillis;

        const int count = record.monthCount;
        if (count >= 14 || static_cast<int64_t>(record.rm.size()) < static_cast<int64_t>(count) + 1)
            throw IndexError("Month table of " + std::to_string(count) + " months with " +
                             std::to_string(record.rm.size()) + " slots");
        std::array<int64_t, 14> table{};
        for (int k = 1; k <= count; ++k) table[k] = record.rm[k];

        int month = 0;
        int64_t before = 0, sum = 0;
        for (int k = 1;; ++k) {
            if (k > 13) throw IndexError("Day " + std::to_string(elapsed) + " lies beyond the year's months");
            sum += table[k];
            if (elapsed < sum) {
                month = k;
                break;
            }
            before = sum;
        }

        int shown = month;
        if (month == 13) {
            // The extra month is shown under the number of the month it repeats.
            const int rep = record.repMonth;
            auto at = [&](int k) {
                if (k < 0 || k > 13) throw IndexError("Index " + std::to_string(k) + " out of bounds for length 14");
                return table[k];
            };
            if (at(rep) == table[13])
                shown = rep;
            else if (at(rep + 1) == table[13])
                shown = rep + 1;
            else
                shown = 13;
        }
        const int64_t dayOfMonth = elapsed - before + 1;
        return std::to_string(record.regionalyear) + ":" + twoDigits(shown) + ":" +
               twoDigits(static_cast<int>(dayOfMonth)) + ":" + record.regionalyearname + ":" +
               std::to_string(record.repMonth);
    } catch (const std::exception& e) {
        std::cerr << "findRegionalDate: " << e.what() << '\n';
        return "";
    }
}

}  // namespace hv
