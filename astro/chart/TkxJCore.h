#pragma once
// The computed birth chart that every calculator and report section reads: 22 planet records,
// the tropical and sidereal arrays, the house cusps, the upagraha periods and the ayanamsa
// applied. It keeps a private copy of its input and recomputes everything when that changes.
//
// Build one from an input:    TkxJCore chart(input);            (raises on a bad ayanamsa type)
// Count houses from the lagna: chart.FromPos(10).PlanetOf(2).House().Value()
#include <array>
#include <string>

#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxChartRecords.h"
#include "astro/chart/TkxGetNirayanaParam.h"
#include "astro/chart/TkxJCoreInput.h"
#include "astro/chart/TkxPlanetRef.h"
#include "astro/chart/TkxViews.h"
#include "foundation/Calendar.h"

namespace hv {

class TkxJCore {
public:
    using Bhavas = std::array<TkxBhavaSpudam, 13>;  // slot 0 empty
    using Occupancy = std::array<int, 12>;         // slot b (1-11): the bhava holding body b

    explicit TkxJCore(const TkxJCoreInput& input);
    // The records are shared with the views; a chart is never copied (copy its input instead).
    TkxJCore(const TkxJCore&) = delete;
    TkxJCore& operator=(const TkxJCore&) = delete;

    Occupancy BhavaOccupant() const;
    // Sripathi bhavas when BhavaCalculationMethod is 2, else equal bhavas.
    Bhavas BhavaSphudam() const;
    // Sets the house numbers of bodies 1-11 from the sign of record `body` (or from `sign`).
    TkxContainer FromPos(int body);
    TkxContainer FromRasi(int sign);
    const UpagrahaPeriods& GullikadiGroupStarEnd() const { return xy_arrayGullikadiStartEnd; }
    const LongitudeArray& NirayanaLongitudesArray() const { return dbl_arrayNirayana; }
    TkxPersonalData PersonalData() const;
    const LongitudeArray& SayanaLongitudesArray() const { return dbl_arraySayana; }
    TkxSettings Settings() const;
    // Upagraha 1-10 (records 12-21).
    TkxUpagraha UpagrahaOf(int i) const { return TkxUpagraha(PlanetRef, i + 11); }
    // A deep copy of the chart's input.
    TkxJCoreInput getInput() const { return JOSouthInput; }

    // Setters change the private input and recompute; one that fails leaves the chart as it was.
    void setAyanamsa(const std::string& type, int baseYear, double precision);
    void setBhavaCalculationMethod(int method);
    // Day of month, month + 1, year, hour of day, minute and second of the calendar value.
    void setDateAndTimeOfBirth(const Calendar& when);
    void setDateOfBirth(int day, int month, int year);
    void setGeographicData(int latDegree, int latMinute, const std::string& latDirection, int longDegree,
                           int longMinute, const std::string& longDirection, const std::string& place,
                           int timeCorrection, int timeZoneHour, int timeZoneMinute,
                           const std::string& timeZoneDirection);
    void setGulikadiMethod(int method);
    void setSunRiseMethod(int method);
    void setTimeOfBirth(int hour, int minute, int second);

    // Sidereal array for the parameters; sets AyanamsaInDegree.
    LongitudeArray getNirayanaLongitude(const TkxGetNirayanaParam& param);
    Bhavas FindEqualBhava() const;
    Bhavas SripathiBhava() const;

    // The shared records: 0 the reference record, 1-11 the bodies, 12-21 the upagrahas.
    PlanetRefs PlanetRef;
    double AyanamsaInDegree() const { return ayanamsaInDegree_; }
    // Tropical Placidus cusps 1-12.
    const std::array<double, 13>& BhavaSayanaArray() const { return dbl_arrayBhavaSayana; }

private:
    // Computes everything from `input` and takes it only when the whole computation succeeded.
    void updatecalc(TkxJCoreInput input);

    TkxJCoreInput JOSouthInput;
    LongitudeArray dbl_arraySayana{};
    LongitudeArray dbl_arrayNirayana{};
    std::array<double, 13> dbl_arrayBhavaSayana{};
    UpagrahaPeriods xy_arrayGullikadiStartEnd{};
    double ayanamsaInDegree_ = 0;
};

}  // namespace hv
