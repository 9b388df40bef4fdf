#pragma once
// The one calendar value of the system: a civil date and time with milliseconds on a fixed-offset
// zone. Its interface follows the platform calendar that the system's routines were written
// against: fields are read and set by number, months inside the value are 0-based, weekdays run 1
// Sunday to 7 Saturday, `set` is lenient and resolved lazily (so setting year, month and day in a
// row works on any starting date), and `add` of days, hours, minutes, seconds and milliseconds
// moves along the zone's timeline. Zones are fixed offsets, so there are no summer-time jumps.
#include <cstdint>
#include <string>

namespace hv {

class TimeZone {
public:
    TimeZone() = default;
    TimeZone(int offsetMinutes, std::string id) : offsetMinutes_(offsetMinutes), id_(std::move(id)) {}

    int offsetMinutes() const { return offsetMinutes_; }
    int64_t offsetMillis() const { return static_cast<int64_t>(offsetMinutes_) * 60000; }
    const std::string& id() const { return id_; }

    static TimeZone utc() { return TimeZone(0, "UTC"); }
    // The machine's local zone as a fixed offset, read at the current instant.
    static TimeZone local();
    // The zone that new calendar values take; the machine's local zone until set.
    static TimeZone getDefault();
    static void setDefault(const TimeZone& zone);

    bool operator==(const TimeZone& o) const { return offsetMinutes_ == o.offsetMinutes_; }

private:
    int offsetMinutes_ = 0;
    std::string id_ = "UTC";
};

class Calendar {
public:
    enum Field {
        ERA = 0, YEAR = 1, MONTH = 2, WEEK_OF_YEAR = 3, DATE = 5, DAY_OF_MONTH = 5, DAY_OF_YEAR = 6,
        DAY_OF_WEEK = 7, AM_PM = 9, HOUR = 10, HOUR_OF_DAY = 11, MINUTE = 12, SECOND = 13,
        MILLISECOND = 14, ZONE_OFFSET = 15, DST_OFFSET = 16
    };
    enum Month { JANUARY = 0, FEBRUARY, MARCH, APRIL, MAY, JUNE, JULY, AUGUST, SEPTEMBER, OCTOBER, NOVEMBER, DECEMBER };
    enum Weekday { SUNDAY = 1, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };
    enum AmPm { AM = 0, PM = 1 };

    // The current instant in the default zone, with 0 milliseconds.
    Calendar();
    explicit Calendar(const TimeZone& zone);
    // A given civil time; month 0-based as the field, values lenient.
    Calendar(int year, int month0, int day, int hour = 0, int minute = 0, int second = 0, int millis = 0,
             const TimeZone& zone = TimeZone::getDefault());

    static Calendar getInstance() { return Calendar(); }
    static Calendar getInstance(const TimeZone& zone) { return Calendar(zone); }
    // The current instant in the machine's local zone (the program's own "today").
    static Calendar nowLocal() { return Calendar(TimeZone::local()); }
    static Calendar fromMillis(int64_t epochMillis, const TimeZone& zone = TimeZone::getDefault());

    int get(int field) const;
    void set(int field, int value);
    void set(int year, int month0, int day);
    void set(int year, int month0, int day, int hour, int minute);
    void set(int year, int month0, int day, int hour, int minute, int second);
    // Adds an amount of a field: years and months keep the day of month where it exists (else the
    // last day of the month); every smaller field moves the instant.
    void add(int field, int64_t amount);

    int64_t getTimeInMillis() const;
    void setTimeInMillis(int64_t epochMillis);
    const TimeZone& getTimeZone() const { return zone_; }
    // Keeps the instant, changes the zone (and so the civil fields).
    void setTimeZone(const TimeZone& zone);

    bool before(const Calendar& o) const { return getTimeInMillis() < o.getTimeInMillis(); }
    bool after(const Calendar& o) const { return getTimeInMillis() > o.getTimeInMillis(); }
    bool operator==(const Calendar& o) const {
        return getTimeInMillis() == o.getTimeInMillis() && zone_ == o.zone_;
    }
    int compareTo(const Calendar& o) const;

    // Convenience accessors: month 1..12 and the 24-hour hour.
    int year() const { return get(YEAR); }
    int month1() const { return get(MONTH) + 1; }
    int day() const { return get(DATE); }
    int hourOfDay() const { return get(HOUR_OF_DAY); }
    int minute() const { return get(MINUTE); }
    int second() const { return get(SECOND); }
    int millisecond() const { return get(MILLISECOND); }
    int weekday() const { return get(DAY_OF_WEEK); }

    // ISO-like text for diagnostics and tests: yyyy-MM-dd HH:mm:ss.SSS+hh:mm.
    std::string debugString() const;

    // Days since 1970-01-01 of a proleptic Gregorian date (month 1..12, lenient day) and back.
    static int64_t daysFromCivil(int64_t y, int m, int d);
    static void civilFromDays(int64_t days, int& y, int& m, int& d);
    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month1);

private:
    void resolve() const;   // fields -> instant, when fields were set
    void computeFields() const;

    TimeZone zone_;
    mutable int64_t millis_ = 0;
    mutable int fields_[7] = {1970, 0, 1, 0, 0, 0, 0};  // year, month0, day, hour, minute, second, ms
    mutable bool fieldsSet_ = false;                     // fields_ newer than millis_
};

}  // namespace hv
