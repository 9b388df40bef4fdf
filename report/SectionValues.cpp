/*
 * Works out chart values and date texts in free functions that keep nothing between calls. The
 * chart helpers ask the engine afresh each time, while the others work only on what they are
 * handed. A missing birth moment raises an exception, but a regional date that is too short merely
 * comes back as not present.
 */
#include "report/SectionValues.h"

#include "foundation/JavaText.h"
#include "foundation/KxListText.h"

namespace hv::sections {

int signOf(IAstroSource& engine, int body) { return engine.PlanetOf(body).House().Rasi().Value(); }

int signLordOf(IAstroSource& engine, int body) { return engine.PlanetOf(body).House().Rasi().Lord().Value(); }

TkxStar starOf(IAstroSource& engine, int body) { return engine.PlanetOf(body).Star(); }

Calendar birthCalendar(IAstroSource& engine) {
    const auto birth = engine.PersonalData().CalendarBirthTime;
    if (!birth) throw MissingObjectError("The chart has no birth moment");
    return Calendar::fromMillis(birth->getTimeInMillis(), TimeZone::getDefault());
}

int fortnightTithi(int tithi) {
    // Tested first, because the next line would turn 30 into 15, the full moon's number; 20
    // becomes 5.
    if (tithi == 30) return 16;
    return tithi > 15 ? tithi - 15 : tithi;
}

double moonSunElongation(IAstroSource& engine) {
    const double moon = engine.NirayanaLongitudes().at(1);
    const double sun = engine.NirayanaLongitudes().at(2);
    const double e = moon - sun;
    // A Moon at 10 and a Sun at 350 give -340, which becomes 20.
    return e < 0 ? e + 360 : e;
}

int clockHour12(const Calendar& c) {
    const int hour = c.get(Calendar::HOUR);
    return hour == 0 ? 12 : hour;
}

std::string amPm(const Calendar& c) { return c.get(Calendar::AM_PM) != 0 ? "PM" : "AM"; }

std::string twoDigits(int n) { return KxListText::paddingString(std::to_string(n), 2, '0', true); }

std::string degreesMinutes(int degrees, int minutes) {
    return std::to_string(degrees) + "\u00B0" + twoDigits(minutes) + "'";
}

int RegionalDateParts::month() const { return parseInt(trim(p2)); }

RegionalDateParts regionalDateParts(const std::string& text) {
    RegionalDateParts r;
    if (text.size() < 10) return r;
    const int a = indexOf(text, ":");
    const int b = a < 0 ? -1 : indexOf(text, ":", a + 1);
    const int c = b < 0 ? -1 : indexOf(text, ":", b + 1);
    // A failed search passes -1 on, so this one test catches any missing colon. In
    // "2024:05:17:X:3" the fourth part is "X:3".
    if (c < 0) throw IndexError("Regional date \"" + text + "\" has fewer than four parts");
    r.present = true;
    r.p1 = substring(text, 0, a);
    r.p2 = substring(text, a + 1, b);
    r.p3 = substring(text, b + 1, c);
    r.p4 = substring(text, c + 1);
    return r;
}

}  // namespace hv::sections
