/*
 * Answers questions about one body of a chart by reading the shared records anew on each call, so
 * a changed record changes the next answer. Signs decide aspects, joining and dignity through
 * inclusive sign counts and small tables; the finer tests, such as combustion, peaks and
 * divisional signs, work from the longitude. The static helpers hold the circle arithmetic, and
 * the member tests feed them this body's sign or another's. Record reads go through recordAt and
 * table reads by body number through bodyIndex, so a bad body number raises IndexError. Sign and
 * longitude are separate fields and must agree.
 */
#include "astro/chart/TkxPlanet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/chart/TkxViews.h"
#include "foundation/Errors.h"
#include "foundation/MathUtils.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

// Dignities by body 1-11 (0 = none): exaltation, debilitation and moolatrikona signs.
constexpr int kExaltSign[12] = {0, 2, 1, 6, 12, 10, 4, 7, 3, 9, 0, 9};
// A 0 here, as in the other sign tables, equals no sign 1-12, so such a body never passes the
// test.
constexpr int kDebilSign[12] = {0, 8, 7, 12, 6, 4, 10, 1, 9, 3, 0, 10};
constexpr int kMoolaSign[12] = {0, 2, 5, 6, 7, 1, 9, 11, 0, 0, 0, 0};

struct Range {
    double low, high;  // inclusive; low > high means none
};
constexpr Range kNone{1, 0};
// Moolatrikona arcs (arc-minutes), deep exaltation and deep debilitation (degrees).
constexpr Range kMoolaArc[12] = {kNone,           {2040, 3000},   {7200, 8400},   {9960, 10200},
                                 {10800, 11700},  {0, 720},       {14400, 15000}, {18000, 19200},
                                 kNone,           kNone,          kNone,          kNone};
// The peak arcs are whole-circle degrees, not degrees within the sign: 30 to 33 is the first three
// degrees of sign 2.
constexpr Range kPeakExalt[12] = {kNone, {30, 33},  {0, 10},   {150, 165}, {330, 357}, {270, 298},
                                  {90, 95}, {180, 200}, kNone, kNone, kNone, kNone};
constexpr Range kPeakDebil[12] = {kNone, {210, 213}, {180, 190}, {330, 345}, {150, 177}, {90, 118},
                                  {270, 275}, {0, 20}, kNone, kNone, kNone, kNone};
// Combustion orbs (arc-minutes); -1 none.
constexpr int kCombustOrb[12] = {-1, 720, -1, 780, 540, 1020, 660, 900, -1, -1, -1, -1};

// Natural relationships, rows 1-9 against columns 1-8; everything else neutral.
constexpr int kPermanent[10][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 1, 0, 0, 0, 0, -1},     // Moon
    {0, 1, 0, 0, -1, 1, 1, -1, -1},   // Sun
    {0, -1, 1, 0, 1, 0, 0, 0, 1},     // Mercury
    {0, -1, -1, 1, 0, 0, 0, 1, 1},    // Venus
    {0, 1, 1, -1, 0, 0, 1, 0, -1},    // Mars
    {0, 1, 1, -1, -1, 1, 0, 0, 0},    // Jupiter
    {0, -1, -1, 1, 1, -1, 0, 0, 0},   // Saturn
    {0, 0, -1, 1, 1, 0, -1, 1, 0},    // Rahu
    {0, 0, 1, -1, 0, 1, 1, -1, 0},    // Ketu
};

[[noreturn]] void outOfTable(int index, int length) {
    throw IndexError("Index " + std::to_string(index) + " out of bounds for length " + std::to_string(length));
}

// The length passed must be the table's own size, because the plain arrays do not check their
// index.
int bodyIndex(int body, int length) {
    if (body < 0 || body >= length) outOfTable(body, length);
    return body;
}

bool inRange(const Range& r, double x) { return r.low <= r.high && r.low <= x && x <= r.high; }

bool isKendra(int displacement) {
    return displacement == 1 || displacement == 4 || displacement == 7 || displacement == 10;
}

// Sign numbers that come out 0 mod 12 are 12.
int sign12(long long n) {
    int r = static_cast<int>(n % 12);
    // The remainder keeps the sign of n, so -1 gives -1 here and is lifted to 11.
    if (r < 0) r += 12;
    return r == 0 ? 12 : r;
}

// Rounds half up at eleven decimals, which puts a value a hair below a division boundary back on
// it.
double round11(double x) {
    static const double scale = MathUtils::pow(10, 11);
    return std::floor(x * scale + 0.5) / scale;
}

}  // namespace

const TkxPlanetRef& TkxPlanet::ref(int body) const { return recordAt(planetRef_, body); }
int TkxPlanet::sign() const { return ref(value_).Rasi; }
int TkxPlanet::house() const { return ref(value_).House; }

// One subtraction is enough for houses 1-12: with reference sign 10, house 5 gives 14, which
// becomes sign 2.
int TkxPlanet::houseSign(int h) const {
    int s = ref(0).Rasi + h - 1;
    return s > 12 ? s - 12 : s;
}

// Both arguments must lie within one turn, as a single 21600 is added when b is ahead: 100 and
// 21500 give 200.
double TkxPlanet::AntiClockwiseAngularDistanceBetweenTwoAstroLongitudes(double a, double b) {
    return a >= b ? a - b : a + 21600 - b;
}

double TkxPlanet::ClockwiseAngularDistanceBetweenTwoAstroLongitudes(double a, double b) {
    return b >= a ? b - a : b + 21600 - a;
}

double TkxPlanet::MinimumAngularDistanceBetweenTwoAstroLongitudes(double a, double b) {
    return std::min(AntiClockwiseAngularDistanceBetweenTwoAstroLongitudes(a, b),
                    ClockwiseAngularDistanceBetweenTwoAstroLongitudes(a, b));
}

// Counts both ends, so a sign to itself is 1, and 11 to 2 is 4 (11, 12, 1, 2).
int TkxPlanet::DisplacementBetweenTwoZodiacs(int from, int to) { return to < from ? to - from + 13 : to - from + 1; }

// Each body but 10 and 11 aspects the 7th sign; 5, 6 and 7 add two more. The body number is not
// checked, so an unknown one is treated as having the 7th only.
bool TkxPlanet::DoesAPlanetAspectARasi(int planet, int fromSign, int toSign) {
    int d = DisplacementBetweenTwoZodiacs(fromSign, toSign);
    switch (planet) {
        case 10: return false;
        case 11: return d == 2 || d == 12;
        case 5: return d == 7 || d == 4 || d == 8;
        case 6: return d == 7 || d == 5 || d == 9;
        case 7: return d == 7 || d == 3 || d == 10;
        default: return d == 7;
    }
}

// Leaves out the 7th, and also the 2nd and 12th that body 11 has in the general test.
bool TkxPlanet::DoesAPlanetHaveSpecialAspectOnARasi(int planet, int fromSign, int toSign) {
    int d = DisplacementBetweenTwoZodiacs(fromSign, toSign);
    switch (planet) {
        case 5: return d == 4 || d == 8;
        case 6: return d == 5 || d == 9;
        case 7: return d == 3 || d == 10;
        default: return false;
    }
}

int TkxPlanet::Avastha() const {
    int a = static_cast<int>(std::fmod(Longitude(), 30) / 6) + 1;
    // Five steps of 6 degrees, counted backwards in even signs: 40 degrees is 10 into sign 2, so a
    // is 2 and the state is 4.
    int state = sign() % 2 == 1 ? a : 6 - a;
    return state >= 1 && state <= 4 ? state : 5;
}

int TkxPlanet::PermanentRelationshipWith(int planet) const {
    if (planet == value_) return 3;
    bodyIndex(value_, 12);
    bodyIndex(planet, 12);
    // Must follow the range checks: bodies up to 11 without a row or column are neutral, while 12
    // raises IndexError.
    if (value_ > 9 || planet > 8) return 0;
    // The table is read from this body's side and is not symmetric: Moon to Mercury is 1, Mercury
    // to Moon is -1.
    return kPermanent[value_][planet];
}

// Friends are the bodies up to three signs away on either side; one in the same sign counts 1 and
// so is an enemy.
int TkxPlanet::TemporaryRelationshipWith(int planet) const {
    if (planet == value_) return 3;
    int d = DisplacementBetweenTwoZodiacs(sign(), ref(planet).Rasi);
    return (d == 2 || d == 3 || d == 4 || d == 10 || d == 11 || d == 12) ? 1 : -1;
}

int TkxPlanet::FiveFoldRelationshipWith(int planet) const {
    int permanent = PermanentRelationshipWith(planet);
    // The sum below never exceeds 2, so 3 can only mean the same body.
    if (permanent == 3) return 3;
    return permanent + TemporaryRelationshipWith(planet);
}

TkxHouse TkxPlanet::House() const { return TkxHouse(planetRef_, house()); }

// Counts from the other body's sign to this one. Direction matters: Mars in sign 1 aspects sign 4
// by its 4th, but from 4 back to 1 the count is 10.
bool TkxPlanet::IsAspectedByAPlanet(int planet) const {
    return DoesAPlanetAspectARasi(planet, ref(planet).Rasi, sign());
}

bool TkxPlanet::IsAspectingAHouse(int h) const { return DoesAPlanetAspectARasi(value_, sign(), houseSign(h)); }

bool TkxPlanet::IsAspectingAPlanet(int planet) const {
    return DoesAPlanetAspectARasi(value_, sign(), ref(planet).Rasi);
}

// Asked about the body itself this is false: joining excludes it, and a count of 1 matches no
// aspect rule.
bool TkxPlanet::IsAssociatedByAPlanet(int planet) const {
    return IsJoiningAPlanet(planet) || IsAspectedByAPlanet(planet);
}

bool TkxPlanet::IsAssociatingAHouse(int h) const { return house() == h || IsAspectingAHouse(h); }

bool TkxPlanet::IsAssociatingAPlanet(int planet) const {
    return IsJoiningAPlanet(planet) || IsAspectingAPlanet(planet);
}

// Any one ground cancels the debilitation: the lord of the sign, the body exalted in it or the
// lord of the opposite sign stands in a kendra from the Moon or Lagna, or the sign's lord stands
// in a sign this body rules.
bool TkxPlanet::IsBanga() const {
    if (!IsDebilitated()) return false;
    const int moonSign = ref(1).Rasi;
    const int lagnaSign = ref(10).Rasi;
    auto kendraFromMoon = [&](int body) { return isKendra(DisplacementBetweenTwoZodiacs(moonSign, ref(body).Rasi)); };
    auto kendraFromLagna = [&](int body) {
        return isKendra(DisplacementBetweenTwoZodiacs(lagnaSign, ref(body).Rasi));
    };
    const int s = sign();
    const int L = kxConstants::kxRasiLord[s];
    // The Moon is left out because counted from itself it is always 1, which would pass as a
    // kendra.
    if (L != 1 && kendraFromMoon(L)) return true;
    if (kendraFromLagna(L)) return true;
    int exalted = TkxRasi(planetRef_, s).ExaltedPlanet();
    // Zero means no exalted body and would otherwise read the reference record; 8 and 9 are not
    // accepted as cancelling.
    if (exalted >= 1 && exalted <= 7) {
        if (exalted != 1 && kendraFromMoon(exalted)) return true;
        if (kendraFromLagna(exalted)) return true;
    }
    int seventh = s + 6 > 12 ? s - 6 : s + 6;
    int X = kxConstants::kxRasiLord[seventh];
    // If this body rules the opposite sign itself, its own place is not taken as a ground.
    if (X != value_) {
        if (X != 1 && kendraFromMoon(X)) return true;
        if (kendraFromLagna(X)) return true;
    }
    // This body already stands in L's sign, so the last ground is an exchange of signs.
    return kxConstants::kxRasiLord[ref(L).Rasi] == value_;
}

// Each tithi is 720 arc-minutes of the Moon's lead over the Sun. Moon at 10 and Sun at 350 give
// -340, then 20 degrees, and so tithi 2.
int TkxPlanet::Tithi() const {
    double d = ref(1).Longitude - ref(2).Longitude;
    if (d < 0) d += 360;
    return static_cast<int>(std::floor(d * 60 / 720)) + 1;
}

bool TkxPlanet::MoonBenefic() const {
    // Tithis 6 to 20 mean a lead from 60 up to, but not including, 240 degrees.
    int t = Tithi();
    return t >= 6 && t <= 20;
}

bool TkxPlanet::MercuryBenefic() const {
    int mercury = ref(3).Rasi;
    // Sun, Mars or Saturn in the sign settles it before the Moon is looked at; a shared sign with
    // the Moon then passes on the Moon's own state.
    if (mercury == ref(2).Rasi || mercury == ref(5).Rasi || mercury == ref(7).Rasi) return false;
    if (mercury == ref(1).Rasi) return MoonBenefic();
    return true;
}

bool TkxPlanet::IsBenefic() const {
    switch (value_) {
        case 1: return MoonBenefic();
        case 3: return MercuryBenefic();
        case 4:
        case 6: return true;
        default: return false;
    }
}

// Not the plain opposite of IsBenefic: for body 10 both are false.
bool TkxPlanet::IsMalefic() const {
    switch (value_) {
        case 1: return !MoonBenefic();
        case 3: return !MercuryBenefic();
        case 2:
        case 5:
        case 7:
        case 8:
        case 9:
        case 11: return true;
        default: return false;
    }
}

bool TkxPlanet::IsCombust() const {
    if (value_ == 2) return false;
    int orb = kCombustOrb[bodyIndex(value_, 12)];
    if (orb < 0) return false;
    // The shorter way round is needed across 0 Aries: Mercury at 355 and the Sun at 2 degrees are
    // 420 arc-minutes apart, within Mercury's 780.
    double distance = MinimumAngularDistanceBetweenTwoAstroLongitudes(Longitude() * 60, ref(2).Longitude * 60);
    return distance <= orb;
}

bool TkxPlanet::IsDebilitated() const { return kDebilSign[bodyIndex(value_, 12)] == sign(); }
bool TkxPlanet::IsExalted() const { return kExaltSign[bodyIndex(value_, 12)] == sign(); }

bool TkxPlanet::IsHavingViseshalDrishtiOn(int planet) const {
    return DoesAPlanetHaveSpecialAspectOnARasi(value_, sign(), ref(planet).Rasi);
}

bool TkxPlanet::IsHavingViseshalDrishtiOnHouse(int h) const {
    return DoesAPlanetHaveSpecialAspectOnARasi(value_, sign(), houseSign(h));
}

bool TkxPlanet::IsOnViseshalDrishtiOf(int planet) const {
    return DoesAPlanetHaveSpecialAspectOnARasi(planet, ref(planet).Rasi, sign());
}

bool TkxPlanet::IsInKendra() const {
    // A record's house is 0 until a reference sign is set, and then neither this nor the trikona
    // test holds.
    int h = house();
    return h == 1 || h == 4 || h == 7 || h == 10;
}

bool TkxPlanet::IsInTrikona() const {
    int h = house();
    return h == 1 || h == 5 || h == 9;
}

bool TkxPlanet::IsInKendraOrTrikona() const { return IsInKendra() || IsInTrikona(); }

// Narrower than the sign test below: the Sun at 125 degrees is 7500 and inside its arc, but at 145
// only the sign matches.
bool TkxPlanet::IsInMoolaTrikona() const { return inRange(kMoolaArc[bodyIndex(value_, 12)], Longitude() * 60); }
bool TkxPlanet::IsInMoolaTrikonaRasi() const { return kMoolaSign[bodyIndex(value_, 12)] == sign(); }
bool TkxPlanet::IsPeakExalted() const { return inRange(kPeakExalt[bodyIndex(value_, 12)], Longitude()); }
bool TkxPlanet::IsPeakDebilitated() const { return inRange(kPeakDebil[bodyIndex(value_, 12)], Longitude()); }

bool TkxPlanet::IsInOwnHouse() const { return House().Rasi().Lord().Value() == value_; }

// Compares the sign with the ninth-part sign: 2 degrees gives 1 and 1, while 40 degrees gives 2
// and 1.
bool TkxPlanet::IsInVargottama() const { return Varga(1) == Varga(6); }

bool TkxPlanet::IsJoiningAPlanet(int planet) const {
    // Without this a body would always join itself.
    if (planet == value_) return false;
    return ref(planet).Rasi == sign();
}

bool TkxPlanet::IsRetrograde() const { return ref(value_).Retrograde < 0; }

bool TkxPlanet::IsWeakInRasi() const {
    const auto& row = kxConstants::kxWeekHouses[bodyIndex(value_, 8)];
    int s = sign();
    // Zero entries are fillers in the row and must not match.
    return std::any_of(row.begin(), row.end(), [s](int entry) { return entry != 0 && entry == s; });
}

bool TkxPlanet::IsWithEnemy() const {
    const auto& e = kxConstants::kxEnemyPlanets[bodyIndex(value_, 8)];
    TkxHouse h = House();
    // Rahu and Ketu are asked about for every body, apart from the three in its row.
    return h.OccupiedBy(e[0], e[1], e[2]) || h.OccupiedBy(9, 8);
}

double TkxPlanet::Longitude() const { return ref(value_).Longitude; }

// These are Varga's kind numbers, not part counts: 6 is the ninths and 8 the twelfths.
int TkxPlanet::SapthaVargaBala() const { return VargaBala({1, 2, 3, 5, 6, 8, 13}); }

TkxStar TkxPlanet::Star() const { return TkxStar(planetRef_, value_); }

int TkxPlanet::Varga(int kind) const {
    const double L = Longitude();
    // Written as a negation so that a NaN longitude also gives -1.
    if (!(L >= 0 && L < 360)) return -1;
    if (kind < 1 || kind > 16) return -2;
    const int s0 = static_cast<int>(std::floor(L / 30));
    const double f = L / 30 - s0;
    // At 40 degrees f * 30 comes out just under 10; unrounded, the body would fall in the first
    // third instead of the second.
    const double deg = round11(f * 30);
    const bool odd = (s0 + 1) % 2 == 1;
    // Numbers the parts on from 0 Aries without restarting in each sign: 40 degrees in ninths is
    // part 13, which sign12 turns into 1.
    auto part = [&](int parts) { return static_cast<long long>(std::floor(L * parts / 30)) + 1; };
    // D24, D40, D45 and D60 number the parts n of the whole circle and the sign s holding them.
    auto circlePart = [&](int parts, long long& n, long long& s) {
        n = static_cast<long long>(std::trunc(L * parts / 30)) + 1;
        s = static_cast<long long>(std::ceil(static_cast<double>(n) / parts));
        long long r = n % parts;
        // Place within the sign, the last part being 0 and so restored: 40 degrees in 24ths gives
        // n 33, s 2 and place 9.
        return r == 0 ? parts : r;
    };
    switch (kind) {
        case 1: return s0 + 1;
        case 2: return odd ? (deg < 15 ? 5 : 4) : (deg < 15 ? 4 : 5);
        case 3: return sign12(s0 + 1 + (deg < 10 ? 0 : deg < 20 ? 4 : 8));
        case 4: return sign12(s0 + 1 + (deg < 7.5 ? 0 : deg < 15 ? 3 : deg < 22.5 ? 6 : 9));
        case 5: return sign12(part(7));
        case 6: return sign12(part(9));
        // Tenths count from the sign itself when odd and from its ninth when even: 40 degrees
        // gives 1 + 3 + 9 = 13, so sign 1.
        case 7: return sign12(s0 + static_cast<long long>(std::trunc(round11(f * 10))) + (odd ? 1 : 9));
        case 8: return sign12(s0 + 1 + static_cast<long long>(std::trunc(round11(f * 12))));
        case 9: return sign12(part(16));
        case 10: return sign12(part(20));
        case 11: {
            long long n, s;
            // The first part falls in sign 5 for odd signs and 4 for even ones.
            int r = sign12(circlePart(24, n, s)) + (s % 2 == 1 ? 4 : 3);
            return r > 12 ? r - 12 : r;
        }
        case 12: return sign12(part(27));
        case 13:
            // Five unequal parts; in even signs both the widths and the order are mirrored.
            if (odd) return deg < 5 ? 1 : deg < 10 ? 11 : deg < 18 ? 9 : deg < 25 ? 3 : 7;
            return deg < 5 ? 2 : deg < 12 ? 6 : deg < 20 ? 12 : deg < 25 ? 10 : 8;
        case 14: {
            long long n, s;
            int r = sign12(circlePart(40, n, s)) + (s % 2 == 0 ? 6 : 0);
            return r > 12 ? r - 12 : r;
        }
        case 15: {
            long long n, s;
            int r = sign12(circlePart(45, n, s)) + (s % 3 == 1 ? 0 : s % 3 == 2 ? 4 : 8);
            return r > 12 ? r - 12 : r;
        }
        default: {  // 16, D60
            long long n, s;
            int v = static_cast<int>(circlePart(60, n, s) % 12);
            // Counts from the sign itself; a remainder of 0 is the twelfth place, hence s + 11.
            int r = v > 0 ? v + static_cast<int>(s) - 1 : static_cast<int>(s) + 11;
            return r > 12 ? r - 12 : r;
        }
    }
}

int TkxPlanet::VargaBala(const std::vector<int>& kinds) const {
    const auto& points = kxConstants::kxVargaBalaPoints[bodyIndex(value_, 10)];
    int sum = 0;
    for (int k : kinds) {
        if (k <= 0) continue;
        int v = Varga(k);
        // Varga's -1 and -2 must stop here, before they index the lord table; a kind above 16
        // therefore raises IndexError.
        if (v < 1 || v > 12) outOfTable(v, 13);
        sum += points[kxConstants::kxRasiLord[v]];
    }
    return sum;
}

}  // namespace hv
