// Construction, the shared operations and the totals of the planetary strength.
#include "astro/engine/TkxShadbala.h"

#include <cmath>
#include <memory>

#include "astro/chart/KxJMCalc.h"
#include "astro/chart/TkxJCore.h"
#include "astro/chart/TkxViews.h"
#include "foundation/Errors.h"
#include "foundation/JavaText.h"

namespace hv {

namespace {

// Natural relationships of rows 1-9 towards columns 1-9.
constexpr int kPermanent[10][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 3, 1, 1, 0, 0, 0, 0, -1, 0},      // Moon
    {0, 1, 3, 0, -1, 1, 1, -1, -1, 0},    // Sun
    {0, -1, 1, 3, 1, 0, 0, 0, 1, 0},      // Mercury
    {0, -1, -1, 1, 3, 0, 0, 1, 1, 0},     // Venus
    {0, 1, 1, -1, 0, 3, 1, 0, -1, 0},     // Mars
    {0, 1, 1, -1, -1, 1, 3, 0, 0, 0},     // Jupiter
    {0, -1, -1, 1, 1, -1, 0, 3, 0, 0},    // Saturn
    {0, -1, -1, 1, 1, -1, 0, 1, 3, 0},    // Rahu
    {0, -1, -1, 1, 1, -1, 0, 1, 1, 3},    // Ketu
};

// Required minimum totals in rupas, Moon to Saturn.
constexpr double kMinimum[8] = {0, 6.0, 5.0, 7.0, 5.5, 5.0, 6.5, 5.0};

// Clock hours cut to whole minutes.
double wholeMinutes(double x) {
    double h = std::trunc(x);
    return h + std::floor((x - h) * 60) / 60;
}

// Houses of bodies 1-11 counted from the sign of `body`, as the chart's FromPos counts them.
void numberHousesFrom(TkxPlanetRefArray& refs, int body) {
    int reference = refs[body].Rasi;
    refs[0].House = body;
    refs[0].Rasi = reference;
    for (int b = 1; b <= 11; ++b)
        refs[b].House = refs[b].Rasi >= reference ? refs[b].Rasi - reference + 1 : refs[b].Rasi + 13 - reference;
}

}  // namespace

TkxShadbala::TkxShadbala(const TkxJCore& chart) : TkxShadbala(StrengthChart::of(chart)) {}

TkxShadbala::TkxShadbala(const StrengthChart& chart)
    : chart_(chart), records_(std::make_shared<TkxPlanetRefArray>(chart.records)) {
    numberHousesFrom(*records_, 10);
    for (int b = 1; b <= 10; ++b) benefic_[b] = planet(b).IsBenefic();
    prepare();

    Uchabala = calcUchabala();
    Mooladibala = calcMooladibala();
    Ojayugmabala = calcOjayugmabala();
    Kendrabala = calcKendrabala();
    Drekkanabala = calcDrekkanabala();
    TotalSthaanaBala = calcTotals({&Uchabala, &Mooladibala, &Ojayugmabala, &Kendrabala, &Drekkanabala});
    DigBala = calcDigBala();
    PakshaBala = calcPakshaBala();
    TribhagaBala = calcTribhagaBala();
    NisargikaBala = calcNisargikaBala();
    AbdaBala = calcAbdaMasaBala(360, 15);
    MasaBala = calcAbdaMasaBala(30, 30);
    VaraBala = calcVaraBala();
    HoraBala = calcHoraBala();
    DivaratriBala = calcDivaratriBala();
    AyanaBala = calcAyanaBala();
    YudhaBala = calcYudhaBala();
    TotalKalaBala = calcTotals({&PakshaBala, &DivaratriBala, &TribhagaBala, &AbdaBala, &MasaBala, &VaraBala,
                                &HoraBala, &AyanaBala, &YudhaBala});
    DrikBala = calcDrikBala();
    CheshtaBala = calcCheshtaBala();
    TotalShadBala = calcTotals({&DigBala, &TotalSthaanaBala, &TotalKalaBala, &CheshtaBala, &NisargikaBala, &DrikBala});
    ShadbalaInRupas = calcShadbalaInRupas();
    MinShadbalaReq = calcMinShadbalaReq();
    ShadbalaRatio = calcShadbalaRatio();
    RelativeRank = calcRelativeRank();
    Ishtaphala = calcIshtaKashtaphala(true);
    Kashtaphala = calcIshtaKashtaphala(false);
    TotalSubhaBala = calcTotalSubhaAsubha(true);
    TotalAsubhaBala = calcTotalSubhaAsubha(false);
    DrishtiPinda = calcDrishtiPinda();
}

// The working values of the birth moment.
void TkxShadbala::prepare() {
    dblSayanaLongitudes = chart_.sayana;
    dblLongitudes = chart_.nirayana;
    FSunsetDecimal = wholeMinutes(dblSayanaLongitudes[42]);
    FSunrisedecimal = wholeMinutes(dblSayanaLongitudes[41]);
    FMDiffValue = dblSayanaLongitudes[43] * 60;

    BDay = chart_.birthDay;
    BMon = chart_.birthMonth;
    BYear = chart_.birthYear;
    FBirthDecimal = chart_.birthHour + chart_.birthMinute / 60.0 + chart_.birthSecond / 3600.0;
    FBirthLongitude = chart_.longDegree + chart_.longMinute / 60.0;
    if (directionText(chart_.longDirection) == "E") FBirthLongitude = -FBirthLongitude;

    double b = FBirthDecimal, sr = FSunrisedecimal, ss = FSunsetDecimal;
    FDinaRatri = sr <= b && b <= ss ? "DAY" : "NIGHT";
    FDayAdjust = FDinaRatri == "NIGHT" && b <= 12 && b < sr ? 1 : 0;
    dblAhas = ss - sr;
    dblRatri = 24 - dblAhas;

    for (int i = 1; i <= 12; ++i) dblBhava[i] = chart_.bhavaMiddles[i];
}

TkxPlanet TkxShadbala::planet(int body) const { return TkxPlanet(records_, body); }

bool TkxShadbala::benefic(int body) const {
    return body >= 1 && body <= 10 ? benefic_[body] : planet(body).IsBenefic();
}

double TkxShadbala::Round(double v, int n) {
    // Powers of ten up to 10^22 are exact doubles, the same values pow gives.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double scale = n >= 0 && n <= 22 ? kPowers[n] : std::pow(10.0, n);
    return static_cast<double>(toLong(std::floor(v * scale + 0.5))) / scale;
}

int TkxShadbala::ZodiacofALongitude(double longitude) { return toInt(longitude / 30) + 1; }

int TkxShadbala::DisplacementBetweenTwoZodiacs(int from, int to) { return to - from + 1 + (to < from ? 12 : 0); }

int TkxShadbala::LordOfAZodiac(int sign) {
    static constexpr int kLord[13] = {0, 5, 4, 3, 1, 2, 3, 4, 5, 6, 7, 7, 6};
    return sign >= 1 && sign <= 12 ? kLord[sign] : 0;
}

int TkxShadbala::PermanentRelationshipOfPlanets(int p, int q) {
    if (p == q) return 3;
    if (p < 1 || p > 9 || q < 1 || q > 9) return 0;
    return kPermanent[p][q];
}

int TkxShadbala::TemporaryRelationshipOfPlanets(int signP, int signQ) {
    switch (DisplacementBetweenTwoZodiacs(signP, signQ)) {
        case 2: case 3: case 4: case 10: case 11: case 12: return 1;
        default: return -1;
    }
}

// Running sums over the rows in the given order, rounded after each addition.
TkxBala TkxShadbala::calcTotals(std::initializer_list<const TkxBala*> rows) const {
    TkxBala r;
    for (int p = 1; p <= 7; ++p) {
        double sum = 0;
        for (const TkxBala* row : rows) sum = Round(sum + row->FBala[p], 2);
        r.FBala[p] = sum;
    }
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcShadbalaInRupas() const {
    TkxBala r;
    for (int p = 1; p <= 7; ++p) r.FBala[p] = Round(TotalShadBala.FBala[p] / 60, 2);
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcMinShadbalaReq() const {
    TkxBala r;
    for (int p = 1; p <= 7; ++p) r.FBala[p] = kMinimum[p];
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcShadbalaRatio() const {
    TkxBala r;
    for (int p = 1; p <= 7; ++p) r.FBala[p] = Round(ShadbalaInRupas.FBala[p] / MinShadbalaReq.FBala[p], 2);
    r.Update();
    return r;
}

// Bubble sort by ratio, descending; only a strictly greater later ratio moves up, so equal
// ratios keep the lower body first.
TkxBala TkxShadbala::calcRelativeRank() const {
    int order[7];
    for (int i = 0; i < 7; ++i) order[i] = i + 1;
    for (int pass = 0; pass < 6; ++pass)
        for (int i = 0; i < 6 - pass; ++i)
            if (ShadbalaRatio.FBala[order[i + 1]] > ShadbalaRatio.FBala[order[i]]) std::swap(order[i], order[i + 1]);
    TkxBala r;
    for (int i = 0; i < 7; ++i) r.FBala[order[i]] = i + 1;
    r.Update();
    return r;
}

// The motional value of the auspicious and inauspicious results: the motional strength for
// Mercury to Saturn; for the Moon its elongation from the Sun, for the Sun its tropical distance
// from the winter solstice point, each folded to 0-180 and divided by 3.
double TkxShadbala::motionalValue(int body) const {
    if (body == 1) {
        double e = L(1) - L(2);
        if (e < 0) e += 360;
        if (e > 180) e = 360 - e;
        return e / 3;
    }
    if (body == 2) {
        double s = dblSayanaLongitudes[2] + 90;
        if (s > 360) s -= 360;
        if (s > 180) s = 360 - s;
        return s / 3;
    }
    return CheshtaBala.FBala[body];
}

TkxBala TkxShadbala::calcIshtaKashtaphala(bool ishta) const {
    TkxBala r;
    for (int p = 1; p <= 7; ++p) {
        double u = Uchabala.FBala[p], c = motionalValue(p);
        r.FBala[p] = ishta ? Round(std::sqrt(u * c), 2) : Round(std::sqrt((60 - u) * (60 - c)), 2);
    }
    r.Update();
    return r;
}

}  // namespace hv
