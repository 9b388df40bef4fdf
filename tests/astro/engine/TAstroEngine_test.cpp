// The engine facade over charts placed through the replaceable ephemeris: every call answers what
// its calculator answers over the chart, houses count from the reference of the last view call,
// the calculators leave the engine's chart alone and belong to the caller, and equal inputs are
// not computed twice.
#include "astro/engine/TAstroEngine.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "tests/astro/engine/EngineInputs.h"
#include "tests/astro/engine/YogaFixture.h"

namespace hv {
namespace {

using test::Placement;

// Lagna in Leo; Moon in the 4th, Sun in the 10th, Jupiter in the 7th: houses from the Moon and
// from the lagna differ for every body.
Placement placement() {
    // Sign 5 is Leo. Entry b - 1 of the list is the house of body b, so the Moon (body 1) stands
    // in the 4th, which is sign 8, and Mercury (body 3) in the 11th, which is sign 3. Tests below
    // work out their expected signs and houses from these values, so a change here moves them too.
    Placement p;
    p.lagna = 5;
    p.houses = {4, 10, 11, 9, 3, 7, 12, 2};
    return p;
}

// The "3" arrives in the engine as its ayanamsa setting, which the comparison test below reads
// back.
TAstroEngineInput inputOf(const Placement& p) { return test::engineInputFor(p.birth, "3"); }

// Counts the charts computed: every chart asks the ephemeris for its ascendant once.
class CountingEphemeris : public Ephemeris {
public:
    // Shares ownership of the wrapped ephemeris, so a caller may pass a temporary and keep only
    // the counter.
    explicit CountingEphemeris(std::shared_ptr<Ephemeris> inner) : inner_(std::move(inner)) {}
    double deltaT(double jd) override { return inner_->deltaT(jd); }
    double longitude(int body, double jd) override { return inner_->longitude(body, jd); }
    double ascendant(double jd, double lat, double lon) override {
        // Only this method counts. Counting in longitude() would give several hits for one chart,
        // since it is asked about individual bodies.
        ++charts;
        return inner_->ascendant(jd, lat, lon);
    }
    int charts = 0;

private:
    std::shared_ptr<Ephemeris> inner_;
};

// The birth numbers are all different, so two of them swapped on the way, such as degree and
// minute, cannot go unnoticed.
TEST(TAstroEngine, ChartInputTakesEveryFieldOfTheFlatRecord) {
    TAstroEngineInput in;
    in.BirthDay = 1, in.BirthMonth = 2, in.BirthYear = 1903, in.BirthHour = 4, in.BirthMinute = 5;
    in.BirthSecond = 6, in.TimeZoneHour = 7, in.TimeZoneMin = 8, in.TimeZoneDir = "W";
    in.TimeCorrection = 3, in.LongDegree = 10, in.LongMinute = 11, in.LongDirection = "W";
    in.LatDegree = 12, in.LatMinute = 13, in.LatDirection = "S", in.Place = "Somewhere";
    in.MercuryBeneficMethodForBhavaBala = 2, in.AyanamsaSetting = "4", in.UserDefAyanamsaBaseYear = 285;
    in.UserDefAyanamsaPrecision = 50.3, in.SunRiseMethod = 2, in.GulikadiMethod = 1;
    in.BhavaCalculationMethod = 2, in.DasaBaseYear = 360, in.Gender = "F";

    // The flat record is split here: the person and the sunrise and Gulikadi methods go under
    // BirthDet, the other settings directly into the chart input. The conversion is static and
    // needs no engine.
    const TkxJCoreInput c = TAstroEngine::chartInputFor(in);
    const PersonalData& p = c.BirthDet.person;
    EXPECT_EQ(p.BirthDay, 1);
    EXPECT_EQ(p.BirthMonth, 2);
    EXPECT_EQ(p.BirthYear, 1903);
    EXPECT_EQ(p.BirthHour, 4);
    EXPECT_EQ(p.BirthMinute, 5);
    EXPECT_EQ(p.BirthSecond, 6);
    EXPECT_EQ(p.TimeZoneHour, 7);
    EXPECT_EQ(p.TimeZoneMin, 8);
    EXPECT_EQ(p.TimeZoneDir, "W");
    EXPECT_EQ(p.TimeCorrection, 3);
    EXPECT_EQ(p.LongDegree, 10);
    EXPECT_EQ(p.LongMinute, 11);
    EXPECT_EQ(p.LongDirection, "W");
    EXPECT_EQ(p.LatDegree, 12);
    EXPECT_EQ(p.LatMinute, 13);
    EXPECT_EQ(p.LatDirection, "S");
    EXPECT_EQ(p.Place, "Somewhere");
    EXPECT_EQ(p.Gender, "F");
    EXPECT_EQ(c.MercuryBeneficMethodForBhavaBala, 2);
    EXPECT_EQ(c.Ayanamsa, "4");
    EXPECT_EQ(c.UserDefAyanamsaBaseYear, 285);
    EXPECT_EQ(c.UserDefAyanamsaPrecision, 50.3);
    EXPECT_EQ(c.BirthDet.SunriseMethod, 2);
    EXPECT_EQ(c.BirthDet.GulikadiMethod, 1);
    EXPECT_EQ(c.BhavaCalculationMethod, 2);
    EXPECT_EQ(c.DasaBaseYear, 360);
}

// Each call against its calculator built directly over a chart of the same input.
TEST(TAstroEngine, EveryCallAnswersWhatItsCalculatorAnswersOverTheChart) {
    const Placement p = placement();
    // Must stand before the engine and the chart, which take their positions from the installed
    // ephemeris while they are built. Being declared first, it is also destroyed last.
    ScopedEphemeris scope(test::fakeFor(p));
    TAstroEngine engine(inputOf(p));
    // A second chart, built through the same conversion as the engine's own, so a difference below
    // comes from the facade and not from the input.
    TkxJCore chart(TAstroEngine::chartInputFor(inputOf(p)));

    EXPECT_EQ(engine.AstroEngineInput, inputOf(p));
    EXPECT_EQ(engine.NirayanaLongitudes(), chart.NirayanaLongitudesArray());
    EXPECT_EQ(engine.SayanaLongitudes(), chart.SayanaLongitudesArray());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(engine.GullikadiGroupStartEnd()[i].x, chart.GullikadiGroupStarEnd()[i].x);
        EXPECT_EQ(engine.GullikadiGroupStartEnd()[i].y, chart.GullikadiGroupStarEnd()[i].y);
    }
    EXPECT_EQ(engine.PersonalData().Place, "Kochi 2005");
    EXPECT_EQ(engine.PersonalData().CalendarBirthTime, chart.PersonalData().CalendarBirthTime);
    EXPECT_EQ(engine.Settings().Ayanamsa, "3");
    EXPECT_EQ(engine.Settings().DasaBaseYear, 365.25);
    for (int b = 1; b <= 11; ++b) EXPECT_EQ(engine.BhavaOf(b), chart.BhavaOccupant()[b]) << b;
    for (int h = 1; h <= 12; ++h) {
        EXPECT_EQ(engine.BhavaSphudamOf(h).bhavaMiddle, chart.BhavaSphudam()[h].bhavaMiddle) << h;
        // With one argument the count starts at the lagna: house 9 from sign 5 is sign 13, which
        // wraps round to 1.
        EXPECT_EQ(engine.HouseOf(h).Rasi().Value(), test::signOf(p.lagna, h)) << h;
    }
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(engine.UpagrahaOf(i).Longitude(), chart.UpagrahaOf(i).Longitude()) << i;
    // Bodies count from 1 but the list from 0. It ends at Rahu, body 8, so Ketu is not compared
    // here.
    for (int b = 1; b <= 8; ++b) EXPECT_EQ(engine.PlanetOf(b).House().Value(), p.houses[b - 1]) << b;

    EXPECT_EQ(engine.AshtaVarga()->SarvaAshtaVarga(), TAshtaVarga(chart).SarvaAshtaVarga());
    EXPECT_EQ(engine.AstroDay()->sunRiseTime(), TAstroDay(chart).sunRiseTime());
    EXPECT_EQ(engine.AstroDay()->Kalidina(), TAstroDay(chart).Kalidina());
    EXPECT_EQ(engine.AstroTime()->Tithi(), TAstroTime(chart).Tithi());
    EXPECT_EQ(engine.AstroTime()->Star(), TAstroTime(chart).Star());

    // Kept in a variable because the house strengths below are computed from the same planet
    // strengths.
    const TkxShadbala strength(chart);
    EXPECT_EQ(engine.ShadBala()->TotalShadBala.FBala, strength.TotalShadBala.FBala);
    EXPECT_EQ(engine.BhavaBala()->TotalBhavaBala.getBalaOf(7), TkxBhavabala(chart, strength).TotalBhavaBala.getBalaOf(7));

    DasaNode dasa(chart);
    // The third sub-period of the second major period. If the birth dasa were Ketu's, this would
    // be the Moon's sub-period under Venus. Taking 3 and then 2 would reach the Moon again, but
    // under the Sun, so the start time is compared as well as the lord.
    const TkxDasa direct = dasa.subDasa(2).subDasa(3).getTimeDuration();
    const TkxDasa viaEngine = engine.Dasa()->subDasa(2).subDasa(3).getTimeDuration();
    EXPECT_EQ(viaEngine.StartTime, direct.StartTime);
    EXPECT_EQ(viaEngine.Lord, direct.Lord);

    const Calendar born = *chart.PersonalData().CalendarBirthTime;
    Calendar later = born;
    // add() changes the calendar in place, hence the copy of the birth time.
    later.add(Calendar::YEAR, 40);
    // Kind 1 is marriage, asked for the first 40 years of life.
    const InputFavourable marriage(0, born, later, 1, born, 0);
    const auto periods = engine.FavourablePeriods()->getFavourablePeriodsFor(marriage);
    const auto directPeriods = TFavourablePeriods(chart).getFavourablePeriodsFor(marriage);
    // Stops the test when the sizes differ, since the loop would otherwise read past the end of
    // the shorter list.
    ASSERT_EQ(periods.size(), directPeriods.size());
    for (size_t i = 0; i < periods.size(); ++i) EXPECT_EQ(periods[i].Result, directPeriods[i].Result) << i;

    // The Jaimini points come with the yogi and the karakas already found.
    const auto jaimini = engine.JaiminiUtil();
    TkxJaiminiUtil own(chart);
    own.FindYogi();
    own.JaiminiKaraka();
    EXPECT_EQ(jaimini->YogiPoint(), own.YogiPoint());
    EXPECT_EQ(jaimini->atmaKaraka(), own.atmaKaraka());
    EXPECT_EQ(jaimini->amatyaKaraka(), own.amatyaKaraka());

    const TkxChkAllYogaResult all = engine.Yoga()->CheckAllYogas();
    // The temporary strengths live until the end of this statement, so they are still there while
    // the check runs.
    const TkxChkAllYogaResult directAll = TkxYoga(chart, TkxShadbala(chart)).CheckAllYogas();
    ASSERT_EQ(all.NoOfYogasPresent, directAll.NoOfYogasPresent);
    EXPECT_GT(all.NoOfYogasPresent, 0);
    for (int i = 1; i <= all.NoOfYogasPresent; ++i) EXPECT_EQ(all.Yoga[i].Name, directAll.Yoga[i].Name) << i;
}

TEST(TAstroEngine, ViewsCountHousesFromTheReferenceOfTheLastCall) {
    const Placement p = placement();
    ScopedEphemeris scope(test::fakeFor(p));
    TAstroEngine engine(inputOf(p));
    const int moonSign = test::signOf(p.lagna, p.houses[0]);

    EXPECT_EQ(engine.HouseOf(1).Rasi().Value(), p.lagna);
    // A view, not a snapshot: it reads its house from the engine's chart at the time of asking, so
    // later calls on the engine change its answer.
    const TkxPlanet mercury = engine.PlanetOf(3);
    EXPECT_EQ(mercury.House().Value(), 11);
    // The second argument is the body to count from, here the Moon. Its sign 8 becomes house 1,
    // and Mercury's sign 3 is then reached at the eighth step: 8, 9, 10, 11, 12, 1, 2, 3.
    EXPECT_EQ(engine.HouseOf(1, 1).Rasi().Value(), moonSign);
    // The view taken earlier now counts from the Moon: Mercury is 8 signs on from the Moon.
    EXPECT_EQ(mercury.House().Value(), 8);
    // PlanetOf and HouseOf bring the count back to the lagna.
    EXPECT_EQ(engine.PlanetOf(1).House().Value(), 4);
    EXPECT_EQ(mercury.House().Value(), 11);
    // Called only for its effect of counting from Jupiter in sign 11. If that count stayed, house
    // 4 on the next line would be sign 2 instead of 8, and Mercury would stand in the 5th.
    engine.HouseOf(1, 6);
    EXPECT_EQ(engine.HouseOf(4).Rasi().Value(), test::signOf(p.lagna, 4));
    EXPECT_EQ(mercury.House().Value(), 11);
}

// The calculators that renumber houses work on charts of their own: a count from the Moon set on
// the engine's chart survives all of them.
TEST(TAstroEngine, CalculatorsLeaveTheEngineChartAlone) {
    const Placement p = placement();
    ScopedEphemeris scope(test::fakeFor(p));
    TAstroEngine engine(inputOf(p));
    engine.HouseOf(1, 1);
    // The view is taken straight from the chart's bodies because engine.PlanetOf(3) would bring
    // the count back to the lagna and undo the line above.
    const TkxPlanet mercury = TkxContainer(engine.JCore.PlanetRef).PlanetOf(3);
    ASSERT_EQ(mercury.House().Value(), 8);

    // From here to the final checks the engine's own PlanetOf and HouseOf must not be called, as
    // they reset the count that is being watched.
    engine.Dasa()->subDasa(1).subDasa(2).getTimeDuration();
    engine.Dasa()->GetDasaLordByDate(*engine.PersonalData().CalendarBirthTime);
    engine.AstroTime()->GetStarChangeTime();
    engine.AstroTime()->DasabalanceInYearMonthDays();
    engine.Yoga()->CheckAllYogas();
    engine.Yoga()->RuchakaYoga();
    engine.ShadBala();
    engine.BhavaBala();
    const Calendar born = *engine.PersonalData().CalendarBirthTime;
    Calendar later = born;
    later.add(Calendar::YEAR, 30);
    engine.FavourablePeriods()->getFavourablePeriodsFor(InputFavourable(0, born, later, 2, born, 0));
    // This PlanetOf belongs to the new engine, so it resets the count on that engine's chart only.
    engine.AstroEngineFor(later)->PlanetOf(3);
    engine.BhavaOf(3);
    engine.BhavaSphudamOf(3);

    EXPECT_EQ(mercury.House().Value(), 8);
    EXPECT_EQ((*engine.JCore.PlanetRef)[0].House, 1);  // the reference body is still the Moon
}

TEST(TAstroEngine, AstroEngineForMovesOnlyTheDateAndTime) {
    const Placement p = placement();
    ScopedEphemeris scope(test::fakeFor(p));
    TAstroEngineInput in = inputOf(p);
    // Two settings unrelated to date and time, given explicitly to see that they are carried over
    // with the rest.
    in.TimeCorrection = 1;
    in.BhavaCalculationMethod = 2;
    const TAstroEngine engine(in);
    // Calendar months count from 0 and those of the record from 1, so MARCH must come back as
    // BirthMonth 3.
    const auto moved = engine.AstroEngineFor(Calendar(2024, Calendar::MARCH, 5, 10, 20, 30));

    TAstroEngineInput expected = in;
    expected.BirthYear = 2024, expected.BirthMonth = 3, expected.BirthDay = 5;
    expected.BirthHour = 10, expected.BirthMinute = 20, expected.BirthSecond = 30;
    EXPECT_EQ(moved->AstroEngineInput, expected);
    // The time correction of 1 does not show in the birth time, which stays exactly the moment
    // asked for.
    EXPECT_EQ(moved->PersonalData().CalendarBirthTime, Calendar(2024, Calendar::MARCH, 5, 10, 20, 30));
    EXPECT_EQ(moved->PersonalData().Place, in.Place);
    EXPECT_EQ(engine.AstroEngineInput, in);
}

// Calculators that keep no reference to the engine's chart stay usable after the engine is gone.
TEST(TAstroEngine, OwnedCalculatorsOutliveTheEngine) {
    const Placement p = placement();
    ScopedEphemeris scope(test::fakeFor(p));
    // Held by pointer so that the engine can be destroyed in the middle of the test while the
    // ephemeris stays installed.
    auto engine = std::make_unique<TAstroEngine>(inputOf(p));
    const double sunStrength = engine->ShadBala()->TotalShadBala.getBalaOf(2);
    const int tithi = engine->AstroTime()->Tithi();
    const int yogas = engine->Yoga()->CheckAllYogas().NoOfYogasPresent;
    const int lord = engine->Dasa()->subDasa(1).getTimeDuration().Lord;
    const Calendar born = *engine->PersonalData().CalendarBirthTime;
    Calendar later = born;
    later.add(Calendar::YEAR, 40);
    const InputFavourable career(0, born, later, 2, born, 0);
    const size_t careerPeriods = engine->FavourablePeriods()->getFavourablePeriodsFor(career).size();

    // Fresh calculators, taken while the engine still exists. The values above came from others,
    // so nothing has been worked out on these in advance.
    auto strength = engine->ShadBala();
    auto time = engine->AstroTime();
    auto yoga = engine->Yoga();
    auto dasa = engine->Dasa();
    auto periods = engine->FavourablePeriods();
    auto bhava = engine->BhavaBala();
    // The engine's chart goes with it. The yoga check, the dasa tree and the period search still
    // have work to do after this point and must manage without that chart.
    engine.reset();

    EXPECT_EQ(strength->TotalShadBala.getBalaOf(2), sunStrength);
    EXPECT_EQ(time->Tithi(), tithi);
    EXPECT_EQ(yoga->CheckAllYogas().NoOfYogasPresent, yogas);
    EXPECT_EQ(dasa->subDasa(1).getTimeDuration().Lord, lord);
    EXPECT_EQ(periods->getFavourablePeriodsFor(career).size(), careerPeriods);
    EXPECT_GT(bhava->TotalBhavaBala.getBalaOf(1), 0);
}

// One chart for the engine, one for the dasa trees together and one per yoga check; the
// strengths are computed once and handed out as copies.
TEST(TAstroEngine, ReusesTheComputationsOfAnEqualInput) {
    const Placement p = placement();
    auto counting = std::make_shared<CountingEphemeris>(test::fakeFor(p));
    ScopedEphemeris scope(counting);
    TAstroEngine engine(inputOf(p));
    // The counts are running totals: 1 after the engine is built, still 1 after the strengths, 2
    // after the dasa trees and 3 after the yoga check.
    EXPECT_EQ(counting->charts, 1);
    auto first = engine.ShadBala();
    auto second = engine.ShadBala();
    // Two separate objects with equal contents, so a caller may change or drop one without
    // touching the other.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->TotalShadBala.FBala, second->TotalShadBala.FBala);
    engine.BhavaBala();
    EXPECT_EQ(counting->charts, 1);
    // Three separate trees, yet the total rises by one only, because they share a chart.
    for (int i = 0; i < 3; ++i) engine.Dasa()->subDasa(i + 1).getTimeDuration();
    EXPECT_EQ(counting->charts, 2);
    // Asking for the calculator is enough to compute its chart; no yoga has been checked yet.
    engine.Yoga();
    EXPECT_EQ(counting->charts, 3);
}

TEST(TAstroEngine, FailuresTravelToTheCaller) {
    const Placement p = placement();
    ScopedEphemeris scope(test::fakeFor(p));
    TAstroEngineInput bad = inputOf(p);
    bad.AyanamsaSetting = "Lahiri";
    // The braces matter: with parentheses the statement would declare a new variable named bad
    // instead of building an engine from the input.
    EXPECT_THROW(TAstroEngine{bad}, HvError);

    TAstroEngine engine(inputOf(p));
    // Bodies run to 11 here and houses to 12, so 12 and 13 are the first values past the end.
    EXPECT_THROW(engine.BhavaOf(12), IndexError);
    EXPECT_THROW(engine.BhavaOf(-1), IndexError);
    EXPECT_THROW(engine.BhavaSphudamOf(13), IndexError);
    // The house is valid; it is the body to count from, 22, that is out of range.
    EXPECT_THROW(engine.HouseOf(1, 22), IndexError);
}

}  // namespace
}  // namespace hv
