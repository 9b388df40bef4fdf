#include "tools/calgen/LunisolarCalendar.h"

#include "tools/calgen/CivilDay.h"

namespace hv::calgen {

int lunarMonthStart(Sky& sky, double newMoon, const Place& place) {
    const int day = istDay(newMoon);
    return newMoon < sky.sunrise(day, place) ? day : day + 1;
}

std::vector<LunarMonth> lunarMonths(Sky& sky, const Place& place, int fromJdn, int toJdn) {
    std::vector<double> moons;
    double t = jdOfIst(fromJdn, 0);
    const double end = jdOfIst(toJdn, 0) + 31;  // one more new moon closes the last month
    while (t < end) {
        t = sky.nextNewMoon(t);
        moons.push_back(t);
        t += 27;  // a lunation lasts at least 29.2 days
    }
    std::vector<LunarMonth> months;
    int previousStart = 0;
    for (size_t i = 0; i + 1 < moons.size(); ++i) {
        const int sign = sky.sunSign(moons[i]), nextSign = sky.sunSign(moons[i + 1]);
        LunarMonth m;
        // Named from the Sun's sign at its new moon: the Sun in Meena names Chaitra.
        m.number = (sign + 1) % 12 + 1;
        m.adhika = sign == nextSign;
        m.firstDay = i == 0 ? lunarMonthStart(sky, moons[i], place) : previousStart;
        previousStart = lunarMonthStart(sky, moons[i + 1], place);
        m.days = previousStart - m.firstDay;
        if (m.firstDay < toJdn) months.push_back(m);
    }
    return months;
}

namespace {

// The lines of one year's months.
void addYear(std::vector<YearLine>& lines, const std::vector<LunarMonth>& months, int year, const std::string& name) {
    int total = 0, adhikaCount = 0;
    for (const LunarMonth& m : months) {
        total += m.days;
        if (m.adhika) ++adhikaCount;
    }
    YearLine line;
    line.year = year;
    line.name = name;
    line.totalDays = total;
    line.longForm = adhikaCount > 0;
    line.months.assign(line.longForm ? 14 : 13, 0);
    line.firstDay = months.front().firstDay;

    int repeated = 0;  // the adhika month of this part, else of the part before
    for (size_t i = 0; i < months.size(); ++i) {
        const LunarMonth& m = months[i];
        line.months[m.number] = m.days;
        if (m.adhika) {
            repeated = m.number;
            line.months[13] = m.days;
        }
        line.repMonth = repeated;
        if (m.adhika || i + 1 == months.size()) {
            line.lastDay = m.firstDay + m.days - 1;
            lines.push_back(line);
            // The next part starts with the month the adhika month repeats.
            line.months.assign(line.months.size(), 0);
            if (i + 1 < months.size()) line.firstDay = months[i + 1].firstDay;
        }
    }
}

}  // namespace

std::vector<YearLine> lunisolarYears(Sky& sky, const LunisolarCalendar& calendar, int firstYear, int lastYear) {
    const std::vector<LunarMonth> months =
        lunarMonths(sky, calendar.place, dayNumber(firstYear - 1, 12, 1), dayNumber(lastYear + 1, 6, 1));
    std::vector<YearLine> lines;
    std::vector<LunarMonth> year;
    bool open = false;
    for (size_t i = 1; i < months.size(); ++i) {
        // A year begins where the month numbers turn over from Phalguna to Chaitra.
        if (months[i].number < months[i - 1].number) {
            if (open) {
                const int gregorian = civilDate(year.front().firstDay).year;
                if (gregorian >= firstYear && gregorian <= lastYear)
                    addYear(lines, year, gregorian + calendar.eraOffset, cycleYearName(gregorian));
            }
            year.clear();
            open = true;
        }
        year.push_back(months[i]);
    }
    return lines;
}

}  // namespace hv::calgen
