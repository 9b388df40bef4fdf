#pragma once
// The timings of the birth day of a chart: sunrise and sunset as clock times, the lengths of day
// and night, the weekday of the astrological day (which begins at sunrise), Rahu, Yamakanta and
// Gulika kalam, the Abhijit muhurtha around local noon, the Kali day count and the time since
// sunrise or sunset in nazhikas and vinazhikas.
//
//   TAstroDay day(chart);   day.rahuKalam().getStartingTime();   day.Kalidina();
//
// Everything is computed on construction and by setJCore. The chart is the caller's and is only
// read; it must outlive the object.
#include "astro/engine/CalculatorInterfaces.h"
#include "astro/engine/TAstroPeriod.h"
#include "foundation/Calendar.h"
#include "foundation/ValueRecords.h"

namespace hv {

class TkxJCore;

class TAstroDay final : public IAstroDay {
public:
    explicit TAstroDay(const TkxJCore& chart);

    int Kalidina() const { return kalidinaSankhya_; }
    // Mode 1: nazhikas (x) and vinazhikas (y) from the last sunrise (flag z 0), from sunset (1)
    // or, for a time before sunrise, from the previous day's sunset (-1). Any other mode: the day
    // length (flag 2). The previous day is computed on a chart of its own.
    XYZ NazhikaVinazhika(const Calendar& time, int mode) const override;
    const TAstroPeriod& abhijithMuhurtha() const { return abhijithMuhurtha_; }
    int astroDay() const override { return astroDay_; }  // 1 Sunday .. 7 Saturday
    double dayDuration() const { return dayDuration_; }  // hours
    HMS dayDurationHMS() const override { return getHMS(dayDuration_); }
    const TAstroPeriod& gulikaKalam() const { return gulikaKalam_; }
    bool isAfterMidnightBeforeSunrise() const override { return afterMidnightBeforeSunrise_; }
    double nightDuration() const { return nightDuration_; }
    HMS nightDurationHMS() const { return getHMS(nightDuration_); }
    const TAstroPeriod& rahuKalam() const { return rahuKalam_; }
    // Stores the chart and recomputes everything.
    void setJCore(const TkxJCore& chart);
    const Calendar& sunRiseTime() const override { return sunRiseTime_; }
    const Calendar& sunSetTime() const override { return sunSetTime_; }
    const TAstroPeriod& yamakantaKalam() const { return yamakantaKalam_; }
    int kalidinaSankhya() const override { return kalidinaSankhya_; }

    // The rules of the day, on decimal clock hours and the birth calendar `day`:
    // a copy of day with hour = trunc(x), minute and second from the fraction, by truncation;
    static Calendar atDecimalHour(const Calendar& day, double hours);
    // the kalams: the part (1-8) of the day from sunrise to sunset that the weekday (1-7) takes;
    // a weekday outside 1-7 takes the first part;
    static TAstroPeriod rahuKalam(const Calendar& day, double sunrise, double sunset, int weekday);
    static TAstroPeriod gulikaKalam(const Calendar& day, double sunrise, double sunset, int weekday);
    static TAstroPeriod yamakantaKalam(const Calendar& day, double sunrise, double sunset, int weekday);
    // one fifteenth of the day centred between sunrise and sunset;
    static TAstroPeriod abhijithMuhurtha(const Calendar& day, double sunrise, double sunset);
    // the Kali day count of a civil date (month 1-12), one less for a birth before sunrise;
    static int kaliDay(int year, int month, int day, bool beforeSunrise);
    // hours, minutes and seconds, the minutes rounded (so 60 minutes can come out);
    static HMS getHMS(double hours);
    // a count of minutes as nazhikas (x) and vinazhikas (y), with the flag in z.
    static XYZ nazhikas(int minutes, int flag);

private:
    void astroDayCalculation();

    const TkxJCore* jCore;
    double dayDuration_ = 0;
    double nightDuration_ = 0;
    Calendar sunRiseTime_;
    Calendar sunSetTime_;
    TAstroPeriod rahuKalam_;
    TAstroPeriod gulikaKalam_;
    TAstroPeriod yamakantaKalam_;
    TAstroPeriod abhijithMuhurtha_;
    int astroDay_ = 0;
    int kalidinaSankhya_ = 0;
    bool afterMidnightBeforeSunrise_ = false;
};

}  // namespace hv
