// Directional strength and the time strengths (kala bala) of the planetary strength.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "astro/chart/TkxViews.h"
#include "astro/engine/TkxShadbala.h"
#include "foundation/CalcUtil.h"
#include "foundation/Calendar.h"

namespace hv {

namespace {

// Lords of the weekdays 1 Sunday .. 7 Saturday.
constexpr int kWeekdayLord[8] = {0, 2, 1, 5, 3, 6, 4, 7};

// Add 360 when negative, then take the other side of the circle when above 180.
double folded(double e) {
    if (e < 0) e += 360;
    if (e > 180) e = 360 - e;
    return e;
}

// The civil date `daysBack` days before the given one, at 00:00 of the default zone.
Calendar dateBefore(int year, int month, int day, int daysBack) {
    Calendar c(year, month - 1, day);
    c.add(Calendar::DATE, -daysBack);
    return c;
}

int64_t dayNumber(const Calendar& c) { return Calendar::daysFromCivil(c.year(), c.month1(), c.day()); }

}  // namespace

TkxBala TkxShadbala::calcDigBala() const {
    // Reference bhava: Moon and Venus the 10th, Sun and Mars the 4th, Mercury and Jupiter the
    // 7th, Saturn the 1st.
    static constexpr int kBhava[8] = {0, 10, 4, 7, 10, 4, 7, 1};
    TkxBala r;
    for (int p = 1; p <= 7; ++p) r.FBala[p] = Round(folded(L(p) - dblBhava[kBhava[p]]) / 180 * 60, 2);
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcPakshaBala() const {
    double x = folded(L(1) - L(2)) * 60 / 180;
    TkxBala r;
    for (int p = 1; p <= 7; ++p) r.FBala[p] = benefic(p) ? Round(x, 2) : Round(60 - x, 2);
    r.FBala[1] = Round(2 * r.FBala[1], 2);
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcTribhagaBala() const {
    double b = FBirthDecimal, sr = FSunrisedecimal, ss = FSunsetDecimal, A = dblAhas, R = dblRatri;
    TkxBala r;
    r.FBala[6] = 60;
    if (FDinaRatri == "DAY") {
        int lord = b < sr + A / 3 ? 3 : b < sr + 2 * A / 3 ? 2 : 7;
        r.FBala[lord] = 60;
    } else {
        double t = b < 12 ? b + 24 : b;
        int lord = t < ss + R / 3 ? 1 : t < ss + 2 * R / 3 ? 4 : 5;
        r.FBala[lord] = 60;
    }
    r.Update();
    return r;
}

// The year lord (period 360 days, 15 virupas) or month lord (30 days, 30 virupas): the lord of
// the weekday on which the period holding the astrological birth day began, counted from
// 24 August 1805.
TkxBala TkxShadbala::calcAbdaMasaBala(int period, double points) const {
    Calendar d = dateBefore(BYear, BMon, BDay, FDayAdjust);
    int64_t n = std::llabs(dayNumber(d) - Calendar::daysFromCivil(1805, 8, 24)) - 1;
    int64_t rest = n - period * (n / period);
    d.add(Calendar::DATE, -rest);
    TkxBala r;
    r.FBala[kWeekdayLord[d.weekday()]] = points;
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcVaraBala() {
    Calendar d = dateBefore(BYear, BMon, BDay, FDayAdjust);
    FVaradipati = kWeekdayLord[d.weekday()];
    TkxBala r;
    r.FBala[FVaradipati] = 45;
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcHoraBala() const {
    // Hour lords in Chaldean order, repeated so that 24 of them follow any weekday lord.
    static constexpr std::string_view kOrder = "2431765";
    static constexpr std::string_view kHours = "24317652431765243176524317652431765";
    TkxBala r;
    std::size_t k = kOrder.find(static_cast<char>('0' + FVaradipati));
    if (k == std::string_view::npos) return r;
    double t = FBirthDecimal;
    if (FDinaRatri == "NIGHT" && t < 12) t += 24;
    int e = static_cast<int>(std::trunc(std::fabs(t - FSunrisedecimal)));
    if (e > 23) e = 23;
    r.FBala[kHours[k + e] - '0'] = 60;
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcDivaratriBala() const {
    double noon = FSunrisedecimal + (FSunsetDecimal - FSunrisedecimal) / 2;
    double x = CalcUtil::CorrectRangeofALongitude((FBirthDecimal - (noon - 12)) * 15);
    if (x > 180) x = 360 - x;
    double d = x / 3;
    TkxBala r;
    for (int p : {1, 5, 7}) r.FBala[p] = Round(60 - d, 2);
    for (int p : {2, 6, 4}) r.FBala[p] = Round(d, 2);
    r.FBala[3] = 60;
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcAyanaBala() const {
    // Declination by 15-degree steps of the distance from the equinox: (step, base) in
    // arc-minutes.
    static constexpr double kStep[6] = {362, 341, 299, 236, 150, 52};
    static constexpr double kBase[6] = {0, 362, 703, 1002, 1238, 1388};
    TkxBala r;
    for (int p = 1; p <= 7; ++p) {
        double T = dblSayanaLongitudes[p], B;
        bool north;
        if (T < 90) B = T, north = true;
        else if (T < 180) B = 180 - T, north = true;
        else if (T < 270) B = T - 180, north = false;
        else B = 360 - T, north = false;
        int k = static_cast<int>(std::trunc(B / 15));
        double delta;
        if (k >= 6) {
            delta = 24;
        } else {
            double rest = B - 15 * k;
            delta = (kBase[k] + rest * kStep[k] / 15) / 60;
        }
        bool plus;
        if (p == 3) plus = true;
        else if (p == 1 || p == 7) plus = !north;
        else plus = north;
        r.FBala[p] = Round((plus ? 24 + delta : 24 - delta) * 60 / 48, 2);
    }
    r.FBala[2] = Round(2 * r.FBala[2], 2);
    r.Update();
    return r;
}

TkxBala TkxShadbala::calcYudhaBala() const {
    static constexpr double kDiameter[8] = {0, 0, 0, 6.6, 16.6, 9.4, 190.4, 158.0};
    auto strength = [this](int p) {
        return DigBala.FBala[p] + TotalSthaanaBala.FBala[p] + DivaratriBala.FBala[p] + PakshaBala.FBala[p] +
               TribhagaBala.FBala[p] + AbdaBala.FBala[p] + MasaBala.FBala[p] + VaraBala.FBala[p] +
               HoraBala.FBala[p] + AyanaBala.FBala[p];
    };
    TkxBala r;
    for (int i = 3; i <= 7; ++i) {
        for (int j = i + 1; j <= 7; ++j) {
            double diff = L(i) - L(j);
            if (diff < 0) diff += 360;
            if (!(diff < 1 || diff > 359)) continue;
            double q = std::fabs((strength(i) - strength(j)) / (kDiameter[i] - kDiameter[j]));
            // Within a degree behind: i is slightly ahead of j and loses.
            int winner = diff < 1 ? j : i, loser = diff < 1 ? i : j;
            r.FBala[winner] = Round(r.FBala[winner] + q, 2);
            r.FBala[loser] = Round(r.FBala[loser] - q, 2);
        }
    }
    r.Update();
    return r;
}

}  // namespace hv
