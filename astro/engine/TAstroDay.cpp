/*
 * Works out the timings of a birth day from the sunrise and sunset that the chart keeps as decimal
 * clock hours. Construction and setJCore both run astroDayCalculation, which first fixes the clock
 * times and the weekday of the astrological day and then passes them to the static rules for the
 * kalams, the muhurtha and the Kali day. NazhikaVinazhika is worked out on demand: it needs the
 * stored sunrise and sunset, and for a time before sunrise it builds a second chart for the day
 * before.
 */
#include "astro/engine/TAstroDay.h"

#include <array>
#include <cmath>

#include "astro/chart/TkxJCore.h"
#include "foundation/JavaText.h"

namespace hv {

namespace {

// The part of the day (1-8) that each kalam takes, by weekday 1 Sunday .. 7 Saturday.
constexpr std::array<int, 8> kRahuPart{0, 8, 2, 7, 5, 6, 4, 3};
constexpr std::array<int, 8> kYamakantaPart{0, 5, 4, 3, 2, 1, 7, 6};
constexpr std::array<int, 8> kGulikaPart{0, 7, 6, 5, 4, 3, 2, 1};

// Example: with sunrise at 6, sunset at 18 and part 8, a part lasts 1.5 hours and the period runs
// from 16:30 to 18:00.
TAstroPeriod dayPart(const Calendar& day, double sunrise, double sunset, const std::array<int, 8>& parts,
                     int weekday) {
    int c = weekday >= 1 && weekday <= 7 ? parts[weekday] : 1;
    double p = (sunset - sunrise) / 8;
    TAstroPeriod period;
    period.setStartingTime(TAstroDay::atDecimalHour(day, sunrise + (c - 1) * p));
    period.setEndingTime(TAstroDay::atDecimalHour(day, sunrise + c * p));
    return period;
}

// Seconds are dropped, so the differences taken from these values are whole minutes.
int minutesOfDay(const Calendar& c) { return c.get(Calendar::HOUR_OF_DAY) * 60 + c.get(Calendar::MINUTE); }

}  // namespace

TAstroDay::TAstroDay(const TkxJCore& chart) : jCore(&chart) { astroDayCalculation(); }

void TAstroDay::setJCore(const TkxJCore& chart) {
    jCore = &chart;
    astroDayCalculation();
}

void TAstroDay::astroDayCalculation() {
    TkxPersonalData person = jCore->PersonalData();
    const Calendar& birth = person.CalendarBirthTime.value();
    const LongitudeArray& n = jCore->NirayanaLongitudesArray();
    double r = n[41], s = n[42];
    sunRiseTime_ = atDecimalHour(birth, r);
    sunSetTime_ = atDecimalHour(birth, s);
    dayDuration_ = s - r;
    nightDuration_ = 24 - dayDuration_;

    // The astrological day begins at sunrise: a birth before it belongs to the previous weekday.
    double b = person.BirthHour + person.BirthMinute / 60.0 + person.BirthSecond / 3600.0;
    int w = birth.get(Calendar::DAY_OF_WEEK);
    afterMidnightBeforeSunrise_ = r > b;
    // The decrement runs only for a birth before sunrise, because && stops early otherwise.
    // Sunday, 1, would become 0 and wraps to Saturday, 7. The kalams below use this adjusted
    // weekday.
    if (afterMidnightBeforeSunrise_ && --w == 0) w = 7;
    astroDay_ = w;

    rahuKalam_ = rahuKalam(birth, r, s, w);
    yamakantaKalam_ = yamakantaKalam(birth, r, s, w);
    gulikaKalam_ = gulikaKalam(birth, r, s, w);
    abhijithMuhurtha_ = abhijithMuhurtha(birth, r, s);
    kalidinaSankhya_ = kaliDay(person.BirthYear, person.BirthMonth, person.BirthDay, r > b);
}

Calendar TAstroDay::atDecimalHour(const Calendar& day, double hours) {
    // Hour, minute and second each cut, which is the whole seconds of the hours cut; a
    // microsecond of slack keeps 11.6 (11:36) from reading as 11:35:59 through binary rounding.
    int64_t seconds = toLong(std::floor(hours * 3600 + 1e-6));
    Calendar c = day;
    c.set(Calendar::HOUR_OF_DAY, static_cast<int>(seconds / 3600));
    c.set(Calendar::MINUTE, static_cast<int>(seconds / 60 % 60));
    c.set(Calendar::SECOND, static_cast<int>(seconds % 60));
    return c;
}

TAstroPeriod TAstroDay::rahuKalam(const Calendar& day, double sunrise, double sunset, int weekday) {
    return dayPart(day, sunrise, sunset, kRahuPart, weekday);
}

TAstroPeriod TAstroDay::gulikaKalam(const Calendar& day, double sunrise, double sunset, int weekday) {
    return dayPart(day, sunrise, sunset, kGulikaPart, weekday);
}

TAstroPeriod TAstroDay::yamakantaKalam(const Calendar& day, double sunrise, double sunset, int weekday) {
    return dayPart(day, sunrise, sunset, kYamakantaPart, weekday);
}

// Example: sunrise 6 and sunset 18 give a middle of 12 and a half width of 0.4 hours, so 11:36 to
// 12:24.
TAstroPeriod TAstroDay::abhijithMuhurtha(const Calendar& day, double sunrise, double sunset) {
    double middle = (sunrise + sunset) / 2;
    double half = (sunset - sunrise) / 15 / 2;
    TAstroPeriod period;
    period.setStartingTime(atDecimalHour(day, middle - half));
    period.setEndingTime(atDecimalHour(day, middle + half));
    return period;
}

// Counts months so that March gives X % 12 = 0 and a leap day falls at the end of the counted
// year. The integer divisions must cut as written. Example: 1 January 2000 gives X = 81598 and J =
// 2451558, which the century terms bring to 2451545; the result is 1863079, or 1863078 before
// sunrise.
int TAstroDay::kaliDay(int year, int month, int day, bool beforeSunrise) {
    int X = month + 12 * year + 57597;
    int J = day + (365 * X + 2 * (X % 12) + 7) / 12 + X / 48 - 32083;
    if (J > 2299171) J = J + X / 4800 - X / 1200 + 38;
    return J - (beforeSunrise ? 588467 : 588466);
}

HMS TAstroDay::getHMS(double hours) {
    HMS r;
    r.h = toInt(hours);
    float minutes = static_cast<float>((hours - r.h) * 60);
    r.m = toInt(std::floor(minutes + 0.5f));
    // The minutes were rounded, so the remainder can be negative and then borrows a minute.
    // Example: 11.76 hours is 45.6 minutes, rounded to 46, leaving -24 seconds, which becomes 45
    // minutes 36 seconds.
    float seconds = std::floor((minutes - static_cast<float>(r.m)) * 60 + 0.5f);
    if (seconds < 0) {
        r.m -= 1;
        seconds += 60;
    }
    r.s = toInt(seconds);
    return r;
}

// A nazhika is 24 minutes and each minute left over is 2.5 vinazhikas. Halves go to the even
// number: 27 minutes leave 7.5, which gives 8, while 37 minutes leave 32.5, which gives 32.
XYZ TAstroDay::nazhikas(int minutes, int flag) {
    int nazhika = minutes / 24;
    double v = (minutes % 24) * 60 / 24.0;
    int vinazhika = toInt(v);
    if (vinazhika % 2 != 0 && v - vinazhika >= 0.5) ++vinazhika;
    if (vinazhika == 60) {
        vinazhika = 0;
        ++nazhika;
    }
    return XYZ(nazhika, vinazhika, flag);
}

XYZ TAstroDay::NazhikaVinazhika(const Calendar& time, int mode) const {
    int sunrise = minutesOfDay(sunRiseTime_), sunset = minutesOfDay(sunSetTime_);
    if (mode != 1) return nazhikas(sunset - sunrise, 2);
    int T = minutesOfDay(time);
    // Sunset is tested first, since a time after it is also after sunrise; a time equal to either
    // counts from it as zero. The tests compare full moments but T holds only the clock time, so
    // time should lie on the birth date.
    if (!time.before(sunSetTime_)) return nazhikas(T - sunset, 1);
    if (!time.before(sunRiseTime_)) return nazhikas(T - sunrise, 0);

    // Before sunrise: from the sunset of the previous day, read from a chart of that date, so
    // the caller's chart (and its house numbers) stays as it is.
    TkxJCoreInput input = jCore->getInput();
    Calendar previous = jCore->PersonalData().CalendarBirthTime.value();
    previous.add(Calendar::MILLISECOND, -86400000);
    PersonalData& p = input.BirthDet.person;
    p.BirthDay = previous.get(Calendar::DAY_OF_MONTH);
    // Calendar months count from 0, BirthMonth from 1.
    p.BirthMonth = previous.get(Calendar::MONTH) + 1;
    p.BirthYear = previous.get(Calendar::YEAR);
    TkxJCore previousDay(input);
    int previousSunset = minutesOfDay(atDecimalHour(previous, previousDay.NirayanaLongitudesArray()[42]));
    // The 1440 minutes carry the count over midnight. Example: 4:00 after a sunset at 18:00 gives
    // 240 + 1440 - 1080 = 600 minutes, or 25 nazhikas.
    return nazhikas(T + 1440 - previousSunset, -1);
}

}  // namespace hv
