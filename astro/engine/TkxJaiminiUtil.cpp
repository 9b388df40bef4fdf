/*
 * Derives Jaimini points from a chart held by reference. FindYogi works from the Moon and Sun
 * longitudes stored at construction and keeps its record for the yogi getters, while JaiminiKaraka
 * reads the chart's longitudes at the time of the call. JaiminiKaraka must run before the karaka
 * getters and karakamsa, since the list holds zeros until then. JaiminiPada depends on neither.
 */
#include "astro/engine/TkxJaiminiUtil.h"

#include <utility>

#include "astro/chart/TkxJCore.h"
#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"

namespace hv {

TkxJaiminiUtil::TkxJaiminiUtil(TkxJCore& chart)
    : MoonLong(chart.NirayanaLongitudesArray()[1]), SunLong(chart.NirayanaLongitudesArray()[2]), objJCore(chart) {}

const TkxYogi& TkxJaiminiUtil::yogi() const {
    if (!Yogi) throw MissingObjectError("The yogi point has not been computed");
    return *Yogi;
}

int TkxJaiminiUtil::AvayogiPlanet() const { return yogi().AvayogiPlanet; }
int TkxJaiminiUtil::AvayogiStar() const { return yogi().AvayogiStar; }
int TkxJaiminiUtil::DuplicateYogi() const { return yogi().DuplicateYogi; }
int TkxJaiminiUtil::YogiPlanet() const { return yogi().YogiPlanet; }
double TkxJaiminiUtil::YogiPoint() const { return yogi().YogiPoint; }
int TkxJaiminiUtil::YogiStar() const { return yogi().YogiStar; }

TkxYogi TkxJaiminiUtil::FindYogi() {
    // The Moon plus the Sun plus 93 degrees 20 minutes, in arc-minutes on the circle of 21600: a
    // full circle is 0, so the point and its sign stay inside the zodiac.
    double x = MoonLong * 60 + SunLong * 60 + 5580 + 20;
    // Two longitudes below 360 degrees plus 5600 minutes stay under 48800, so two subtractions are
    // enough. Moon 350 and Sun 340 give 47000, then 3800.
    if (x >= 21600) x -= 21600;
    if (x >= 21600) x -= 21600;
    TkxYogi y;
    y.YogiPoint = x / 60;
    // A star spans 800 minutes and a sign 1800, so 3800 lies in star 5 and sign 3.
    y.YogiStar = toInt(x / 800) + 1;
    if (y.YogiStar > 27) y.YogiStar -= 27;
    y.YogiPlanet = kxConstants::kxStarLord[y.YogiStar];
    y.DuplicateYogi = kxConstants::kxRasiLord[toInt(x / 1800) + 1];
    // Five stars further on, wrapping after 27: star 25 leads to star 3.
    y.AvayogiStar = y.YogiStar + 5;
    if (y.AvayogiStar > 27) y.AvayogiStar -= 27;
    y.AvayogiPlanet = kxConstants::kxStarLord[y.AvayogiStar];
    Yogi = y;
    return y;
}

const TkxJaiminiUtil::Karakas& TkxJaiminiUtil::JaiminiKaraka() {
    const LongitudeArray& n = objJCore.NirayanaLongitudesArray();
    std::array<double, 8> degrees{};
    for (int b = 1; b <= 7; ++b) {
        // Degrees run within the sign: 95.5 becomes 5.5.
        degrees[b] = n[b] - 30 * toInt(n[b] / 30);
        resultKaraka[b] = b;
    }
    // Exchange sort, most degrees first; equal values keep the lower body number first.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 1; i < 7; ++i)
            if (degrees[resultKaraka[i]] < degrees[resultKaraka[i + 1]]) {
                // Swapping only on a strictly smaller value also lets the loop end; equal
                // neighbours would otherwise swap for ever.
                std::swap(resultKaraka[i], resultKaraka[i + 1]);
                swapped = true;
            }
    }
    return resultKaraka;
}

TkxJaiminiUtil::Padas TkxJaiminiUtil::JaiminiPada() {
    TkxContainer view = objJCore.FromPos(10);
    std::array<int, 12> S{};
    for (int b = 1; b <= 11; ++b) S[b] = view.PlanetOf(b).House().Rasi().Value();
    Padas pada{};
    for (int h = 1; h <= 12; ++h) {
        // Sign of house h, counted from the lagna's sign in S[10].
        int s = S[10] + h - 1;
        if (s > 12) s -= 12;
        int L = S[kxConstants::kxRasiLord[s]];  // the sign in which the house's lord stands
        // The pada lies as far beyond the lord as the lord lies beyond the house. House sign 11
        // with its lord in sign 2 gives d = 3 and pada 5. A lord in the house's own sign or the
        // seventh from it gives the house sign again.
        int d = L - s;
        if (d < 0) d += 12;
        int p = L + d;
        if (p > 12) p -= 12;
        pada[h] = p;
    }
    return pada;
}

int TkxJaiminiUtil::karakamsa() { return objJCore.FromPos(10).PlanetOf(resultKaraka[1]).Varga(6); }

}  // namespace hv
