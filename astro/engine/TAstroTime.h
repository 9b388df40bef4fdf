#pragma once
// The panchanga of the birth moment: lunar day (tithi) and fortnight (paksha), the Moon's star
// and sign, the nithya yoga, the karana, the burnt signs of the tithi, the Angadithyan class, the
// birth dasa with its balance, day or night birth, and the moments at which the star, tithi,
// karana and nithya yoga of birth end.
//
//   TAstroTime t(chart);   t.Tithi();   t.GetStarChangeTime();
//
// It works on its own chart, recomputed from a copy of the given chart's input, so the caller's
// chart and its house numbers are never changed. Copies share that chart, whose houses each
// question counts from the lagna again, so copies answer alike; keep them on one thread.
#include <memory>
#include <vector>

#include "astro/engine/CalculatorInterfaces.h"
#include "foundation/Calendar.h"
#include "foundation/ValueRecords.h"

namespace hv {

class TkxJCore;

class TAstroTime final : public IAstroTime {
public:
    // Property codes of the change-time search.
    static constexpr int aT_Star = 1;
    static constexpr int aT_Tithi = 2;
    static constexpr int aT_Karana = 3;
    static constexpr int aT_Nithyayoga = 4;

    // No chart: only the codes; every question raises MissingObjectError.
    TAstroTime();
    explicit TAstroTime(const TkxJCore& chart);

    int Angadithyan() override;  // 1-5
    // The current moment in the default zone; the chart is not consulted.
    Calendar CalendarTime() const;
    // The burnt signs of the tithi in four places, the rest 0.
    std::vector<int> DagdhaRasis() override;
    int DasaLord() override;         // lord of the birth dasa, body 1-9
    double Dasabalance();   // years of the birth dasa left at birth (the Moon's star view)
    // Years, months and days of the birth dasa left at birth (dasa-table balance; a 360-day
    // dasa year scales it by 365.25 / 360).
    XYZ DasabalanceInYearMonthDays() override;
    Calendar GetKaranaChangeTime();
    // The moment (minute resolution, the birth seconds carried) at which the property of the
    // birth moment changes: an estimate from the speed over the first hour, and when that is
    // more than an hour away, from the speed over the whole estimated interval. A property code
    // outside 1-4, or a property that does not move, gives the birth moment.
    Calendar GetMoonPropertyChangeTime(int property);
    Calendar GetNithyaYogaChangeTime();
    Calendar GetStarChangeTime();
    Calendar GetTithiChangeTime();
    // Sunrise <= birth hour <= sunset, in decimal clock hours.
    bool IsDayTime();
    int Karana() override;      // 1-30 first halves of tithis 1-30, 31-60 their second halves
    int NithyaYoga() override;  // 1-27
    int Paksha();      // 1 bright half, 2 dark half, 3 full or new moon
    int Rasi() override;        // the Moon's sign
    int Star() override;        // the birth star
    int Tithi() override;       // 1-30

private:
    TkxJCore& chart();
    // Arc-minutes left of the property at the chart's moment (tithi and yoga numbers of birth).
    double GetBalanceLongitudeOfMoonProperty(TkxJCore& chart, int property);
    // Degrees: the Moon, Moon - Sun or Moon + Sun, each in [0, 360); 0 for other codes.
    static double GetMoonPropertyLongitude(const TkxJCore& chart, int property);
    static double GetVelocity(double from, double to, double hours);
    static double KaranaLongitude(double a, double b);
    static double NithyaYogaLongitude(double a, double b);

    std::shared_ptr<TkxJCore> Jcore;
};

}  // namespace hv
