/*
 * Keeps a moment in two forms: milliseconds since 1970 in UTC, and broken-down local fields in a
 * zone of fixed offset. set writes fields and marks them pending through fieldsSet_; resolve turns
 * pending fields into milliseconds, and computeFields goes the other way. Whatever needs the
 * moment must therefore call resolve first. Even const methods rewrite this cached state, so one
 * object read from several threads needs a lock outside. The process-wide default zone has its own
 * mutex.
 */
#include "foundation/Calendar.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "foundation/Errors.h"

namespace hv {

namespace {
std::mutex& defaultZoneMutex() {
    static std::mutex m;
    return m;
}
// Owns the default zone; read or replace it only while holding defaultZoneMutex.
TimeZone*& defaultZoneSlot() {
    static TimeZone* zone = nullptr;
    return zone;
}

// Rounds toward minus infinity, where C++ division rounds toward zero: -1 by 1000 gives -1, not 0.
// Moments before 1970 and negative months depend on it; floorMod then stays in [0, b) for a
// positive b.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

int64_t nowMillisWholeSeconds() {
    using namespace std::chrono;
    int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return floorDiv(ms, 1000) * 1000;
}
}  // namespace

// Takes the offset in force at this moment, daylight saving included, and freezes it: the zone
// does not change with the date it is applied to.
TimeZone TimeZone::local() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    int minutes = static_cast<int>(tm.tm_gmtoff / 60);
    char id[16];
    std::snprintf(id, sizeof id, "GMT%c%02d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                  std::abs(minutes) % 60);
    return TimeZone(minutes, id);
}

TimeZone TimeZone::getDefault() {
    std::lock_guard<std::mutex> lock(defaultZoneMutex());
    if (!defaultZoneSlot()) defaultZoneSlot() = new TimeZone(local());
    // The copy is made while the lock is held, so a setDefault on another thread cannot delete the
    // zone in the middle of it.
    return *defaultZoneSlot();
}

void TimeZone::setDefault(const TimeZone& zone) {
    std::lock_guard<std::mutex> lock(defaultZoneMutex());
    delete defaultZoneSlot();
    defaultZoneSlot() = new TimeZone(zone);
}

bool Calendar::isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int Calendar::daysInMonth(int year, int month1) {
    // month1 must be 1 to 12, since it indexes the table directly.
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month1 == 2 && isLeapYear(year) ? 29 : days[month1 - 1];
}

int64_t Calendar::daysFromCivil(int64_t y, int m, int d) {
    // Howard Hinnant's algorithm, valid for the whole proleptic Gregorian range.
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Months count from March as 0, which puts the leap day last in the year. (153 * mp + 2) / 5
    // then gives the days before the month: 31 for April, 306 for January.
    const int64_t mp = (m + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves day 0 from 1 March of year 0 to 1 January 1970. That date has era 4 and doe
    // 135080, and 584388 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

void Calendar::civilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days, so the last day of a 400-year era stays in its year:
    // 146096 - 100 + 4 - 1 = 145999, and by 365 that is 399; uncorrected it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

Calendar::Calendar() : Calendar(TimeZone::getDefault()) {}

Calendar::Calendar(const TimeZone& zone) : zone_(zone), millis_(nowMillisWholeSeconds()) {}

Calendar::Calendar(int year, int month0, int day, int hour, int minute, int second, int millis,
                   const TimeZone& zone)
    : zone_(zone) {
    fields_[0] = year;
    fields_[1] = month0;
    fields_[2] = day;
    fields_[3] = hour;
    fields_[4] = minute;
    fields_[5] = second;
    fields_[6] = millis;
    fieldsSet_ = true;
    resolve();
}

Calendar Calendar::fromMillis(int64_t epochMillis, const TimeZone& zone) {
    Calendar c(zone);
    c.setTimeInMillis(epochMillis);
    return c;
}

// Fields outside their range carry over: month -1 is December of the year before, and 32 January
// becomes 1 February. fields_ itself keeps the raw values until computeFields rewrites it.
void Calendar::resolve() const {
    if (!fieldsSet_) return;
    // Normalise the month first so that the day count starts from a valid month.
    int64_t y = fields_[0] + floorDiv(fields_[1], 12);
    int m0 = static_cast<int>(floorMod(fields_[1], 12));
    int64_t days = daysFromCivil(y, m0 + 1, 1) + fields_[2] - 1;
    int64_t local = days * 86400000LL + static_cast<int64_t>(fields_[3]) * 3600000LL +
                    static_cast<int64_t>(fields_[4]) * 60000LL + static_cast<int64_t>(fields_[5]) * 1000LL +
                    fields_[6];
    millis_ = local - zone_.offsetMillis();
    fieldsSet_ = false;
}

// Overwrites every field from millis_, so pending changes must be resolved first or they are lost.
// The floored day count keeps rest non-negative: in GMT, -1 ms is 23:59:59.999 on 31 December
// 1969.
void Calendar::computeFields() const {
    int64_t local = millis_ + zone_.offsetMillis();
    int64_t days = floorDiv(local, 86400000LL);
    int64_t rest = local - days * 86400000LL;
    int y, m, d;
    civilFromDays(days, y, m, d);
    fields_[0] = y;
    fields_[1] = m - 1;
    fields_[2] = d;
    fields_[3] = static_cast<int>(rest / 3600000LL);
    fields_[4] = static_cast<int>(rest / 60000LL % 60);
    fields_[5] = static_cast<int>(rest / 1000LL % 60);
    fields_[6] = static_cast<int>(rest % 1000);
}

int Calendar::get(int field) const {
    resolve();
    computeFields();
    int64_t local = millis_ + zone_.offsetMillis();
    int64_t days = floorDiv(local, 86400000LL);
    switch (field) {
        case ERA: return fields_[0] > 0 ? 1 : 0;
        case YEAR: return fields_[0];
        case MONTH: return fields_[1];
        case DATE: return fields_[2];
        case DAY_OF_YEAR: return static_cast<int>(days - daysFromCivil(fields_[0], 1, 1) + 1);
        case DAY_OF_WEEK: return static_cast<int>(floorMod(days + 4, 7)) + 1;  // 1970-01-01 was a Thursday
        case AM_PM: return fields_[3] >= 12 ? PM : AM;
        case HOUR: return fields_[3] % 12;
        case HOUR_OF_DAY: return fields_[3];
        case MINUTE: return fields_[4];
        case SECOND: return fields_[5];
        case MILLISECOND: return fields_[6];
        case ZONE_OFFSET: return static_cast<int>(zone_.offsetMillis());
        case DST_OFFSET: return 0;
        // Weeks begin on Sunday and week 1 is the one holding 1 January, however short. When that
        // is a Saturday (6), 2 January gives (1 + 6) / 7 + 1 = 2.
        case WEEK_OF_YEAR: {
            int doy = static_cast<int>(days - daysFromCivil(fields_[0], 1, 1));
            int jan1Weekday = static_cast<int>(floorMod(daysFromCivil(fields_[0], 1, 1) + 4, 7));  // 0 Sunday
            return (doy + jan1Weekday) / 7 + 1;
        }
        default: throw InvalidArgumentError("unsupported calendar field " + std::to_string(field));
    }
}

void Calendar::set(int field, int value) {
    // Loads the current moment so that the fields not being set keep their values. Fields already
    // pending are left raw, so from 31 January, setting the month to February and then the day to
    // 28 gives 28 February; a get in between would resolve to early March.
    if (!fieldsSet_) computeFields();
    switch (field) {
        case YEAR: fields_[0] = value; break;
        case MONTH: fields_[1] = value; break;
        case DATE: fields_[2] = value; break;
        case HOUR_OF_DAY: fields_[3] = value; break;
        // Stays in the current half of the day: at 15 o'clock, HOUR 4 gives 16.
        case HOUR: fields_[3] = (fields_[3] >= 12 ? 12 : 0) + value; break;
        case AM_PM: fields_[3] = fields_[3] % 12 + (value == PM ? 12 : 0); break;
        case MINUTE: fields_[4] = value; break;
        case SECOND: fields_[5] = value; break;
        case MILLISECOND: fields_[6] = value; break;
        // Day 60 of January is carried over by resolve: 1 March, or 29 February in a leap year.
        case DAY_OF_YEAR: fields_[1] = 0; fields_[2] = value; break;
        case DAY_OF_WEEK: {
            // Moves within the current Sunday-to-Saturday week.
            fieldsSet_ = true;
            // get resolves and recomputes, so the difference applies to a normalised date. From
            // Wednesday (4) to Sunday (1) it takes off 3 days, and a day below 1 falls into the
            // previous month.
            int current = get(DAY_OF_WEEK);
            computeFields();
            fields_[2] += value - current;
            break;
        }
        default: throw InvalidArgumentError("unsupported calendar field " + std::to_string(field));
    }
    fieldsSet_ = true;
}

void Calendar::set(int year, int month0, int day) {
    set(YEAR, year);
    set(MONTH, month0);
    set(DATE, day);
}

void Calendar::set(int year, int month0, int day, int hour, int minute) {
    set(year, month0, day);
    set(HOUR_OF_DAY, hour);
    set(MINUTE, minute);
}

// The milliseconds keep their previous value.
void Calendar::set(int year, int month0, int day, int hour, int minute, int second) {
    set(year, month0, day, hour, minute);
    set(SECOND, second);
}

// Years and months work on the fields, because their length varies; the other units are fixed
// spans added to millis_, which suffices as the zone's offset is constant.
void Calendar::add(int field, int64_t amount) {
    resolve();
    switch (field) {
        case YEAR:
        case MONTH: {
            computeFields();
            int64_t months = static_cast<int64_t>(fields_[0]) * 12 + fields_[1] + (field == YEAR ? amount * 12 : amount);
            int y = static_cast<int>(floorDiv(months, 12));
            int m0 = static_cast<int>(floorMod(months, 12));
            // Clips the day where set would roll over: 31 January 2024 plus one month gives 29
            // February, not 2 March.
            int d = std::min(fields_[2], daysInMonth(y, m0 + 1));
            fields_[0] = y;
            fields_[1] = m0;
            fields_[2] = d;
            fieldsSet_ = true;
            resolve();
            return;
        }
        case DATE:
        case DAY_OF_YEAR:
        case DAY_OF_WEEK: millis_ += amount * 86400000LL; return;
        case WEEK_OF_YEAR: millis_ += amount * 7 * 86400000LL; return;
        case HOUR:
        case HOUR_OF_DAY: millis_ += amount * 3600000LL; return;
        case MINUTE: millis_ += amount * 60000LL; return;
        case SECOND: millis_ += amount * 1000LL; return;
        case MILLISECOND: millis_ += amount; return;
        default: throw InvalidArgumentError("unsupported calendar field " + std::to_string(field));
    }
}

int64_t Calendar::getTimeInMillis() const {
    resolve();
    return millis_;
}

// Clearing the flag discards any pending set, which would otherwise replace the new time at the
// next resolve.
void Calendar::setTimeInMillis(int64_t epochMillis) {
    millis_ = epochMillis;
    fieldsSet_ = false;
}

void Calendar::setTimeZone(const TimeZone& zone) {
    // Pending fields were meant in the old zone; resolving them first keeps the moment fixed, and
    // only its local fields change.
    resolve();
    zone_ = zone;
}

// Compares moments, so equal times in different zones give 0.
int Calendar::compareTo(const Calendar& o) const {
    int64_t a = getTimeInMillis(), b = o.getTimeInMillis();
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string Calendar::debugString() const {
    char buf[64];
    // The sign is printed apart from the absolute value, since an offset of -30 minutes has zero
    // hours and would lose it.
    int off = zone_.offsetMinutes();
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d%c%02d:%02d", get(YEAR), get(MONTH) + 1,
                  get(DATE), get(HOUR_OF_DAY), get(MINUTE), get(SECOND), get(MILLISECOND), off < 0 ? '-' : '+',
                  std::abs(off) / 60, std::abs(off) % 60);
    return buf;
}

}  // namespace hv
