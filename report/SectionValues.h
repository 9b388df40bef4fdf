#pragma once
// What the birth-detail, panchanga, star and chart sections derive from the chart in the same
// way: the birth calendar, the tithi within its fortnight, the Moon-Sun elongation, a body's sign,
// sign lord and star, the regional date parts and the hour of the 12-hour clock; and the small
// row and table helpers they share.
#include <array>
#include <cstddef>
#include <string>

#include "astro/chart/TkxViews.h"
#include "foundation/Calendar.h"
#include "foundation/Errors.h"
#include "foundation/VendralOutput.h"
#include "report/AstroSource.h"

namespace hv::sections {

// Fills a row created empty; the fields not given stay empty.
inline void fill(VendralOutput& row, std::string key, std::string type, std::string value, std::string ref = "",
                 std::string extp = "") {
    row.Key = std::move(key);
    row.Type = std::move(type);
    row.Value = std::move(value);
    row.Ref = std::move(ref);
    row.Extp = std::move(extp);
}

// "rPlanet[" and 5 give "rPlanet[5]".
inline std::string indexed(const std::string& key, long long n) { return key + std::to_string(n) + "]"; }

// An entry of a fixed table; an index outside it raises IndexError, which ends the section.
template <typename T, std::size_t N>
const T& tableAt(const std::array<T, N>& table, long long index) {
    if (index < 0 || index >= static_cast<long long>(N))
        throw IndexError("Index " + std::to_string(index) + " out of bounds for length " + std::to_string(N));
    return table[static_cast<std::size_t>(index)];
}

// sign(b): the sign 1 to 12 that body b occupies; lord(b): the body that rules it; star(b).
int signOf(IAstroSource& engine, int body);
int signLordOf(IAstroSource& engine, int body);
TkxStar starOf(IAstroSource& engine, int body);

// The birth moment as a calendar of the default zone; MissingObjectError when the chart has none.
Calendar birthCalendar(IAstroSource& engine);

// 1 to 15 for the days of either fortnight, 16 for the new moon (tithi 30).
int fortnightTithi(int tithi);
// Moon minus Sun of the sidereal longitudes, in [0, 360): below 180 the bright fortnight.
double moonSunElongation(IAstroSource& engine);

// The hour of the 12-hour clock, 12 (not 0) for the hour after noon and after midnight.
int clockHour12(const Calendar& c);
// "PM" when the calendar's AM/PM field is not 0, else "AM".
std::string amPm(const Calendar& c);
// Two digits with a leading "0".
std::string twoDigits(int n);
// A place coordinate as degrees and two-digit minutes with their marks: 13 and 5 give 13°05'.
std::string degreesMinutes(int degrees, int minutes);

// A regional date text cut at its first three ":": year, month (two digits), day (two digits)
// and the rest (the year's name and a month number). A text shorter than 10 characters is no
// regional date.
struct RegionalDateParts {
    bool present = false;
    std::string p1, p2, p3, p4;
    // p2 read as a decimal number; NumberFormatError when it is none.
    int month() const;
};
RegionalDateParts regionalDateParts(const std::string& text);

}  // namespace hv::sections
