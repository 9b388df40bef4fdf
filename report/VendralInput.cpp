/*
 * Copies nine calculation settings of the report language into a request, field by field, and
 * leaves its birth data, ayanamsa fields and start date as they were.
 */
#include "report/VendralInput.h"

namespace hv {

void applyLanguageSettings(VendralInput& in, const HoravelSettings& s) {
    in.SunRiseMethod = s.SunriseMethod;
    in.BhavaCalculationMethod = s.BhavaType;
    in.MercuryBeneficMethodForBhavaBala = s.MercuryBeneficMethodForBhavaBala;
    in.DasaBaseYear = s.DasaBaseYear;
    in.GulikadiMethod = s.GulikadiGroup;
    in.ClockType = s.ClockType;
    in.CalendarMethod = s.CalendarType;
    in.FavourablePeriodMarriageReqInYears = s.FavourablePeriodInYears;
    in.PariyandharReqInYears = s.PariyandharReqInYears;
}

}  // namespace hv
