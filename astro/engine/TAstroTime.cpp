/*
 * Derives the calendar elements of the birth moment from one chart recomputed from the caller's
 * input. Tithi, karana and paksha come from Moon minus Sun, the nithya yoga from Moon plus Sun,
 * and star, sign and dasa values from the Moon's planet view, with houses set to count from the
 * lagna first. For change times, a second chart is moved forward in time and the Moon's measured
 * speed is divided into the arc left at birth, so the birth chart keeps its moment.
 */
#include "astro/engine/TAstroTime.h"

#include <array>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/DasaNode.h"
#include "foundation/CalcUtil.h"
#include "foundation/Errors.h"
#include "foundation/JavaText.h"

namespace hv {

namespace {

// In the longitude array slot 1 is the Moon and slot 2 the Sun, in degrees.
double moonOf(const TkxJCore& c) { return c.NirayanaLongitudesArray()[1]; }
double sunOf(const TkxJCore& c) { return c.NirayanaLongitudesArray()[2]; }

// Moon - Sun in [0, 360): the elongation that numbers the tithis and karanas.
double elongation(const TkxJCore& c) { return CalcUtil::Mod360(moonOf(c) - sunOf(c)); }

// The chart's moment moved to a calendar value: date and time of day as its fields read.
void moveTo(TkxJCoreInput& input, const Calendar& when) {
    PersonalData& p = input.BirthDet.person;
    p.BirthYear = when.get(Calendar::YEAR);
    // Calendar months start at 0 and the birth record's at 1. Zone and place are left alone, so
    // the fields are read as local time there.
    p.BirthMonth = when.get(Calendar::MONTH) + 1;
    p.BirthDay = when.get(Calendar::DAY_OF_MONTH);
    p.BirthHour = when.get(Calendar::HOUR_OF_DAY);
    p.BirthMinute = when.get(Calendar::MINUTE);
    p.BirthSecond = when.get(Calendar::SECOND);
}

Calendar plusMinutes(const Calendar& from, double minutes) {
    Calendar c = from;
    // The fraction of a minute is dropped before scaling: 90.7 minutes adds 90 * 60000 ms, and the
    // seconds of the start stay as they were.
    c.add(Calendar::MILLISECOND, toLong(minutes) * 60000);
    return c;
}

// Burnt signs by tithi 1-14 of either half.
const std::array<std::array<int, 4>, 15> kDagdha{{{0, 0, 0, 0},
                                                  {7, 10, 0, 0},
                                                  {9, 12, 0, 0},
                                                  {5, 10, 0, 0},
                                                  {2, 11, 0, 0},
                                                  {3, 6, 0, 0},
                                                  {1, 5, 0, 0},
                                                  {4, 9, 0, 0},
                                                  {3, 6, 0, 0},
                                                  {5, 8, 0, 0},
                                                  {5, 8, 0, 0},
                                                  {9, 12, 0, 0},
                                                  {7, 10, 0, 0},
                                                  {2, 5, 0, 0},
                                                  {3, 6, 9, 12}}};

}  // namespace

TAstroTime::TAstroTime() = default;
// Recomputing from the input keeps house renumbering here away from the caller's chart.
TAstroTime::TAstroTime(const TkxJCore& chart) : Jcore(std::make_shared<TkxJCore>(chart.getInput())) {}

TkxJCore& TAstroTime::chart() {
    if (!Jcore) throw MissingObjectError("The panchanga has no chart");
    return *Jcore;
}

int TAstroTime::Angadithyan() {
    TkxContainer view = chart().FromPos(10);
    // Stars counted from the Sun's to the Moon's, both included, wrapped into 1-27. Moon in star 2
    // and Sun in star 26 give -23, then 4, which is class 2.
    int n = view.PlanetOf(1).Star().Value() - view.PlanetOf(2).Star().Value() + 1;
    if (n <= 0) n += 27;
    if (n <= 3) return 1;
    if (n <= 6) return 2;
    if (n <= 11) return 3;
    if (n <= 19) return 4;
    return 5;
}

Calendar TAstroTime::CalendarTime() const { return Calendar(); }

std::vector<int> TAstroTime::DagdhaRasis() {
    int t = Tithi();
    // The dark half reuses the table of the bright half: tithi 20 becomes 5 and gives signs 3 and
    // 6. Full and new moon both end as 15 and give four zeros.
    if (t > 15) t -= 15;
    if (t < 1 || t > 14) return {0, 0, 0, 0};
    const std::array<int, 4>& signs = kDagdha[t];
    return {signs.begin(), signs.end()};
}

int TAstroTime::DasaLord() { return chart().FromPos(10).PlanetOf(1).Star().Lord().Value(); }

double TAstroTime::Dasabalance() { return chart().FromPos(10).PlanetOf(1).Star().Dasabalance(); }

XYZ TAstroTime::DasabalanceInYearMonthDays() {
    // The dasa node's balance over this object's own chart: a fresh chart from a copy of the
    // same input would be the same chart.
    DasaNode node(chart());
    // Each unit is cut to a whole number and its remainder passed down: 7.55 years give 7 years,
    // 6.6 months give 6, and 0.6 * 30.4375 gives 18 days.
    double balance = node.GetDasaBalanceInYears(chart());
    int years = toInt(balance);
    double monthsLeft = (balance - years) * 12;
    int months = toInt(monthsLeft);
    int days = toInt((monthsLeft - months) * 30.4375);
    return XYZ(years, months, days);
}

Calendar TAstroTime::GetKaranaChangeTime() { return GetMoonPropertyChangeTime(aT_Karana); }
Calendar TAstroTime::GetNithyaYogaChangeTime() { return GetMoonPropertyChangeTime(aT_Nithyayoga); }
Calendar TAstroTime::GetStarChangeTime() { return GetMoonPropertyChangeTime(aT_Star); }
Calendar TAstroTime::GetTithiChangeTime() { return GetMoonPropertyChangeTime(aT_Tithi); }

Calendar TAstroTime::GetMoonPropertyChangeTime(int property) {
    TkxJCore& birth = chart();
    const Calendar born = birth.PersonalData().CalendarBirthTime.value();
    // The arc left and the property at birth; the own chart is the birth chart.
    double B = GetBalanceLongitudeOfMoonProperty(birth, property);
    double L0 = GetMoonPropertyLongitude(birth, property);

    // The speed over the first hour, in degrees per hour.
    Calendar hourLater = born;
    hourLater.add(Calendar::MILLISECOND, 3600000);
    TkxJCoreInput input = birth.getInput();
    moveTo(input, hourLater);
    TkxJCore work(input);
    // Mod360 keeps the difference right when the longitude passes 360: from 359.8 to 0.3 is 0.5
    // degrees.
    double d = CalcUtil::Mod360(GetMoonPropertyLongitude(work, property) - L0);
    if (d == 0) return born;  // a property that does not move never changes
    // B is in arc-minutes, and degrees per hour equal arc-minutes per minute, so the factors
    // cancel. With 300 arc-minutes left and 0.5 degrees moved, m is 600 minutes.
    double m = B / (d * 60 / 60);  // minutes to the change
    Calendar estimate = plusMinutes(born, m);
    if (m <= 60) return estimate;

    // The mean speed over the whole estimated interval, in arc-minutes per minute.
    work.setDateAndTimeOfBirth(estimate);
    // Still measured from the birth longitude L0, so v is the mean speed from birth to the
    // estimate, and the final step starts again from birth, not from the estimate.
    double v = CalcUtil::Mod360(GetMoonPropertyLongitude(work, property) - L0) * 60 / m;
    if (v == 0) return born;
    return plusMinutes(born, B / v);
}

bool TAstroTime::IsDayTime() {
    const Calendar born = chart().PersonalData().CalendarBirthTime.value();
    // Clock time as decimal hours, 6:30:00 being 6.5, to match slots 41 (sunrise) and 42 (sunset).
    double h = born.get(Calendar::HOUR_OF_DAY) + born.get(Calendar::MINUTE) / 60.0 + born.get(Calendar::SECOND) / 3600.0;
    const LongitudeArray& n = chart().NirayanaLongitudesArray();
    return n[41] <= h && h <= n[42];
}

int TAstroTime::Karana() {
    double D = elongation(chart());
    int c = toInt(D * 60 / 720);  // completed tithis
    // Half a tithi is 6 degrees. An elongation of 100 has c = 8 and 4 degrees over, giving 9; 105
    // has 9 over, giving 39. Exactly 6 over still counts as the first half.
    return D - 12 * c <= 6 ? c + 1 : c + 31;
}

int TAstroTime::NithyaYoga() {
    // One yoga spans 800 arc-minutes: a sum of 205 degrees is 12300, or 15.375 spans, so yoga 16.
    return toInt(CalcUtil::Mod360(moonOf(chart()) + sunOf(chart())) * 60 / 800) + 1;
}

int TAstroTime::Paksha() {
    int t = Tithi();
    if (t < 15) return 1;
    if (t == 15 || t >= 30) return 3;
    return 2;
}

int TAstroTime::Rasi() { return chart().FromPos(10).PlanetOf(1).House().Rasi().Value(); }

int TAstroTime::Star() { return chart().FromPos(10).PlanetOf(1).Star().Value(); }

// One tithi spans 720 arc-minutes (12 degrees). An elongation of 100 degrees is 8.33 spans, so
// tithi 9; staying below 360 keeps the result at 30 or less.
int TAstroTime::Tithi() { return toInt(elongation(chart()) * 60 / 720) + 1; }

// Tithi() and NithyaYoga() read this object's own chart, not c, so the result holds only when c
// stands at the birth moment.
double TAstroTime::GetBalanceLongitudeOfMoonProperty(TkxJCore& c, int property) {
    switch (property) {
        case aT_Star: return 800 - c.FromPos(10).PlanetOf(1).Star().ElapsedLongitude() * 60;
        case aT_Tithi: return 720 - (elongation(c) * 60 - (Tithi() - 1) * 720.0);
        case aT_Karana: {
            double left = 720 - (elongation(c) * 60 - (Tithi() - 1) * 720.0);
            // More than half a tithi left means the next change is at its middle: at 100 degrees
            // 480 are left, so the karana ends after 120.
            return left >= 360 ? left - 360 : left;
        }
        case aT_Nithyayoga:
            return 800 - (CalcUtil::Mod360(moonOf(c) + sunOf(c)) * 60 - (NithyaYoga() - 1) * 800.0);
        default: return 0;
    }
}

// Tithi and karana share one longitude because both follow the elongation; only their remaining
// arcs differ.
double TAstroTime::GetMoonPropertyLongitude(const TkxJCore& c, int property) {
    switch (property) {
        case aT_Star: return moonOf(c);
        case aT_Tithi:
        case aT_Karana: return elongation(c);
        case aT_Nithyayoga: return CalcUtil::Mod360(moonOf(c) + sunOf(c));
        default: return 0;
    }
}

// Arc-minutes per hour, wrapping at 360: from 359 to 1 degrees in 2 hours is 60.
double TAstroTime::GetVelocity(double from, double to, double hours) { return CalcUtil::Mod360(to - from) * 60 / hours; }
double TAstroTime::KaranaLongitude(double a, double b) { return CalcUtil::Mod360(a - b); }
double TAstroTime::NithyaYogaLongitude(double a, double b) { return CalcUtil::Mod360(a + b); }

}  // namespace hv
