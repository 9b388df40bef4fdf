// Sunrise, sunset, the day-part upagrahas and the weekday of the birth-moment astronomy.
#include <cmath>

#include "astro/chart/KxJMCalc.h"
#include "foundation/Calendar.h"
#include "foundation/CalcUtil.h"
#include "foundation/MathUtils.h"

namespace hv {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegPerRad = 57.29577951308232;

// Day parts (1-8) of Kala, Mrityu, Ardhaprahara, Yamakantaka and Gulika by weekday 1-7.
constexpr int kDayParts[8][5] = {{0, 0, 0, 0, 0},    {1, 3, 4, 5, 7}, {7, 2, 3, 4, 6}, {6, 1, 2, 3, 5},
                                 {5, 7, 1, 2, 4},    {4, 6, 7, 1, 3}, {3, 5, 6, 7, 2}, {2, 4, 5, 6, 1}};
constexpr int kNightParts[8][5] = {{0, 0, 0, 0, 0},  {4, 6, 7, 1, 3}, {3, 5, 6, 7, 2}, {2, 4, 5, 6, 1},
                                   {1, 3, 4, 5, 7},  {7, 2, 3, 4, 6}, {6, 1, 2, 3, 5}, {5, 7, 1, 2, 4}};
// Ghatis from sunrise (day birth) or sunset (night birth) of the ghati Gulika by weekday 1-7.
constexpr int kDayGhati[8] = {0, 26, 22, 18, 14, 10, 6, 2};
constexpr int kNightGhati[8] = {0, 10, 6, 2, 26, 22, 18, 14};

// Rounds hours to a whole minute and marks the result with 0.001 hour.
double toWholeMinute(double hours) {
    double h = std::trunc(hours);
    double m = std::floor((hours - h) * 60 + 0.5);
    return h + m / 60 + 0.001;
}

}  // namespace

XY kxJMCalc::SunCalc(double sunLongitude, double sunLatitude) {
    double lam = sunLongitude / kDegPerRad;
    double beta = sunLatitude / kDegPerRad;
    double decl = MathUtils::asin(std::cos(beta) * std::sin(lam) * std::sin(kxOB) + std::sin(beta) * std::cos(kxOB));
    double Z = (TZ * 360 / 24 - L5 * kDegPerRad) / 15;
    planetsR[43] = Z;
    double y = -std::tan(LA) * std::tan(decl);
    double H = (kPi - (MathUtils::atan(y / std::sqrt(1 - y * y)) + 1.5708)) * 0.5 / kPi * 24;
    double E = (-7.67 * std::sin(lam - 4.945106819522484) + 9.87 * std::sin(2 * lam)) / 60;
    double cd = std::cos(decl), sl = std::sin(LA);
    double K = (3.33333333333333 / std::sqrt(cd * cd - sl * sl)) / 60;
    return XY(toWholeMinute(12 - H - E - K - Z), toWholeMinute(12 + H - E + K - Z));
}

std::array<double, 12> kxJMCalc::GetGulikaLongitude(const XY& r) {
    double s = r.x, e = r.y;
    int w = kxDOW(BirthYear, BirthMon, BirthDay);
    double j = julianDay;
    double b = WT - TZ;  // the birth clock time as entered

    bool day = s < b && b < e;
    double D = e - s;
    double P, base;
    int g;
    const int* parts;
    if (day) {
        P = D / 8;
        base = s;
        parts = kDayParts[w];
        g = kDayGhati[w];
    } else {
        if (b < s) {  // before sunrise: the night of the previous day
            j -= 1;
            w = w == 1 ? 7 : w - 1;
        }
        P = (24 - D) / 8;
        base = e;
        parts = kNightParts[w];
        g = kNightGhati[w];
    }

    // A moment of the night at 24 hours or more falls on the next day number.
    auto longitudeAt = [&](double& t) {
        double dayNumber = j;
        if (t >= 24) {
            t -= 24;
            dayNumber = j + 1;
        }
        return UpaGrahaCalc(t, dayNumber);
    };

    // Periods in the order Kala, Mrityu, Ardhaprahara, Yamakantaka, Gulika.
    double start[5], end[5], startLon[5], endLon[5];
    for (int i = 0; i < 5; ++i) {
        end[i] = base + parts[i] * P;
        start[i] = end[i] - P;
        startLon[i] = longitudeAt(start[i]);
        endLon[i] = longitudeAt(end[i]);
    }
    double ghati = base + (day ? D : 24 - D) / 12 * g / 2.5;

    std::array<double, 12> u{};
    for (int i = 0; i < 5; ++i) u[i + 1] = GulikadiMethod == 2 ? endLon[i] : startLon[i];
    u[11] = longitudeAt(ghati);

    upagrahaStartEnd = {};
    upagrahaStartEnd[1] = XY(start[0], end[0]);  // Kala
    upagrahaStartEnd[2] = XY(start[2], end[2]);  // Ardhaprahara
    upagrahaStartEnd[3] = XY(start[1], end[1]);  // Mrityu
    upagrahaStartEnd[4] = XY(start[3], end[3]);  // Yamakantaka
    upagrahaStartEnd[5] = XY(start[4], end[4]);  // Gulika
    return u;
}

double kxJMCalc::UpaGrahaCalc(double time, double dayNumber) const {
    double ut = time + TZ;
    double T = (dayNumber - 2415020 + ut / 24 - 0.5) / 36525;
    double ramc =
        CalcUtil::Mod360((ut + 6.6460656 + 2400.0513 * T + 0.0000258 * T * T) * 15 - L5 * kDegPerRad) / kDegPerRad;
    double eps = (23.452294 - 0.0130125 * T) / kDegPerRad;
    double a = MathUtils::atan(std::cos(ramc) / (-std::sin(ramc) * std::cos(eps) - std::tan(LA) * std::sin(eps)));
    if (a < 0) a += kPi;
    if (std::cos(ramc) < 0) a += kPi;
    return CalcUtil::Mod360(a * kDegPerRad);
}

int kxJMCalc::kxDOW(int year, int month, int day) {
    return Calendar(year, month - 1, day, 0, 45, 0).weekday();
}

}  // namespace hv
