/*
 * Turns year lines into the bytes of a calendar file: each line is written as text, the lines are
 * joined, and the whole text is checked before it is scrambled. A line of the wrong shape or a
 * stray byte throws, so no partial result comes back.
 */
#include "tools/calgen/YearLine.h"

#include <array>
#include <stdexcept>

#include "foundation/Scramble.h"
#include "tools/calgen/CivilDay.h"

namespace hv::calgen {

namespace {

// Month and day carry no leading zeros: day number 2451545 gives 1/1/2000 12:00:00 AM.
std::string dateField(int jdn) {
    const Ymd d = civilDate(jdn);
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year) + " 12:00:00 AM";
}

}  // namespace

std::string formatYearLine(const YearLine& line) {
    // Slot 0 holds no month, so 13 slots count as 12 months and 14 as 13.
    const int count = static_cast<int>(line.months.size()) - 1;
    if (!line.longForm && count != 12) throw std::invalid_argument("a short year line has 12 months");
    std::string s = std::to_string(line.year) + ";" + dateField(line.firstDay) + ";" + dateField(line.lastDay) + ";";
    if (line.longForm) s += std::to_string(count) + ";";
    for (int k = 1; k <= count; ++k) s += std::to_string(line.months[k]) + ";";
    s += std::to_string(line.totalDays) + ";";
    if (line.longForm) s += std::to_string(line.repMonth) + ";";
    return s + line.name;
}

const std::string& cycleYearName(int gregorianYear) {
    // Built once and kept for the whole run, so the returned reference stays valid.
    static const std::array<std::string, 60> names{
        "Prabhava",   "Vibhava",     "Shukla",     "Pramoduta",   "Prajotpatti", "Angirasa",   "Shrimukha",
        "Bhava",      "Yuva",        "Dhatu",      "Ishvara",     "Bahudhanya",  "Pramathi",   "Vikrama",
        "Vrisha",     "Chitrabhanu", "Svabhanu",   "Tarana",      "Parthiva",    "Vyaya",      "Sarvajit",
        "Sarvadhari", "Virodhi",     "Vikriti",    "Khara",       "Nandana",     "Vijaya",     "Jaya",
        "Manmatha",   "Durmukhi",    "Hevilambi",  "Vilambi",     "Vikari",      "Sharvari",   "Plava",
        "Shubhakrit", "Shobhakrit",  "Krodhi",     "Vishvavasu",  "Parabhava",   "Plavanga",   "Kilaka",
        "Saumya",     "Sadharana",   "Virodhikrit", "Paridhavi",  "Pramadicha",  "Ananda",     "Rakshasa",
        "Nala",       "Pingala",     "Kalayukti",  "Siddharthi",  "Raudri",      "Durmati",    "Dundubhi",
        "Rudhirodgari", "Raktakshi", "Krodhana",   "Akshaya"};
    // The remainder is negative before 1987, so 60 is added and the remainder taken again: 1899
    // gives -88, -28, then 32, Vikari.
    const int i = ((gregorianYear - 1987) % 60 + 60) % 60;
    return names[static_cast<size_t>(i)];
}

std::string calendarFileBytes(const std::vector<YearLine>& lines) {
    std::string text;
    for (const YearLine& line : lines) {
        // A formatted line always holds separators, so the text is empty only before the first
        // line.
        if (!text.empty()) text += "\r\n";
        text += formatYearLine(line);
    }
    for (unsigned char c : text)
        if ((c < 32 || c > 126) && c != '\r' && c != '\n') throw std::invalid_argument("calendar text is not printable ASCII");
    // For printable ASCII the plain XOR is exactly what the reader's filter undoes.
    return scramble::xorKeepingLineEnds(text, scramble::kCalendarMask);
}

}  // namespace hv::calgen
