// The bhavas of a chart (equal and Sripathi) and the bhava of each body.
#include "astro/chart/TkxJCore.h"
#include "foundation/CalcUtil.h"

namespace hv {

namespace {

double keep(double x) { return CalcUtil::CorrectRangeofALongitude(x); }

}  // namespace

TkxJCore::Bhavas TkxJCore::BhavaSphudam() const {
    return JOSouthInput.BhavaCalculationMethod == 2 ? SripathiBhava() : FindEqualBhava();
}

TkxJCore::Bhavas TkxJCore::FindEqualBhava() const {
    Bhavas b{};
    double lagna = (*PlanetRef)[10].Longitude;
    for (int i = 1; i <= 12; ++i) {
        double middle = lagna + 30 * (i - 1);
        b[i] = TkxBhavaSpudam(keep(middle - 15), keep(middle), keep(middle + 15));
    }
    return b;
}

TkxJCore::Bhavas TkxJCore::SripathiBhava() const {
    const double g = ayanamsaInDegree_;
    double m[13] = {0};
    // The lagna and the meridian are brought into [0, 360) at once: a lagna left below 0 would
    // put the junction of bhavas 1 and 2 half a circle away.
    m[1] = keep(dbl_arrayBhavaSayana[1] - g);
    m[10] = keep(dbl_arrayBhavaSayana[10] - g);
    m[7] = keep(m[1] + 180);
    m[4] = keep(m[10] + 180);
    double q1 = keep(m[4] - m[1]) / 3;
    double q2 = keep(m[7] - m[4]) / 3;
    m[2] = keep(m[1] + q1);
    m[3] = keep(m[2] + q1);
    m[8] = keep(m[7] + q1);
    m[9] = keep(m[8] + q1);
    m[5] = keep(m[4] + q2);
    m[6] = keep(m[5] + q2);
    m[11] = keep(m[10] + q2);
    m[12] = keep(m[11] + q2);

    double start[13] = {0};
    for (int i = 1; i <= 6; ++i) {
        double next = m[i + 1] < m[i] ? m[i + 1] + 360 : m[i + 1];
        start[i + 1] = keep((m[i] + next) / 2);
    }
    for (int i = 8; i <= 12; ++i) start[i] = keep(start[i - 6] + 180);
    start[1] = keep(start[7] + 180);

    Bhavas b{};
    for (int i = 1; i <= 12; ++i) b[i] = TkxBhavaSpudam(start[i], m[i], start[i == 12 ? 1 : i + 1]);
    return b;
}

TkxJCore::Occupancy TkxJCore::BhavaOccupant() const {
    Occupancy out{};
    Bhavas bhavas = BhavaSphudam();
    int previous = 0;
    for (int body = 1; body <= 11; ++body) {
        double L = (*PlanetRef)[body].Longitude;
        int found = previous;  // no bhava qualifies: the previous body's bhava
        for (int j = 1; j <= 12; ++j) {
            double s = bhavas[j].bhavaStart, e = bhavas[j].bhavaEnd;
            // A bhava that spans 0 degrees holds its own start, as every other bhava does.
            bool inside = s <= e ? (s <= L && L < e) : (L < e || L >= s);
            if (inside) {
                found = j;
                break;
            }
        }
        out[body] = found;
        previous = found;
    }
    return out;
}

}  // namespace hv
