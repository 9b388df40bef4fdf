#pragma once
// A calendar day without a time of day: a calendar value in the default zone held at
// 00:00:00.000, with day arithmetic and names. Months inside are 0-based (January 0).
#include <cstdint>
#include <string>

#include "foundation/Calendar.h"

namespace hv {

class Day {
public:
    // Today, from the current date.
    Day();
    // The given date; month as the calendar's 0-based month field (lenient).
    Day(int year, int month0, int dayOfMonth);
    // The day that contains the instant (milliseconds since 1970-01-01 00:00 UTC).
    explicit Day(int64_t epochMillis);
    // The day of a calendar value, in that value's own zone.
    explicit Day(const Calendar& calendar);

    static Day today() { return Day(); }

    // n days later (n may be negative).
    Day addDays(int n) const;
    Day subtractDays(int n) const { return addDays(-n); }
    // Whole days from this day to other (negative when other is earlier), each day's instant
    // corrected by its own zone offset, so days made in different zones still count whole.
    int daysBetween(const Day& other) const;
    bool isAfter(const Day& other) const { return calendar_.after(other.calendar_); }
    bool isBefore(const Day& other) const { return calendar_.before(other.calendar_); }
    bool equals(const Day& other) const { return calendar_ == other.calendar_; }
    bool operator==(const Day& other) const { return equals(other); }
    size_t hashCode() const;

    int getYear() const { return calendar_.get(Calendar::YEAR); }
    int getMonth() const { return calendar_.get(Calendar::MONTH); }
    int getMonthNo() const { return getMonth() + 1; }
    int getDayOfMonth() const { return calendar_.get(Calendar::DATE); }
    // Sunday 1 to Saturday 7.
    int getDayOfWeek() const { return calendar_.get(Calendar::DAY_OF_WEEK); }
    // Monday 1 to Sunday 7.
    int getDayNumberOfWeek() const;
    std::string getDayName() const;
    // dd/MM-yyyy and the day name: "05/01-2010 Tuesday".
    std::string toString() const;

    const Calendar& calendar() const { return calendar_; }

private:
    void initialize(int year, int month0, int dayOfMonth);

    Calendar calendar_;
};

}  // namespace hv

template <>
struct std::hash<hv::Day> {
    size_t operator()(const hv::Day& d) const { return d.hashCode(); }
};
