/*
 * Builds a chart from its input and rebuilds it whenever a setter changes that input. updatecalc
 * runs the astronomical calculation, converts the result to sidereal longitudes and rewrites the
 * shared records in place. FromPos and FromRasi then number the houses in those same records, so
 * they must be called again after each setter. The setters all edit a copy of the stored input and
 * hand it to updatecalc, while PersonalData and Settings read the stored input back.
 */
#include "astro/chart/TkxJCore.h"

#include <cmath>
#include <utility>

#include "foundation/Errors.h"

namespace hv {

// The record array must exist before updatecalc, which writes through the pointer and never
// replaces it.
TkxJCore::TkxJCore(const TkxJCoreInput& input) : PlanetRef(std::make_shared<TkxPlanetRefArray>()) {
    updatecalc(input);
}

void TkxJCore::updatecalc(TkxJCoreInput input) {
    kxJMCalc c(input.BirthDet);
    TkxGetNirayanaParam param;
    param.PlanetArray = c.planetsR;
    param.AyanamsaUserPrec = input.UserDefAyanamsaPrecision;
    param.AyanamsaType = input.Ayanamsa;
    param.BaseYear = input.UserDefAyanamsaBaseYear;
    // Qualified with hv:: because the member function PersonalData hides the type's name inside
    // the class.
    const hv::PersonalData& p = input.BirthDet.person;
    param.BirthYear = p.BirthYear;
    param.BirthMonth = p.BirthMonth;
    param.BirthDay = p.BirthDay;
    double g = ayanamsaDegrees(param);  // raises before anything of the chart is replaced
    LongitudeArray nirayana = nirayanaLongitudes(c.planetsR, g);

    // The reference p points into input, so it must not be read after this move.
    JOSouthInput = std::move(input);
    dbl_arraySayana = c.planetsR;
    xy_arrayGullikadiStartEnd = c.upagrahaStartEnd;
    dbl_arrayBhavaSayana = c.getBhavaSayanaPositions();
    dbl_arrayNirayana = nirayana;
    ayanamsaInDegree_ = g;

    // Writing through the shared pointer means that views handed out earlier see the new records
    // too.
    TkxPlanetRefArray& refs = *PlanetRef;
    refs[0] = TkxPlanetRef();
    // Relies on the [0, 360) range kept by nirayanaLongitudes: 29.9 gives sign 1, 30 gives 2 and
    // 359.9 gives 12, whereas 360 would give 13.
    auto rasiOf = [](double lon) { return static_cast<int>(std::floor(lon / 30)) + 1; };
    for (int b = 1; b <= 11; ++b)
        refs[b] = TkxPlanetRef(0, rasiOf(nirayana[b]), nirayana[b], static_cast<int>(nirayana[b + 14]));
    // Upagraha records 12-21 come from slots 29-38, hence the offset of 17; the last five are the
    // aprakasha points.
    for (int b = 12; b <= 21; ++b) refs[b] = TkxPlanetRef(0, rasiOf(nirayana[b + 17]), nirayana[b + 17], 0);
}

// Leaves the chart's arrays and records alone but replaces the stored ayanamsa, so Settings
// reports this value until the next recalculation. The assignment comes after both calls that can
// raise.
LongitudeArray TkxJCore::getNirayanaLongitude(const TkxGetNirayanaParam& param) {
    double g = ayanamsaDegrees(param);
    LongitudeArray r = nirayanaLongitudes(param.PlanetArray, g);
    ayanamsaInDegree_ = g;
    return r;
}

TkxContainer TkxJCore::FromPos(int body) {
    if (body < 0 || body > 21) throw IndexError("Index " + std::to_string(body) + " out of bounds for length 22");
    // FromRasi puts the sign into record 0's House, so the body number has to be written after it.
    // Body 0 counts again from the current reference sign.
    TkxContainer c = FromRasi((*PlanetRef)[body].Rasi);
    (*PlanetRef)[0].House = body;
    return c;
}

// The returned container shares the chart's records, so a later call renumbers the houses seen
// through earlier containers as well.
TkxContainer TkxJCore::FromRasi(int sign) {
    TkxPlanetRefArray& refs = *PlanetRef;
    refs[0].House = sign;
    refs[0].Rasi = sign;
    // Counts inclusively and wraps after sign 12. From sign 10, a body in sign 12 is in house 3
    // and one in sign 2 is in house 2 + 13 - 10 = 5. The upagraha records are not renumbered.
    for (int b = 1; b <= 11; ++b)
        refs[b].House = refs[b].Rasi >= sign ? refs[b].Rasi - sign + 1 : refs[b].Rasi + 13 - sign;
    return TkxContainer(PlanetRef);
}

TkxPersonalData TkxJCore::PersonalData() const {
    const hv::PersonalData& p = JOSouthInput.BirthDet.person;
    TkxPersonalData d;
    d.BirthYear = p.BirthYear;
    d.BirthMonth = p.BirthMonth;
    d.BirthDay = p.BirthDay;
    d.BirthHour = p.BirthHour;
    d.BirthMinute = p.BirthMinute;
    d.BirthSecond = p.BirthSecond;
    d.TimeZoneHour = p.TimeZoneHour;
    d.TimeZoneMin = p.TimeZoneMin;
    d.TimeZoneDir = p.TimeZoneDir;
    d.TimeCorrection = p.TimeCorrection;
    d.LongDegree = p.LongDegree;
    d.LongMinute = p.LongMinute;
    d.LongDirection = p.LongDirection;
    d.LatDegree = p.LatDegree;
    d.LatMinute = p.LatMinute;
    d.LatDirection = p.LatDirection;
    d.Place = p.Place;
    // The local clock time as entered, without zone offset or time correction.
    d.CalendarBirthTime =
        Calendar(p.BirthYear, p.BirthMonth - 1, p.BirthDay, p.BirthHour, p.BirthMinute, p.BirthSecond);
    d.Gender = p.Gender;
    return d;
}

// Everything is returned as entered except AyanamsaInDegrees, which is the computed value.
TkxSettings TkxJCore::Settings() const {
    TkxSettings s;
    s.SunRiseMethod = JOSouthInput.BirthDet.SunriseMethod;
    s.GulikadiMethod = JOSouthInput.BirthDet.GulikadiMethod;
    s.Ayanamsa = JOSouthInput.Ayanamsa;
    s.UserDefAyanamsaBaseYear = JOSouthInput.UserDefAyanamsaBaseYear;
    s.UserDefAyanamsaPrecision = JOSouthInput.UserDefAyanamsaPrecision;
    s.AyanamsaInDegrees = ayanamsaInDegree_;
    s.BhavaCalculationMethod = JOSouthInput.BhavaCalculationMethod;
    s.DasaBaseYear = JOSouthInput.DasaBaseYear;
    s.MercuryBeneficMethodForBhavaBala = JOSouthInput.MercuryBeneficMethodForBhavaBala;
    return s;
}

// The type is parsed during the recalculation; base year and precision are range-checked only when
// it selects the user-defined ayanamsa.
void TkxJCore::setAyanamsa(const std::string& type, int baseYear, double precision) {
    TkxJCoreInput in = JOSouthInput;
    in.Ayanamsa = type;
    in.UserDefAyanamsaBaseYear = baseYear;
    in.UserDefAyanamsaPrecision = precision;
    updatecalc(std::move(in));
}

void TkxJCore::setBhavaCalculationMethod(int method) {
    TkxJCoreInput in = JOSouthInput;
    in.BhavaCalculationMethod = method;
    updatecalc(std::move(in));
}

void TkxJCore::setDateAndTimeOfBirth(const Calendar& when) {
    TkxJCoreInput in = JOSouthInput;
    hv::PersonalData& p = in.BirthDet.person;
    p.BirthDay = when.get(Calendar::DAY_OF_MONTH);
    // Calendar counts months from 0 and the birth record from 1, so January arrives as 0 and is
    // stored as 1. PersonalData subtracts the 1 again.
    p.BirthMonth = when.get(Calendar::MONTH) + 1;
    p.BirthYear = when.get(Calendar::YEAR);
    p.BirthHour = when.get(Calendar::HOUR_OF_DAY);
    p.BirthMinute = when.get(Calendar::MINUTE);
    p.BirthSecond = when.get(Calendar::SECOND);
    updatecalc(std::move(in));
}

// Day, month and year change together, so no chart is computed for a mixture of old and new dates.
void TkxJCore::setDateOfBirth(int day, int month, int year) {
    TkxJCoreInput in = JOSouthInput;
    in.BirthDet.person.BirthDay = day;
    in.BirthDet.person.BirthMonth = month;
    in.BirthDet.person.BirthYear = year;
    updatecalc(std::move(in));
}

// Place and time zone go in with a single recalculation, which avoids an intermediate chart with
// the new coordinates and the old zone.
void TkxJCore::setGeographicData(int latDegree, int latMinute, const std::string& latDirection, int longDegree,
                                 int longMinute, const std::string& longDirection, const std::string& place,
                                 int timeCorrection, int timeZoneHour, int timeZoneMinute,
                                 const std::string& timeZoneDirection) {
    TkxJCoreInput in = JOSouthInput;
    hv::PersonalData& p = in.BirthDet.person;
    p.LatDegree = latDegree;
    p.LatMinute = latMinute;
    p.LatDirection = latDirection;
    p.LongDegree = longDegree;
    p.LongMinute = longMinute;
    p.LongDirection = longDirection;
    p.Place = place;
    p.TimeCorrection = timeCorrection;
    p.TimeZoneHour = timeZoneHour;
    p.TimeZoneMin = timeZoneMinute;
    p.TimeZoneDir = timeZoneDirection;
    updatecalc(std::move(in));
}

void TkxJCore::setGulikadiMethod(int method) {
    TkxJCoreInput in = JOSouthInput;
    in.BirthDet.GulikadiMethod = method;
    updatecalc(std::move(in));
}

void TkxJCore::setSunRiseMethod(int method) {
    TkxJCoreInput in = JOSouthInput;
    in.BirthDet.SunriseMethod = method;
    updatecalc(std::move(in));
}

// Replaces the clock time alone; the stored date stays, with no carry into another day here.
void TkxJCore::setTimeOfBirth(int hour, int minute, int second) {
    TkxJCoreInput in = JOSouthInput;
    in.BirthDet.person.BirthHour = hour;
    in.BirthDet.person.BirthMinute = minute;
    in.BirthDet.person.BirthSecond = second;
    updatecalc(std::move(in));
}

}  // namespace hv
