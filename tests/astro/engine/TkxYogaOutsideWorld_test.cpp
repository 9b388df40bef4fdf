// Gaja Kesari and the five great-person yogas over real birth moments, against an independent
// check of their conditions: signs from the ephemeris library's own longitudes and ascendant
// (its analytical ephemeris, Placidus ascendant), less the program's ayanamsa.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "astro/engine/TkxYoga.h"
#include "tests/astro/chart/ChartFixtures.h"

namespace hv {
namespace {

// Offsets and coordinates are stored unsigned, with the direction in a letter beside them. The
// test turns the letters into signs: east and north positive, west and south negative.
struct Place {
    const char* name;
    int zoneHour, zoneMinute;
    const char* zoneDir;
    int latDegree, latMinute;
    const char* latDir;
    int lonDegree, lonMinute;
    const char* lonDir;
};

const Place kPlaces[] = {
    {"Kochi", 5, 30, "E", 10, 1, "N", 76, 16, "E"},       {"New York", 5, 0, "W", 40, 43, "N", 74, 0, "W"},
    {"Sydney", 10, 0, "E", 33, 52, "S", 151, 12, "E"},    {"London", 0, 0, "E", 51, 30, "N", 0, 7, "W"},
    {"Buenos Aires", 3, 0, "W", 34, 36, "S", 58, 22, "W"}, {"Tokyo", 9, 0, "E", 35, 41, "N", 139, 41, "E"},
    {"Delhi", 5, 30, "E", 28, 39, "N", 77, 13, "E"},      {"Honolulu", 10, 0, "W", 21, 18, "N", 157, 51, "W"},
};

// 240 birth moments spread over 1900-2039, every month, hour and place.
std::vector<test::Birth> births() {
    std::vector<test::Birth> out;
    for (int i = 0; i < 240; ++i) {
        const Place& p = kPlaces[i % 8];
        // Every field is derived from i, so the set is the same on each run. Since 37 and 140
        // share no factor, 140 births pass before a year repeats, and days stop at 28 to be valid
        // in any month. For i = 9 this gives New York, 1953-10-16, 21:57.
        out.push_back({1900 + (i * 37) % 140, i % 12 + 1, (i * 11) % 28 + 1, (i * 5) % 24, (i * 13) % 60, 0,
                       p.zoneHour, p.zoneMinute, p.zoneDir, 0, p.latDegree, p.latMinute, p.latDir, p.lonDegree,
                       p.lonMinute, p.lonDir, p.name});
    }
    return out;
}

// Counts inclusively, so a sign is 1st from itself. Adding 12 keeps the remainder from going
// negative for signs 1 to 12: from 11 to 2 is (2 - 11 + 12) % 12 + 1 = 4.
int displacement(int from, int to) { return (to - from + 12) % 12 + 1; }
bool kendra(int d) { return d == 1 || d == 4 || d == 7 || d == 10; }

// body is the chart's planet number and libraryBody the ephemeris constant for the same planet;
// the two numberings differ and must not be mixed. own needs two entries, as the test reads both.
struct GreatPerson {
    const char* key;  // heading key
    int body, libraryBody;
    int exaltation;
    std::vector<int> own;
};

const GreatPerson kGreatPersons[] = {
    {"rRuchaka", 5, SE_MARS, 10, {1, 8}},      {"rBhadra", 3, SE_MERCURY, 6, {3, 6}},
    {"rHamsa", 6, SE_JUPITER, 4, {9, 12}},     {"rMalavya", 4, SE_VENUS, 12, {2, 7}},
    {"rSasaMaha", 7, SE_SATURN, 7, {10, 11}},
};

double libraryTropical(int body, double jdUt) {
    // The library writes six values here even though only the first, the longitude in degrees, is
    // used.
    double xx[6];
    char serr[AS_MAXCH];
    swe_calc_ut(jdUt, body, SEFLG_MOSEPH, xx, serr);
    return xx[0];
}

TEST(YogaOutsideWorld, GajaKesariAndGreatPersonsWhereTheLibrarysSignsPutThem) {
    swe_set_ephe_path(nullptr);
    std::map<std::string, int> found, missed;
    int compared = 0;
    for (const test::Birth& b : births()) {
        TkxJCore chart(test::inputFor(b, "0"));
        TkxYoga yoga(chart, TkxShadbala(chart));
        // The ayanamsa comes from the chart under test, so its own value is not checked
        // independently here.
        const double ayanamsa = chart.AyanamsaInDegree();

        const double zone = (b.zoneHour + b.zoneMinute / 60.0) * (std::string(b.zoneDir) == "E" ? 1 : -1);
        // Local time becomes universal time by subtracting the zone. The hour may turn negative,
        // which just moves the Julian day back: midnight in Kochi gives -5.5, or 18:30 the day
        // before.
        const double jd = swe_julday(b.year, b.month, b.day, b.hour + b.minute / 60.0 - zone, SE_GREG_CAL);
        const double lat = (b.latDegree + b.latMinute / 60.0) * (std::string(b.latDir) == "S" ? -1 : 1);
        const double lon = (b.lonDegree + b.lonMinute / 60.0) * (std::string(b.lonDir) == "E" ? 1 : -1);
        double cusps[13], ascmc[10];
        swe_houses(jd, lat, lon, 'P', cusps, ascmc);

        // Signs of the bodies these yogas ask about; a moment with one of them within 0.001
        // degree of a sign boundary is left out (the chart and the library may differ by 1e-6).
        bool nearBoundary = false;
        auto sign = [&](double tropical) {
            // Adding 720 keeps fmod's argument positive. A tropical 10 with an ayanamsa of 24
            // gives 706, then 346, which is sign 12.
            double s = std::fmod(tropical - ayanamsa + 720, 360);
            double within = std::fmod(s, 30);
            if (within < 1e-3 || within > 30 - 1e-3) nearBoundary = true;
            return static_cast<int>(s / 30) + 1;
        };
        const int lagna = sign(ascmc[0]);
        const int moon = sign(libraryTropical(SE_MOON, jd));
        std::map<int, int> signs;
        for (const GreatPerson& g : kGreatPersons) signs[g.body] = sign(libraryTropical(g.libraryBody, jd));
        const int jupiter = signs[6];
        // The flag is complete only after the lagna, the Moon and all five planets have passed
        // through sign, so this check must follow them.
        if (nearBoundary) continue;
        ++compared;
        const std::string label = std::string(b.label) + " " + std::to_string(b.year) + "-" + std::to_string(b.month) +
                                  "-" + std::to_string(b.day) + " " + std::to_string(b.hour) + ":" +
                                  std::to_string(b.minute);

        bool kesari = kendra(displacement(moon, jupiter));
        TkxYogaResult k = yoga.KesariYoga();
        EXPECT_EQ(k.isPresent, kesari) << label << " Gaja Kesari";
        ++(kesari ? found : missed)["rGajaKesari"];

        const TkxChkAllYogaResult all = yoga.CheckAllYogas();
        for (const GreatPerson& g : kGreatPersons) {
            const int s = signs[g.body];
            const bool exalted = s == g.exaltation;
            const bool own = s == g.own[0] || s == g.own[1];
            const bool present = kendra(displacement(lagna, s)) && (exalted || own);
            TkxYogaResult r;
            switch (g.body) {
                case 5: r = yoga.RuchakaYoga(); break;
                case 3: r = yoga.BhadraYoga(); break;
                case 6: r = yoga.HamsaYoga(); break;
                case 4: r = yoga.MalavyaYoga(); break;
                default: r = yoga.SasaYoga(); break;
            }
            EXPECT_EQ(r.isPresent, present) << label << " " << g.key;
            if (present) {
                // Mercury in sign 6 is both exalted and in its own sign, and exaltation decides
                // the key. Only the first logic line is compared, since a combustion line may
                // follow it.
                std::string logic = std::string(g.key) + (exalted ? "ExpExl" : "ExpKen");
                EXPECT_EQ(r.Logic[1], logic) << label << " " << g.key;
            }
            ++(present ? found : missed)[g.key];
            // The collected list holds the same verdict.
            bool listed = false;
            for (int i = 1; i <= all.NoOfYogasPresent; ++i) listed = listed || all.Yoga[i].Name == g.key;
            EXPECT_EQ(listed, present) << label << " " << g.key << " in the collected list";
        }
    }
    EXPECT_GE(compared, 230);
    // The table is only a test when each yoga is both found and missed in it.
    for (const char* key : {"rGajaKesari", "rRuchaka", "rBhadra", "rHamsa", "rMalavya", "rSasaMaha"}) {
        // Reading a key that was never counted yields 0, so a yoga that never occurred fails here.
        EXPECT_GE(found[key], 3) << key;
        EXPECT_GE(missed[key], 3) << key;
    }
}

}  // namespace
}  // namespace hv
