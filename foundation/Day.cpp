/*
 * Reduces a date or an instant to midnight of its day and computes on that. The constructors and
 * addDays all end in initialize, which builds the calendar value in the current default zone.
 * Comparison, hashing and day counts then work on its instant, names and text on its fields.
 */
#include "foundation/Day.h"

#include <functional>

#include "foundation/KxListText.h"

namespace hv {

namespace {
constexpr int64_t kDayMillis = 86400000;
}  // namespace

Day::Day() {
    Calendar now;
    initialize(now.get(Calendar::YEAR), now.get(Calendar::MONTH), now.get(Calendar::DATE));
}

Day::Day(int year, int month0, int dayOfMonth) { initialize(year, month0, dayOfMonth); }

Day::Day(int64_t epochMillis) {
    Calendar at = Calendar::fromMillis(epochMillis);
    initialize(at.get(Calendar::YEAR), at.get(Calendar::MONTH), at.get(Calendar::DATE));
}

Day::Day(const Calendar& calendar) {
    initialize(calendar.get(Calendar::YEAR), calendar.get(Calendar::MONTH), calendar.get(Calendar::DATE));
}

void Day::initialize(int year, int month0, int dayOfMonth) {
    calendar_ = Calendar(year, month0, dayOfMonth, 0, 0, 0, 0);
    // Resolve the lenient fields now, so the value compares by its real day.
    calendar_.getTimeInMillis();
}

Day Day::addDays(int n) const {
    // On a fixed offset a day is exactly 86400000 ms, so plain addition crosses month and year
    // ends without a special case.
    Calendar moved = Calendar::fromMillis(calendar_.getTimeInMillis() + static_cast<int64_t>(n) * kDayMillis,
                                          calendar_.getTimeZone());
    Day out(*this);
    out.initialize(moved.get(Calendar::YEAR), moved.get(Calendar::MONTH), moved.get(Calendar::DATE));
    return out;
}

int Day::daysBetween(const Day& other) const {
    // Adding the offset turns local midnight into a whole multiple of a day, so the division below
    // is exact: at +330 minutes midnight is 18:30 UTC the day before, and 19800000 ms brings it
    // back.
    int64_t mine = calendar_.getTimeInMillis() + calendar_.getTimeZone().offsetMillis();
    int64_t theirs = other.calendar_.getTimeInMillis() + other.calendar_.getTimeZone().offsetMillis();
    return static_cast<int>((theirs - mine) / kDayMillis);
}

size_t Day::hashCode() const {
    // Mixes the two values that equality compares, so equal days hash alike; the zone id takes no
    // part.
    return std::hash<int64_t>()(calendar_.getTimeInMillis()) ^
           (std::hash<int>()(calendar_.getTimeZone().offsetMinutes()) << 1);
}

int Day::getDayNumberOfWeek() const {
    int weekday = getDayOfWeek();
    // Sunday 1 becomes 7, Monday 2 becomes 1, Saturday 7 becomes 6.
    return weekday == Calendar::SUNDAY ? 7 : weekday - 1;
}

std::string Day::getDayName() const {
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return names[getDayOfWeek() - 1];
}

std::string Day::toString() const {
    return KxListText::paddingString(std::to_string(getDayOfMonth()), 2, '0', true) + "/" +
           KxListText::paddingString(std::to_string(getMonthNo()), 2, '0', true) + "-" +
           std::to_string(getYear()) + " " + getDayName();
}

}  // namespace hv
