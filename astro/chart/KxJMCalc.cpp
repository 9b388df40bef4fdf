/*
 * Turns a birth record into signed angles, universal time and Julian quantities, and from them
 * fills planetsR. The constructor sets the time, place and method fields first and calls
 * calcPlanets last, because the sunrise and upagraha routines read those fields. Positions come
 * from the ephemeris, while the retrograde flags and the Sun used for sunrise come from the own
 * series. Placidus() works later on the stored fields and takes its first cusp from planetsR.
 */
#include "astro/chart/KxJMCalc.h"

#include <cmath>
#include <cstdio>

#include "astro/chart/Ephemeris.h"
#include "astro/chart/OrbitalSeries.h"
#include "foundation/CalcUtil.h"
#include "foundation/JavaText.h"
#include "foundation/MathUtils.h"

namespace hv {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kLatitudeLimit = 1.1519173063162575;  // 66 degrees

// The ephemeris bodies in the order the work array holds them: Sun, Mercury .. Pluto, Moon, node.
constexpr int kEphemerisOrder[11] = {kEphSun,     kEphMercury, kEphVenus,   kEphMars,
                                     kEphJupiter, kEphSaturn,  kEphUranus,  kEphNeptune,
                                     kEphPluto,   kEphMoon,    kEphMeanNode};

double sinDeg(double x) { return std::sin(x / kDegPerRad); }

}  // namespace

std::string directionText(const std::string& text) { return toUpperAscii(trim(text)); }

// The temporary shared pointer lives until the delegated constructor returns, so the reference
// stays valid for the whole computation.
kxJMCalc::kxJMCalc(BirthDetails& details) : kxJMCalc(details, *Ephemeris::current()) {}

kxJMCalc::kxJMCalc(BirthDetails& details, Ephemeris& ephemeris) {
    PersonalData& p = details.person;
    if (p.TimeCorrection == 3) p.TimeCorrection = 1;

    // Every direction text is read one way: trimmed, upper-cased; south only for "S", east
    // only for "E". The ephemeris house call and the own routines so agree for any text.
    intTZDir = directionText(p.TimeZoneDir) == "E" ? -1 : 1;
    intLonDir = directionText(p.LongDirection) == "E" ? -1 : 1;
    intLatDir = directionText(p.LatDirection) == "S" ? -1 : 1;

    // East counts negative, so adding this to clock time gives universal time: 5:30 E makes -5.5,
    // and 10:00 becomes 4.5. An hour of clock correction makes it -6.5.
    dbltzone = (p.TimeZoneHour + p.TimeZoneMin / 60.0) * intTZDir - p.TimeCorrection;
    double lonDegrees = p.LongDegree + p.LongMinute / 60.0;
    double latDegrees = p.LatDegree + p.LatMinute / 60.0;
    dbllong = lonDegrees * intLonDir * kPi / 180;
    dbllat = latDegrees * intLatDir * kPi / 180;
    geolat = latDegrees * intLatDir;
    geolon = lonDegrees * -intLonDir;
    // Beyond the polar circles the semi-arcs and cusps have no solution: computed at +-66.
    if (dbllat > kLatitudeLimit) dbllat = kLatitudeLimit;
    if (dbllat < -kLatitudeLimit) dbllat = -kLatitudeLimit;

    // Not wrapped into 0-24: 02:00 with a zone of -5.5 gives -3.5, and julianTime then falls on
    // the day before while julianDay stays the entered date's.
    worldTime = p.BirthSecond / 3600.0 + p.BirthMinute / 60.0 + p.BirthHour + dbltzone;
    BirthDay = p.BirthDay;
    BirthMon = p.BirthMonth;
    BirthYear = p.BirthYear;
    julianDay = CalcUtil::julianDay(BirthDay, BirthMon, BirthYear);

    SunriseMethod = (details.SunriseMethod == 1 || details.SunriseMethod == 2) ? details.SunriseMethod : 1;
    GulikadiMethod = details.GulikadiMethod == 0 ? 1 : details.GulikadiMethod;

    // A day number counts from noon, hence the half day: 2451545 with worldTime 12 gives
    // 2451545.0, which is T = 1.
    julianTime = julianDay - 0.5 + worldTime / 24;
    julianCenturies = (julianTime - 2415020) / 36525;
    double T = julianCenturies;
    rightAscension =
        CalcUtil::Mod360((worldTime + 6.6460656 + 2400.0513 * T + 0.0000258 * T * T) * 15 - dbllong * kDegPerRad) /
        kDegPerRad;
    eclipticObliquity = (23.452294 - 0.0130125 * T) / kDegPerRad;

    // These must be set before calcPlanets, whose helpers read them; LA carries the limited
    // latitude.
    L5 = dbllong;
    LA = dbllat;
    WT = worldTime;
    kxOB = eclipticObliquity;
    TZ = dbltzone;
    calcPlanets(ephemeris);
}

void kxJMCalc::calcPlanets(Ephemeris& ephemeris) {
    // Cleared first, because SunCalc writes slot 43 straight into planetsR.
    planetsR.fill(0);
    LongitudeArray w{};  // the work array before the reordering

    // Own series: retrograde flags and the Sun for sunrise.
    std::array<GeocentricPosition, 9> own = geocentricSeries(julianCenturies);
    for (int r = 0; r < 9; ++r) w[r] = own[r].longitude;

    // Ephemeris positions at ephemeris time.
    double jdEt = julianTime + ephemeris.deltaT(julianTime);
    std::string trace;
    for (int i = 0; i < 11; ++i) {
        w[i] = ephemeris.longitude(kEphemerisOrder[i], jdEt);
        // The flag's decimal text: -1.0, 1.0, or 0.0 for the Moon and the node.
        int flag = i < 9 ? own[i].retrograde : 0;
        trace += flag < 0 ? "--retro-- -1.0\n" : flag > 0 ? "--retro-- 1.0\n" : "--retro-- 0.0\n";
    }
    std::fputs(trace.c_str(), stderr);

    // Ketu opposite the node, kept in [0, 360).
    w[11] = w[10] + 180;
    if (w[11] >= 360) w[11] -= 360;
    // The ascendant follows the Earth's rotation, so it takes universal time, not jdEt.
    w[12] = ephemeris.ascendant(julianTime, geolat, geolon);

    XY rise = SunCalc(own[0].longitude, own[0].latitude);
    if (SunriseMethod == 2) {
        double a = std::fabs(LA);
        int t;
        if (LA < 0)
            t = a < 0.3490658503988659 ? 3 : (a < 0.8726646259971648 ? 4 : 5);
        else
            t = a < 0.3490658503988659 ? 3 : (a < 0.8726646259971648 ? 2 : 1);
        // t is in minutes and rise.x in hours, so 3 adds 0.05. The shift must precede
        // GetGulikaLongitude, which divides the day from this sunrise.
        rise.x += t / 60.0;
    }
    std::array<double, 12> u = GetGulikaLongitude(rise);
    w[13] = u[11];

    // Reorder into the chart's layout; slot 43 was written by SunCalc, unused slots stay 0.
    planetsR[1] = w[9];
    planetsR[2] = w[0];
    for (int i = 3; i <= 7; ++i) planetsR[i] = w[i - 2];
    planetsR[8] = w[10];
    planetsR[9] = w[11];
    planetsR[10] = w[12];
    planetsR[11] = w[13];
    for (int i = 12; i <= 14; ++i) planetsR[i] = w[i - 6];
    // Flags of Moon, Sun, Mercury .. Saturn, Rahu, Ketu, Lagna, Gulika, Uranus .. Pluto.
    planetsR[16] = own[0].retrograde;
    // A flag's slot is its body's slot plus 14: Mercury, body 3, has 17 and reads own[1].
    for (int i = 17; i <= 21; ++i) planetsR[i] = own[i - 16].retrograde;
    for (int i = 26; i <= 28; ++i) planetsR[i] = own[i - 20].retrograde;
    planetsR[29] = u[1];
    // u holds Mrityu in slot 2 and Ardhaprahara in slot 3; the chart's layout has them the other
    // way round.
    planetsR[30] = u[3];
    planetsR[31] = u[2];
    planetsR[32] = u[4];
    planetsR[33] = u[5];
    planetsR[34] = u[8];
    planetsR[35] = u[9];
    planetsR[36] = u[7];
    planetsR[37] = u[10];
    planetsR[38] = u[6];
    planetsR[41] = rise.x;
    planetsR[42] = rise.y;
    planetsR[44] = GetAyanamsa(julianCenturies);
}

// The sum is in arc-seconds, so dividing by 60 gives arc-minutes; at T = 0 it is about -84055.6,
// and the result about 1400.9.
double kxJMCalc::GetAyanamsa(double T) {
    double N = CalcUtil::Mod360((933060 - 6962911 * T + 7.5 * T * T) / 3600);
    double L2 = (2013816 + 259205536 * T) / 3600;
    return std::fabs(17.23 * sinDeg(N) + 1.27 * sinDeg(L2) - T * (5025.64 + 1.11 * T) - 84038.28) / 60;
}

std::array<double, 16> kxJMCalc::Placidus() const {
    std::array<double, 16> c{};
    double T = julianCenturies;
    double ramc = CalcUtil::Mod360((T * 2400.0513 + 6.6460656 + T * T * 0.0000258 + WT) * 15 - L5 * kDegPerRad) /
                  kDegPerRad;
    if (ramc == 0) ramc = 1.7453e-9;
    double mc = CalcUtil::Mod360(CalcUtil::Angle(std::cos(ramc) * std::cos(kxOB), std::sin(ramc)) * kDegPerRad);
    c[4] = CalcUtil::Mod360(mc + 180);
    c[1] = planetsR[10];
    // These two calls solve cusps 11 and 12; adding 180 turns them into 5 and 6.
    c[5] = PlacidusCalc(0, ramc + kPi / 6, ramc, 3) + 180;
    c[6] = PlacidusCalc(0, ramc + kPi / 3, ramc, 1.5) + 180;
    c[2] = PlacidusCalc(1, ramc + 2 * kPi / 3, ramc, 1.5);
    c[3] = PlacidusCalc(1, ramc + 5 * kPi / 6, ramc, 3);
    for (int i = 1; i <= 6; ++i) {
        c[i] = CalcUtil::Mod360(c[i]);
        c[i + 6] = CalcUtil::Mod360(c[i] + 180);
    }
    return c;
}

// Finds a cusp's right ascension in ten fixed rounds with no convergence test, then turns it into
// ecliptic longitude. Each round takes the semi-arc A at the current R and steps a third or two
// thirds of it, forward from base for flag 0, backward from base plus 180 degrees for flag 1. Near
// the equator A is about 90 degrees, so factor 3 gives base + 30, the start value passed in.
double kxJMCalc::PlacidusCalc(int flag, double start, double base, double factor) const {
    double d = flag == 1 ? 1 : -1;
    double R = start;
    const double tanObliquity = std::tan(kxOB), tanLatitude = std::tan(LA);
    for (int k = 0; k < 10; ++k) {
        // With latitude limited to 66 degrees and an obliquity near 23.45, V stays within about
        // 0.975 either way, so the root below has a positive argument.
        double V = d * std::sin(R) * tanObliquity * tanLatitude;
        double A = MathUtils::atan(std::sqrt(1 - V * V) / V);
        // This makes A the arc cosine of V: -0.5 gives -60 degrees, then 120.
        if (A < 0) A += kPi;
        R = d == -1 ? base + A / factor : base + kPi - A / factor;
    }
    double r = MathUtils::atan(std::tan(R) / std::cos(kxOB));
    if (r < 0) r += kPi;
    // The arctangent loses the quadrant: R = 200 degrees gives 21.6, and its negative sine adds
    // 180 for 201.6.
    if (std::sin(R) < 0) r += kPi;
    return r * kDegPerRad;
}

// Each call runs Placidus() anew; slot 0 stays 0.
std::array<double, 13> kxJMCalc::getBhavaSayanaPositions() const {
    std::array<double, 16> c = Placidus();
    std::array<double, 13> out{};
    for (int i = 1; i <= 12; ++i) out[i] = c[i];
    return out;
}

}  // namespace hv
