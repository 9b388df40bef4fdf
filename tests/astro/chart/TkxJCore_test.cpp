// The chart core: input copies, records, house numbering, bhavas, setters and their failures.
#include "astro/chart/TkxJCore.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Errors.h"
#include "tests/astro/chart/ChartFixtures.h"
#include "tests/astro/chart/FakeEphemeris.h"

namespace hv {
namespace {

using test::kKochi;

// Degrees travelled forward from one longitude to another, across 0 if needed: from 355 to 10 is
// 375 modulo 360, or 15. The added 720 keeps the dividend positive, because fmod keeps the sign of
// its first argument.
double forwardArc(double from, double to) { return std::fmod(to - from + 720, 360); }

// Editing a copy must not reach the source, including the nested birth details and person. The
// same holds for the input a chart hands out: changing its hour to 23 leaves the chart at 6.
TEST(TkxJCoreInput, CopiesShareNothing) {
    TkxJCoreInput source = test::inputFor(kKochi);
    TkxJCoreInput copy(source);
    copy.BirthDet.person.BirthDay = 1;
    copy.BirthDet.person.Place = "Elsewhere";
    copy.BirthDet.SunriseMethod = 2;
    copy.Ayanamsa = "3";
    EXPECT_EQ(source.BirthDet.person.BirthDay, 17);
    EXPECT_EQ(source.BirthDet.person.Place, "Kochi");
    EXPECT_EQ(source.BirthDet.SunriseMethod, 0);
    EXPECT_EQ(source.Ayanamsa, "0");

    TkxJCore chart(source);
    TkxJCoreInput handed = chart.getInput();
    handed.BirthDet.person.BirthHour = 23;
    EXPECT_EQ(chart.getInput().BirthDet.person.BirthHour, 6);
}

// An ayanamsa type has to be set before an input is used, because the constructor reads it as a
// number and raises when it cannot.
TEST(TkxJCore, AFreshInputHasNoAyanamsaAndBuildsNoChart) {
    TkxJCoreInput fresh;
    EXPECT_EQ(fresh.Ayanamsa, "");
    EXPECT_THROW(TkxJCore chart(fresh), NumberFormatError);
}

TEST(TkxJCore, PersonalDataAndSettingsAsEntered) {
    TkxJCoreInput in = test::inputFor(kKochi);
    in.BirthDet.person.TimeCorrection = 3;
    in.BirthDet.person.BirthSecond = 42;
    in.BirthDet.GulikadiMethod = 0;
    in.BirthDet.SunriseMethod = 9;
    in.DasaBaseYear = 360;
    in.BhavaCalculationMethod = 2;
    in.MercuryBeneficMethodForBhavaBala = 1;
    TkxJCore chart(in);
    EXPECT_EQ(in.BirthDet.person.TimeCorrection, 3);  // the caller's record is untouched

    TkxPersonalData p = chart.PersonalData();
    // The chart turns a correction of 3 into 1 in its own record, whereas the sunrise method 9 is
    // reported back just as it was entered.
    EXPECT_EQ(p.TimeCorrection, 1);
    EXPECT_EQ(p.Place, "Kochi");
    EXPECT_EQ(p.Gender, "M");
    EXPECT_EQ(p.LongDirection, "E");
    ASSERT_TRUE(p.CalendarBirthTime.has_value());
    const Calendar& c = *p.CalendarBirthTime;
    EXPECT_EQ(c.year(), 1990);
    EXPECT_EQ(c.get(Calendar::MONTH), Calendar::MAY);
    EXPECT_EQ(c.day(), 17);
    EXPECT_EQ(c.hourOfDay(), 6);  // local clock time, no zone or correction applied
    EXPECT_EQ(c.minute(), 30);
    EXPECT_EQ(c.second(), 42);

    TkxSettings s = chart.Settings();
    EXPECT_EQ(s.SunRiseMethod, 9);
    EXPECT_EQ(s.GulikadiMethod, 0);
    EXPECT_EQ(s.Ayanamsa, "0");
    EXPECT_DOUBLE_EQ(s.AyanamsaInDegrees, chart.AyanamsaInDegree());
    EXPECT_DOUBLE_EQ(s.DasaBaseYear, 360);
    EXPECT_EQ(s.BhavaCalculationMethod, 2);
    EXPECT_EQ(s.MercuryBeneficMethodForBhavaBala, 1);
}

// Records 1 to 11 take their longitudes from the same slots and their retrograde flags 14 slots
// higher. The sign is the whole number of 30 degree steps plus one, so 59.9 falls in sign 2.
// Houses stay 0 until FromRasi or FromPos numbers them.
TEST(TkxJCore, RecordsFromTheSiderealArray) {
    TkxJCore chart(test::inputFor(kKochi));
    const LongitudeArray& n = chart.NirayanaLongitudesArray();
    const TkxPlanetRefArray& r = *chart.PlanetRef;
    for (int b = 1; b <= 11; ++b) {
        EXPECT_DOUBLE_EQ(r[b].Longitude, n[b]) << b;
        EXPECT_EQ(r[b].Rasi, static_cast<int>(n[b] / 30) + 1) << b;
        EXPECT_EQ(r[b].Retrograde, static_cast<int>(n[b + 14])) << b;
        EXPECT_EQ(r[b].House, 0) << b;
    }
    // Records 12 to 21 read slots 29 to 38, an offset of 17, and have no retrograde flag.
    for (int b = 12; b <= 21; ++b) {
        EXPECT_DOUBLE_EQ(r[b].Longitude, n[b + 17]) << b;
        EXPECT_EQ(r[b].Retrograde, 0);
    }
    // Upagraha numbers start at 1 and lie 11 below their record numbers: 1 is record 12 and 10 is
    // record 21, which comes from slot 38.
    EXPECT_EQ(chart.UpagrahaOf(1).Value(), 1);
    EXPECT_DOUBLE_EQ(chart.UpagrahaOf(1).Longitude(), r[12].Longitude);  // Kala
    EXPECT_DOUBLE_EQ(chart.UpagrahaOf(10).Longitude(), r[21].Longitude);  // Dhuma
    EXPECT_DOUBLE_EQ(r[21].Longitude, n[38]);
    // The aprakasha points exist only in the sidereal array.
    for (int slot = 34; slot <= 38; ++slot) EXPECT_DOUBLE_EQ(chart.SayanaLongitudesArray()[slot], 0);
}

TEST(TkxJCore, FromRasiAndFromPosNumberTheHouses) {
    TkxJCore chart(test::inputFor(kKochi));
    TkxContainer c = chart.FromRasi(5);
    const TkxPlanetRefArray& r = *chart.PlanetRef;
    // Record 0 describes the reference point. After FromRasi both fields hold the sign; after
    // FromPos the house field holds the body number and the sign field that body's sign.
    EXPECT_EQ(r[0].House, 5);
    EXPECT_EQ(r[0].Rasi, 5);
    for (int b = 1; b <= 11; ++b) {
        // Houses count forward from the reference sign and wrap after 12: with sign 5 as the
        // first, sign 7 is house 7 - 4 = 3 and sign 4 is house 4 + 8 = 12.
        int expected = r[b].Rasi >= 5 ? r[b].Rasi - 4 : r[b].Rasi + 8;
        EXPECT_EQ(r[b].House, expected) << b;
        if (r[b].Rasi == 5) {
            EXPECT_EQ(r[b].House, 1);
        }
        if (r[b].Rasi == 4) {
            EXPECT_EQ(r[b].House, 12);
        }
    }
    EXPECT_EQ(c.HouseOf(1).Rasi().Value(), 5);

    // This renumbers the chart's own records in place, so r shows the new houses without being
    // fetched again.
    c = chart.FromPos(10);
    EXPECT_EQ(r[0].House, 10);
    EXPECT_EQ(r[0].Rasi, r[10].Rasi);
    EXPECT_EQ(c.PlanetOf(10).House().Value(), 1);
    for (int b = 12; b <= 21; ++b) EXPECT_EQ(r[b].House, 0);  // upagrahas are not numbered
    // Record 21 is the last one, so 22 is the first position refused.
    EXPECT_THROW(chart.FromPos(22), IndexError);
}

class FakeChart : public ::testing::Test {
protected:
    // This only creates the fake. Each test installs it with a ScopedEphemeris before building a
    // chart, because the constructor already computes the longitudes.
    void SetUp() override { fake = std::make_shared<test::FakeEphemeris>(); }
    std::shared_ptr<test::FakeEphemeris> fake;
    TkxJCoreInput input = test::inputFor(kKochi, "3");  // no ayanamsa: sidereal = tropical
};

// Ketu is the node plus 180, here exactly 360. Without the wrap to 0 the sign would come out as
// 360 / 30 + 1 = 13, beyond the twelve signs.
TEST_F(FakeChart, KetuOfANodeAt180IsAt0InAries) {
    ScopedEphemeris scope(fake);
    fake->longitudes[kEphMeanNode] = 180;
    TkxJCore chart(input);
    EXPECT_DOUBLE_EQ((*chart.PlanetRef)[9].Longitude, 0);
    EXPECT_EQ((*chart.PlanetRef)[9].Rasi, 1);
}

// Each bhava is 30 degrees wide with its middle at the lagna plus a multiple of 30. With the lagna
// at 10 the first runs from 355 to 25, so its start is greater than its end and a plain
// start-to-end comparison would miss both 356 and 24. The start belongs to a bhava and the end to
// the next one: 355 is in bhava 1, 25 in bhava 2.
TEST_F(FakeChart, EqualBhavasAroundTheLagna) {
    ScopedEphemeris scope(fake);
    fake->ascendantValue = 10;
    fake->longitudes[kEphMoon] = 356;
    fake->longitudes[kEphSun] = 24;
    fake->longitudes[kEphMercury] = 25;
    fake->longitudes[kEphVenus] = 355;  // exactly on the start of the bhava that spans 0
    fake->longitudes[kEphMars] = 100;
    TkxJCore chart(input);
    TkxJCore::Bhavas b = chart.BhavaSphudam();
    EXPECT_DOUBLE_EQ(b[1].bhavaStart, 355);
    EXPECT_DOUBLE_EQ(b[1].bhavaMiddle, 10);
    EXPECT_DOUBLE_EQ(b[1].bhavaEnd, 25);
    EXPECT_DOUBLE_EQ(b[12].bhavaMiddle, 340);
    EXPECT_DOUBLE_EQ(b[12].bhavaEnd, 355);
    TkxJCore::Occupancy o = chart.BhavaOccupant();
    EXPECT_EQ(o[1], 1);  // 356
    EXPECT_EQ(o[2], 1);  // 24
    EXPECT_EQ(o[3], 2);  // 25
    EXPECT_EQ(o[4], 1);  // 355: the bhava's own start
    EXPECT_EQ(o[5], 4);  // 100: bhava 4 runs from 85 to 115
    // Body 10 is the lagna itself, always in the middle of bhava 1 here.
    EXPECT_EQ(o[10], 1);
}

// Sripathi bhavas: every junction lies between the middles on either side of it.
void expectSripathiShape(const TkxJCore& chart) {
    TkxJCore::Bhavas b = chart.BhavaSphudam();
    double g = chart.AyanamsaInDegree();
    const auto& c = chart.BhavaSayanaArray();
    auto keep = [](double x) { return std::fmod(x + 720, 360); };
    // The middles of bhavas 1 and 10 are the tropical cusps less the ayanamsa; 7 and 4 are the
    // points opposite them, not cusps read separately.
    EXPECT_NEAR(b[1].bhavaMiddle, keep(c[1] - g), 1e-9);
    EXPECT_NEAR(b[10].bhavaMiddle, keep(c[10] - g), 1e-9);
    EXPECT_NEAR(b[7].bhavaMiddle, keep(c[1] - g + 180), 1e-9);
    EXPECT_NEAR(b[4].bhavaMiddle, keep(c[10] - g + 180), 1e-9);
    for (int i = 1; i <= 12; ++i) {
        // Bhava 1 follows bhava 12, so the loop closes the circle.
        int previous = i == 1 ? 12 : i - 1;
        double span = forwardArc(b[previous].bhavaMiddle, b[i].bhavaMiddle);
        double toStart = forwardArc(b[previous].bhavaMiddle, b[i].bhavaStart);
        // Middles that came out in the wrong order, or wrapped the wrong way, would show up as a
        // forward arc close to 360.
        EXPECT_LT(span, 180) << i;
        // The junction is halfway along the arc between two middles, measured forward: for middles
        // at 350 and 20 it is 5, not the plain average of 185.
        EXPECT_NEAR(toStart, span / 2, 1e-9) << i;
        EXPECT_DOUBLE_EQ(b[previous].bhavaEnd, b[i].bhavaStart) << i;
        for (double v : {b[i].bhavaStart, b[i].bhavaMiddle, b[i].bhavaEnd}) EXPECT_TRUE(v >= 0 && v < 360) << i;
    }
}

TEST(TkxJCoreBhava, SripathiBhavasTrisectTheQuadrants) {
    TkxJCoreInput in = test::inputFor(kKochi);
    in.BhavaCalculationMethod = 2;
    TkxJCore chart(in);
    expectSripathiShape(chart);
    TkxJCore::Bhavas b = chart.BhavaSphudam();
    TkxJCore::Occupancy o = chart.BhavaOccupant();
    for (int body = 1; body <= 11; ++body) {
        const TkxBhavaSpudam& h = b[o[body]];
        // Measuring both arcs from the start of the bhava avoids a special case at 0: with a bhava
        // from 350 to 20 and a body at 5, the test is 15 < 30.
        EXPECT_LT(forwardArc(h.bhavaStart, (*chart.PlanetRef)[body].Longitude), forwardArc(h.bhavaStart, h.bhavaEnd))
            << body;
    }
}

TEST_F(FakeChart, SripathiWithTheLagnaJustBelowTheAyanamsa) {
    ScopedEphemeris scope(fake);
    input.BhavaCalculationMethod = 2;
    // The probe is built only to read the cusp of the 4th for this birth, from which the lagna is
    // then chosen.
    TkxJCore probe(input);
    // A lagna 40 degrees before the cusp of the 4th, then an ayanamsa 20 degrees beyond the
    // tropical lagna: the sidereal lagna minus nothing is below 0 and its first third wraps.
    double lagna = std::fmod(probe.BhavaSayanaArray()[4] - 40 + 360, 360);
    // As an example, a 4th cusp at 100 gives a lagna of 60 and an ayanamsa of 80. The sidereal
    // lagna is then -20, kept as 340, the 4th is 20, and the quadrant between them crosses 0.
    fake->ascendantValue = lagna;
    TkxJCore chart(input);
    double years = 11989 + 5 / 12.0 + 17 / 365.25;  // base year -9999 for a birth on 1990-05-17
    // Solves the user-defined formula for the yearly rate that gives the wanted ayanamsa. Spread
    // over nearly 12000 years it stays below 115 arc seconds, well inside the accepted limit of
    // 1000.
    chart.setAyanamsa("4", -9999, (lagna + 20) * 3600 / years);
    EXPECT_NEAR(chart.AyanamsaInDegree(), lagna + 20, 1e-9);
    expectSripathiShape(chart);
}

TEST(TkxJCoreSetters, RecomputeIntoTheSameRecords) {
    TkxJCore chart(test::inputFor(kKochi));
    TkxPlanet moon = chart.FromPos(10).PlanetOf(1);
    double before = moon.Longitude();
    chart.setTimeOfBirth(18, 0, 0);
    EXPECT_NE(moon.Longitude(), before);  // a view made earlier sees the new records
    // A setter clears the house numbers along with recomputing, so FromPos or FromRasi must be
    // called again before houses are read.
    EXPECT_EQ((*chart.PlanetRef)[1].House, 0);

    TkxJCoreInput in = test::inputFor(kKochi);
    in.BirthDet.person.BirthHour = 18;
    in.BirthDet.person.BirthMinute = 0;
    TkxJCore expected(in);
    // Changing the time must give exactly the array of a chart built afresh with that time, with
    // nothing left over from the earlier computation.
    EXPECT_EQ(chart.NirayanaLongitudesArray(), expected.NirayanaLongitudesArray());

    // A Calendar replaces date and time together, and its month constant becomes the one-based
    // month 3.
    chart.setDateAndTimeOfBirth(Calendar(2024, Calendar::MARCH, 5, 10, 20, 30));
    TkxPersonalData p = chart.PersonalData();
    EXPECT_EQ(p.BirthYear, 2024);
    EXPECT_EQ(p.BirthMonth, 3);
    EXPECT_EQ(p.BirthDay, 5);
    EXPECT_EQ(p.BirthHour, 10);
    EXPECT_EQ(p.BirthSecond, 30);

    chart.setGeographicData(33, 52, "S", 151, 12, "E", "Sydney", 0, 10, 0, "E");
    p = chart.PersonalData();
    EXPECT_EQ(p.LatDirection, "S");
    EXPECT_EQ(p.Place, "Sydney");
    EXPECT_EQ(p.TimeZoneHour, 10);
    chart.setDateOfBirth(1, 1, 2000);
    EXPECT_EQ(chart.PersonalData().BirthYear, 2000);

    chart.setBhavaCalculationMethod(2);
    EXPECT_EQ(chart.Settings().BhavaCalculationMethod, 2);
    chart.setSunRiseMethod(2);
    chart.setGulikadiMethod(2);
    EXPECT_EQ(chart.Settings().SunRiseMethod, 2);
    EXPECT_EQ(chart.Settings().GulikadiMethod, 2);
    // Type 3 gives exactly 0, so the base year and rate passed with it have no effect.
    chart.setAyanamsa("3", 0, 0);
    EXPECT_EQ(chart.AyanamsaInDegree(), 0);
}

TEST(TkxJCoreSetters, AFailedSetterLeavesTheChartAsItWas) {
    TkxJCore chart(test::inputFor(kKochi));
    // Numbers the houses first, so that a failed setter that cleared them to 0 would be noticed.
    chart.FromPos(10);
    // These are copies by value; references would follow the chart and compare it with itself.
    const LongitudeArray nirayana = chart.NirayanaLongitudesArray();
    const TkxPlanetRefArray records = *chart.PlanetRef;
    const double ayanamsa = chart.AyanamsaInDegree();
    EXPECT_THROW(chart.setAyanamsa("x", 0, 0), NumberFormatError);
    // The input must be kept as well as the results, because later setters recompute from it and
    // would raise again on "x".
    EXPECT_EQ(chart.getInput().Ayanamsa, "0");
    EXPECT_EQ(chart.Settings().Ayanamsa, "0");
    EXPECT_EQ(chart.NirayanaLongitudesArray(), nirayana);
    EXPECT_EQ(chart.AyanamsaInDegree(), ayanamsa);
    for (int b = 0; b <= 21; ++b) {
        EXPECT_EQ((*chart.PlanetRef)[b].Longitude, records[b].Longitude) << b;
        EXPECT_EQ((*chart.PlanetRef)[b].House, records[b].House) << b;
    }
    // A later good setter starts from the kept input.
    chart.setTimeOfBirth(6, 30, 0);
    EXPECT_EQ(chart.NirayanaLongitudesArray(), nirayana);
}

// The second chart is built from the input handed out by the first while the fake is still
// installed. With type 3 the Sun's tropical 123.25 arrives unchanged in record 2, and the call
// count confirms that the fake was really asked.
TEST_F(FakeChart, ChartsFromACopyOfTheInputUseTheSameEphemeris) {
    ScopedEphemeris scope(fake);
    fake->longitudes[kEphSun] = 123.25;
    TkxJCore chart(input);
    TkxJCore copy(chart.getInput());
    EXPECT_DOUBLE_EQ((*copy.PlanetRef)[2].Longitude, 123.25);
    EXPECT_GT(fake->calls, 20);
}

}  // namespace
}  // namespace hv
