/*
 * Fills a StrengthChart in one pass from a const chart, taking values rather than references so
 * that nothing the calculators change leads back to it.
 */
#include "astro/engine/StrengthChart.h"

#include "astro/chart/TkxJCore.h"

namespace hv {

StrengthChart StrengthChart::of(const TkxJCore& chart) {
    StrengthChart c;
    c.sayana = chart.SayanaLongitudesArray();
    c.nirayana = chart.NirayanaLongitudesArray();
    // The dereference copies the whole record array; holding the pointer instead would let the
    // calculators' renumbering reach the chart.
    c.records = *chart.PlanetRef;
    TkxJCore::Bhavas bhavas = chart.BhavaSphudam();
    // Slot 0 stays 0, so the index is the house number.
    for (int i = 1; i <= 12; ++i) c.bhavaMiddles[i] = bhavas[i].bhavaMiddle;

    TkxJCoreInput input = chart.getInput();
    const PersonalData& person = input.BirthDet.person;
    c.birthDay = person.BirthDay;
    c.birthMonth = person.BirthMonth;
    c.birthYear = person.BirthYear;
    TkxPersonalData data = chart.PersonalData();
    c.birthHour = data.BirthHour;
    c.birthMinute = data.BirthMinute;
    c.birthSecond = data.BirthSecond;
    c.longDegree = person.LongDegree;
    c.longMinute = person.LongMinute;
    c.longDirection = person.LongDirection;
    c.mercuryBeneficMethod = input.MercuryBeneficMethodForBhavaBala;
    return c;
}

}  // namespace hv
