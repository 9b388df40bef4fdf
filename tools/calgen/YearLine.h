#pragma once
// One line of a regional calendar file: a regional year (or, for a lunisolar year with an adhika
// month, a part of it) with its first and last civil day and its month lengths.
#include <string>
#include <vector>

namespace hv::calgen {

struct YearLine {
    int year = 0;             // the regional year
    int firstDay = 0;         // Julian day numbers of the first and last civil day of the line
    int lastDay = 0;
    std::vector<int> months;  // days of months 1..n in slots 1..n; slot 0 unused
    int totalDays = 0;        // days of the whole regional year
    int repMonth = 0;         // the month repeated in this year; 0 for none
    bool longForm = false;    // month count and repeated month written out
    std::string name;         // the year's name, printable ASCII
};

// The year line: "year;M/D/YYYY 12:00:00 AM;M/D/YYYY 12:00:00 AM;" then the 12 month lengths,
// the total and the name (short form), or the month count, the lengths, the total, the repeated
// month and the name (long form); fields separated by ";".
std::string formatYearLine(const YearLine& line);

// The name of a year of the 60-year cycle, in ASCII; the cycle year that begins in the spring of
// a Gregorian year (Prabhava in 1987).
const std::string& cycleYearName(int gregorianYear);

// The lines joined by CR LF (nothing after the last), under the calendar scramble; throws when a
// line holds a byte other than printable ASCII, which the calendar reader would not give back.
std::string calendarFileBytes(const std::vector<YearLine>& lines);

}  // namespace hv::calgen
