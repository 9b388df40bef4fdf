#pragma once
// The six-fold strength (shadbala) of the planets Moon to Saturn of one chart, in virupas
// (60 virupas = 1 rupa). The constructor computes all 31 rows; values are rounded half-up to two
// decimals after every addition, in a fixed order of addition, so the last digit of a total
// depends on that order.
//
//   TkxShadbala s(chart);   s.TotalShadBala.getBalaOf(2)  (the Sun's total)
//
// The object works on its own copy of the chart (StrengthChart) and keeps every working value
// itself, so constructions over different charts may run on different threads at once.
#include <array>
#include <initializer_list>
#include <string>

#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxPlanetRef.h"
#include "astro/engine/StrengthChart.h"
#include "astro/engine/TkxBala.h"
#include "foundation/ValueRecords.h"

namespace hv {

class TkxJCore;
class TkxPlanet;

class TkxShadbala {
public:
    explicit TkxShadbala(const TkxJCore& chart);
    explicit TkxShadbala(const StrengthChart& chart);

    TkxBala Uchabala, Mooladibala, Ojayugmabala, Kendrabala, Drekkanabala, TotalSthaanaBala;
    TkxBala DigBala, DivaratriBala, PakshaBala, TribhagaBala, AbdaBala, MasaBala, VaraBala, HoraBala,
        AyanaBala;
    TkxBala NathonnathaBala;  // no computation fills it: the day/night strength is DivaratriBala
    TkxBala NisargikaBala;
    TkxBala YudhaBala;  // planetary war: positive won, negative lost, 0 none
    TkxBala TotalKalaBala, CheshtaBala, TotalShadBala, DrikBala;
    TkxBala ShadbalaInRupas, MinShadbalaReq, ShadbalaRatio, RelativeRank, Ishtaphala, Kashtaphala;
    TkxBala DrishtiPinda, TotalSubhaBala, TotalAsubhaBala;

    // Rebuilds the aspect tables; x = the ordinary, y = the special aspect of planet `aspecting`
    // on planet `aspected`, both negated when the aspecting planet is not a natural benefic.
    // Raises IndexError outside 0-10.
    XY getDrishtiVal(int aspecting, int aspected);

    // floor(v * 10^n + 0.5) / 10^n: halves go towards positive infinity.
    static double Round(double v, int n);
    static int ZodiacofALongitude(double longitude);
    // Signs counted inclusively from `from` to `to`, 1-12.
    static int DisplacementBetweenTwoZodiacs(int from, int to);
    // Lord of a sign 1-12; 0 for any other value.
    static int LordOfAZodiac(int sign);
    // Natural relationship of p towards q (bodies 1-9): 3 same, 1 friend, -1 enemy, 0 neutral.
    static int PermanentRelationshipOfPlanets(int p, int q);
    // 1 when signQ is the 2nd, 3rd, 4th, 10th, 11th or 12th sign from signP, else -1.
    static int TemporaryRelationshipOfPlanets(int signP, int signQ);
    // Ordinary aspect value of a planet on a point e degrees ahead of it (0-360), not rounded.
    static double OrdinaryAspect(double e);
    // Special aspect value of Mars, Jupiter or Saturn on a point e degrees ahead; 0 for others.
    static double SpecialAspect(int planet, double e);

private:
    using Table = std::array<std::array<double, 11>, 11>;

    void prepare();
    TkxPlanet planet(int body) const;
    bool benefic(int body) const;
    double L(int body) const { return dblLongitudes[body]; }
    int sign(int body) const { return ZodiacofALongitude(dblLongitudes[body]); }

    // Positional strength.
    TkxBala calcUchabala() const;
    TkxBala calcMooladibala();
    TkxBala calcOjayugmabala() const;
    TkxBala calcKendrabala() const;
    TkxBala calcDrekkanabala() const;
    // Directional and temporal strength.
    TkxBala calcDigBala() const;
    TkxBala calcPakshaBala() const;
    TkxBala calcTribhagaBala() const;
    TkxBala calcAbdaMasaBala(int period, double points) const;
    TkxBala calcVaraBala();
    TkxBala calcHoraBala() const;
    TkxBala calcDivaratriBala() const;
    TkxBala calcAyanaBala() const;
    TkxBala calcYudhaBala() const;
    // Motional, natural and aspect strength.
    TkxBala calcNisargikaBala() const;
    void buildAspectTables();
    TkxBala calcDrikBala();
    double getDrishtiValuesFor(int i, int j) const;
    double getVDrishtiValuesFor(int i, int j);
    TkxBala calcTotalSubhaAsubha(bool benefics);
    TkxBala calcDrishtiPinda() const;
    TkxBala calcCheshtaBala();
    // Totals.
    TkxBala calcTotals(std::initializer_list<const TkxBala*> rows) const;
    TkxBala calcShadbalaInRupas() const;
    TkxBala calcMinShadbalaReq() const;
    TkxBala calcShadbalaRatio() const;
    TkxBala calcRelativeRank() const;
    TkxBala calcIshtaKashtaphala(bool ishta) const;
    double motionalValue(int body) const;

    // The object's own copy of the chart; its records are renumbered from the lagna.
    StrengthChart chart_;
    PlanetRefs records_;

    double dblRatri = 0;  // night length, hours
    double dblAhas = 0;   // day length, hours
    std::array<double, 13> dblBhava{};
    LongitudeArray dblSayanaLongitudes{};
    std::array<double, 11> dblCheshtaKendra{};
    std::array<double, 11> dblDrishtiPinda{};
    Table dblDrishtiVal{};
    Table dblVDrishtiVal{};
    std::array<int, 12> intNavamsa{};
    std::array<bool, 11> benefic_{};  // natural benefics 1-10, from the records once

    std::string FDinaRatri;  // "DAY" or "NIGHT"
    LongitudeArray dblLongitudes{};
    double FBirthDecimal = 0, FSunrisedecimal = 0, FSunsetDecimal = 0;  // clock hours
    double FMDiffValue = 0;      // zone time to local mean time, minutes
    double FBirthLongitude = 0;  // degrees, east negative
    int FDayAdjust = 0;          // 1: born after midnight before sunrise
    int BDay = 0, BMon = 0, BYear = 0;
    int FVaradipati = 0;  // weekday lord, set by the weekday strength
};

}  // namespace hv
