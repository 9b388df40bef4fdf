#pragma once
// The shipped regional calendar files: for each, the file name the calendar reader looks for
// (language MAL, TAM or TEL, method 1) and its year lines, reckoned in IST at a reference place
// of the region. Month 1 is the first month of the regional year (Chingam, Chithirai, Chaitra);
// each year bears the name of the 60-year cycle year in force on its first day.
#include <string>
#include <vector>

#include "tools/calgen/LunisolarCalendar.h"
#include "tools/calgen/SolarCalendar.h"

namespace hv::calgen {

// The Gregorian years in which the first regional years of every file begin, so that every day of
// 1900 to 2100 has a regional date.
inline constexpr int kFirstYear = 1899;
inline constexpr int kLastYear = 2100;

// Malayalam (Kollam era): the year begins with Chingam, the Sun entering Simha; an ingress counts
// for its day until three fifths of the daylight have passed. Kollam 1200 began in August 2024.
inline const SolarCalendar kMalayalam{{8.4875, 76.9525}, 4, -824, 0.6};  // Thiruvananthapuram
// Tamil: the year begins with Chithirai, the Sun entering Mesha; an ingress before sunset counts
// for its day. The year is numbered in the Kali era (5125 began in April 2024).
inline const SolarCalendar kTamil{{13.0827, 80.2707}, 0, 3101, 1.0};  // Chennai
// Telugu: lunisolar from Chaitra, numbered in the Saka era (1946 began in April 2024).
inline const LunisolarCalendar kTelugu{{17.3850, 78.4867}, -78};  // Hyderabad

struct CalendarFile {
    std::string name;
    std::vector<YearLine> lines;
};

// The three files, in the order Malayalam, Tamil, Telugu.
std::vector<CalendarFile> regionalCalendarFiles(Sky& sky);

}  // namespace hv::calgen
