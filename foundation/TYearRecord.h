#pragma once
// One year of a regional calendar as read from a regional calendar file: the regional year, the
// Gregorian days on which it begins and ends, the lengths of its months and its name. The calendar
// reader (KXUtils::StuffYearRecord, findRegionalDate) fills one record per year line; the record
// only stores and hands out values.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/Calendar.h"

namespace hv {

class TYearRecord {
public:
    TYearRecord() = default;

    const std::optional<Calendar>& getBeginDate() const { return beginDate; }
    void setBeginDate(const Calendar& date) { beginDate = date; }
    const std::optional<Calendar>& getLastDate() const { return lastDate; }
    void setLastDate(const Calendar& date) { lastDate = date; }
    // The first and last Gregorian day under the names the calendar reader uses.
    const std::optional<Calendar>& getStartingengdate() const { return getBeginDate(); }
    void setStartingengdate(const Calendar& date) { setBeginDate(date); }
    const std::optional<Calendar>& getEndingengdate() const { return getLastDate(); }
    void setEndingengdate(const Calendar& date) { setLastDate(date); }

    int getMonthCount() const { return monthCount; }
    void setMonthCount(int count) { monthCount = count; }
    int getRegionalyear() const { return regionalyear; }
    void setRegionalyear(int year) { regionalyear = year; }
    const std::string& getRegionalyearname() const { return regionalyearname; }
    void setRegionalyearname(const std::string& name) { regionalyearname = name; }
    int getRepMonth() const { return repMonth; }
    void setRepMonth(int month) { repMonth = month; }
    const std::vector<int>& getRm() const { return rm; }
    void setRm(std::vector<int> lengths) { rm = std::move(lengths); }
    int getTotaldays() const { return totaldays; }
    void setTotaldays(int days) { totaldays = days; }

    // Writes the record for tracing, one value per line: the year, both dates, the month count,
    // the month lengths from slot 1 on (each followed by ","), the repeated month, the day total
    // and the name.
    void printTrace(std::ostream& out) const;
    // The same to standard error, where the system's diagnostic lines go.
    void printTrace() const;

    int regionalyear = 0;
    std::optional<Calendar> beginDate;
    std::optional<Calendar> lastDate;
    std::vector<int> rm;  // month lengths, indexed from 1 (slot 0 stays 0)
    int monthCount = 0;
    int repMonth = 0;     // the month number given for the repeated (13th) month
    int totaldays = 0;
    std::string regionalyearname;
};

}  // namespace hv
