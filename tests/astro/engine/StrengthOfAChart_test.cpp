// The strength calculators over computed charts: what they copy of a chart, that they leave the
// chart's records alone, and two computations over two charts at the same time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "astro/chart/TkxJCore.h"
#include "astro/engine/TkxBhavabala.h"
#include "astro/engine/TkxShadbala.h"

namespace hv {
namespace {

// Puts a birth into the chart input. Hours and degrees are passed without a sign, and the
// direction letter gives the side: New York's zone is 5 with "W", not -5. Seconds and latitude
// minutes are not set here and keep the input's defaults; the copy test below expects the seconds
// to be 0.
TkxJCoreInput birth(int year, int month, int day, int hour, int minute, int zoneHour, int zoneMinute,
                    const char* zoneDir, int latDegree, const char* latDir, int longDegree, int longMinute,
                    const char* longDir) {
    TkxJCoreInput in;
    in.Ayanamsa = "0";
    in.MercuryBeneficMethodForBhavaBala = 1;
    PersonalData& p = in.BirthDet.person;
    p.BirthYear = year;
    p.BirthMonth = month;
    p.BirthDay = day;
    p.BirthHour = hour;
    p.BirthMinute = minute;
    p.TimeZoneHour = zoneHour;
    p.TimeZoneMin = zoneMinute;
    p.TimeZoneDir = zoneDir;
    p.LatDegree = latDegree;
    p.LatDirection = latDir;
    p.LongDegree = longDegree;
    p.LongMinute = longMinute;
    p.LongDirection = longDir;
    return in;
}

// The copy test repeats this date, time and longitude as literals, so a change here has to be made
// there too.
const TkxJCoreInput kKochi = birth(1990, 5, 17, 6, 30, 5, 30, "E", 10, "N", 76, 16, "E");
const TkxJCoreInput kNewYork = birth(1975, 12, 3, 23, 50, 5, 0, "W", 40, "N", 74, 0, "W");
const TkxJCoreInput kSydney = birth(1988, 7, 22, 4, 15, 10, 0, "E", 33, "S", 151, 12, "E");
const TkxJCoreInput kHonolulu1850 = birth(1850, 3, 10, 20, 17, 10, 0, "W", 21, "N", 157, 51, "W");

// Every row of both calculators, for comparing whole results.
std::vector<double> allValues(const TkxShadbala& s, const TkxBhavabala& b) {
    // Pointers to members let one loop read the same row from whichever object is passed in. A row
    // added to the calculator but not to this list is left out of the comparisons without any test
    // failing.
    const TkxBala TkxShadbala::*rows[] = {
        &TkxShadbala::Uchabala,        &TkxShadbala::Mooladibala,     &TkxShadbala::Ojayugmabala,
        &TkxShadbala::Kendrabala,      &TkxShadbala::Drekkanabala,    &TkxShadbala::TotalSthaanaBala,
        &TkxShadbala::DigBala,         &TkxShadbala::DivaratriBala,   &TkxShadbala::PakshaBala,
        &TkxShadbala::TribhagaBala,    &TkxShadbala::AbdaBala,        &TkxShadbala::MasaBala,
        &TkxShadbala::VaraBala,        &TkxShadbala::HoraBala,        &TkxShadbala::AyanaBala,
        &TkxShadbala::NathonnathaBala, &TkxShadbala::NisargikaBala,   &TkxShadbala::YudhaBala,
        &TkxShadbala::TotalKalaBala,   &TkxShadbala::CheshtaBala,     &TkxShadbala::TotalShadBala,
        &TkxShadbala::DrikBala,        &TkxShadbala::ShadbalaInRupas, &TkxShadbala::MinShadbalaReq,
        &TkxShadbala::ShadbalaRatio,   &TkxShadbala::RelativeRank,    &TkxShadbala::Ishtaphala,
        &TkxShadbala::Kashtaphala,     &TkxShadbala::DrishtiPinda,    &TkxShadbala::TotalSubhaBala,
        &TkxShadbala::TotalAsubhaBala,
    };
    // The house rows need their own table because their type is TkxHouseBala, which keeps its
    // values in FHouseBala instead of FBala.
    const TkxHouseBala TkxBhavabala::*houseRows[] = {
        &TkxBhavabala::BhavadipatiBala,  &TkxBhavabala::BhavadigBala, &TkxBhavabala::BhavaDrishtiBala,
        &TkxBhavabala::TotalBhavaBala,   &TkxBhavabala::BhavaBalaInRupas, &TkxBhavabala::RelativeRank,
        &TkxBhavabala::DrishtiPinda,     &TkxBhavabala::TotalSubhaBala, &TkxBhavabala::TotalAsubhaBala,
    };
    std::vector<double> v;
    // Whole arrays are taken, including slots that belong to no planet, so those slots must also
    // come out the same on each computation. A NaN in any of them would make a result differ even
    // from itself.
    for (auto row : rows) v.insert(v.end(), (s.*row).FBala.begin(), (s.*row).FBala.end());
    for (auto row : houseRows) v.insert(v.end(), (b.*row).FHouseBala.begin(), (b.*row).FHouseBala.end());
    return v;
}

// The planets' strengths come first because the house calculator takes them as an argument. Both
// calculators are built anew on each call, so no result is carried over in them from one call to
// the next.
std::vector<double> strengthOf(const TkxJCore& chart) {
    TkxShadbala s(chart);
    TkxBhavabala b(chart, s);
    return allValues(s, b);
}

TEST(StrengthOfAChart, CopiesWhatItReadsOfTheChart) {
    TkxJCore chart(kKochi);
    StrengthChart c = StrengthChart::of(chart);
    EXPECT_EQ(c.sayana, chart.SayanaLongitudesArray());
    EXPECT_EQ(c.nirayana, chart.NirayanaLongitudesArray());
    TkxJCore::Bhavas bhavas = chart.BhavaSphudam();
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(c.bhavaMiddles[h], bhavas[h].bhavaMiddle) << h;
    // House is not compared here, because the calculators number houses on their own copy; the
    // next test covers that.
    for (int b = 0; b < 22; ++b) {
        EXPECT_EQ(c.records[b].Longitude, (*chart.PlanetRef)[b].Longitude) << b;
        EXPECT_EQ(c.records[b].Rasi, (*chart.PlanetRef)[b].Rasi) << b;
    }
    const std::array<int, 6> when{c.birthYear, c.birthMonth, c.birthDay, c.birthHour, c.birthMinute, c.birthSecond};
    EXPECT_EQ(when, (std::array<int, 6>{1990, 5, 17, 6, 30, 0}));
    EXPECT_EQ(c.longDegree, 76);
    EXPECT_EQ(c.longMinute, 16);
    EXPECT_EQ(c.longDirection, "E");
    EXPECT_EQ(c.mercuryBeneficMethod, 1);
}

TEST(StrengthOfAChart, LeavesTheChartsHouseNumbersAsTheyWere) {
    TkxJCore chart(kKochi);
    // This sets a known numbering before the reference result is taken. The later call with sign 5
    // then changes the chart's houses, and the strengths must not follow.
    chart.FromPos(10);
    const std::vector<double> fromLagna = strengthOf(chart);

    chart.FromRasi(5);
    // A copy, not a reference, taken after the renumbering and before the computation. With a
    // reference the loop below would compare the records with themselves.
    const TkxPlanetRefArray before = *chart.PlanetRef;
    // The calculators count houses from the lagna on their own copy, whatever the chart's
    // numbering, and leave the chart's records counted from sign 5.
    EXPECT_EQ(strengthOf(chart), fromLagna);
    for (int b = 0; b < 22; ++b) {
        EXPECT_EQ((*chart.PlanetRef)[b].House, before[b].House) << b;
        EXPECT_EQ((*chart.PlanetRef)[b].Rasi, before[b].Rasi) << b;
    }
    // Record 0 still holds the sign the houses were counted from, which shows that the numbering
    // from sign 5 was in force and was not put back to the lagna.
    EXPECT_EQ((*chart.PlanetRef)[0].Rasi, 5);
}

TEST(StrengthOfAChart, RanksArePermutationsAndTotalsArePositiveForRealCharts) {
    for (const TkxJCoreInput& input : {kKochi, kNewYork, kSydney, kHonolulu1850}) {
        TkxJCore chart(input);
        TkxShadbala s(chart);
        TkxBhavabala b(chart, s);
        std::array<double, 7> ranks{};
        for (int p = 1; p <= 7; ++p) {
            // Planets are numbered from 1 and the array from 0, hence the shift by one.
            ranks[p - 1] = s.RelativeRank.getBalaOf(p);
            EXPECT_GT(s.TotalShadBala.getBalaOf(p), 0) << input.BirthDet.person.BirthYear << " planet " << p;
            // Both ends of the range 0 to 60 are allowed.
            EXPECT_GE(s.CheshtaBala.getBalaOf(p), 0);
            EXPECT_LE(s.CheshtaBala.getBalaOf(p), 60);
        }
        // After sorting, any order of planets passes, but shared or skipped ranks do not: 1, 2, 2,
        // 4, 5, 6, 7 would fail. Comparing doubles exactly is sound here because small whole
        // numbers have exact values.
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(ranks, (std::array<double, 7>{1, 2, 3, 4, 5, 6, 7}));
        std::array<double, 12> houseRanks{};
        for (int h = 1; h <= 12; ++h) houseRanks[h - 1] = b.RelativeRank.getBalaOf(h);
        std::sort(houseRanks.begin(), houseRanks.end());
        EXPECT_EQ(houseRanks, (std::array<double, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    }
}

// Two report threads, each with its own chart, computing strengths at the same time get exactly
// what each gets alone.
TEST(StrengthOfAChart, TwoComputationsOnTwoChartsRunAtOnce) {
    TkxJCore first(kKochi), second(kNewYork);
    // The reference results are computed before either thread starts, so they cannot be affected
    // by the other computation.
    const std::vector<double> expectedFirst = strengthOf(first), expectedSecond = strengthOf(second);
    // If both charts gave equal results, values leaking from one computation into the other would
    // go unnoticed, so the test stops here in that case.
    ASSERT_NE(expectedFirst, expectedSecond);

    constexpr int kRounds = 2000;
    // Each counter is written by one thread and read only after that thread is joined, so neither
    // needs to be atomic.
    int mismatchesFirst = 0, mismatchesSecond = 0;
    std::thread a([&] {
        // The comparison yields a bool, which adds 1 for each round whose result differs in at
        // least one value.
        for (int i = 0; i < kRounds; ++i) mismatchesFirst += strengthOf(first) != expectedFirst;
    });
    std::thread b([&] {
        for (int i = 0; i < kRounds; ++i) mismatchesSecond += strengthOf(second) != expectedSecond;
    });
    a.join();
    b.join();
    EXPECT_EQ(mismatchesFirst, 0);
    EXPECT_EQ(mismatchesSecond, 0);
}

}  // namespace
}  // namespace hv
