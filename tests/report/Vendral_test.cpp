/*
 * Checks what Vendral does around its sections: how it turns a request into engine input, keeps
 * its own copy, reports a failed start and finds a section by name. It also covers the merging of
 * lists, the choice of dasa by the clock, and the marriage age span. Scripted sources supply the
 * chart, and the constructor alone is enough to make the engine input appear.
 */
#include "report/Vendral.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "report/LiteTemptSentences.h"
#include "tests/report/ReportTestSupport.h"

namespace hv {
namespace {

using testing::ScriptedAstroSource;

TEST(Vendral, EngineInputTakesEveryFieldUnchanged) {
    for (const char* code : {"0", "1", "2", "3", "4", "5"}) {
        VendralInput in = test::sampleRequest();
        in.AyanamsaSetting = code;
        in.AyanamsaBaseYear = 1938;
        in.AyanamsaPrecision = 50.25;
        in.TimeCorrection = 2;
        in.SunRiseMethod = 2;
        in.GulikadiMethod = 1;
        in.BhavaCalculationMethod = 2;
        in.MercuryBeneficMethodForBhavaBala = 1;
        in.BirthSecond = 7;
        // The factory writes the input it receives through this pointer, so the variable is
        // declared before the Vendral that fills it. No section is called: construction already
        // runs the factory.
        TAstroEngineInput seen;
        Vendral v(in, ScriptedAstroSource::factory(test::sampleChart(), &seen));

        TAstroEngineInput expected;
        expected.BirthDay = 15, expected.BirthMonth = 3, expected.BirthYear = 1980;
        expected.BirthHour = 10, expected.BirthMinute = 30, expected.BirthSecond = 7;
        expected.TimeZoneHour = 5, expected.TimeZoneMin = 30, expected.TimeZoneDir = "E";
        expected.TimeCorrection = 2;
        expected.LongDegree = 76, expected.LongMinute = 57, expected.LongDirection = "E";
        expected.LatDegree = 8, expected.LatMinute = 29, expected.LatDirection = "N";
        expected.Place = "Thiruvananthapuram";
        expected.MercuryBeneficMethodForBhavaBala = 1;
        expected.AyanamsaSetting = code;
        // The request's base year and precision arrive under the UserDef names, and do so for all
        // six ayanamsa codes in the loop.
        expected.UserDefAyanamsaBaseYear = 1938;
        expected.UserDefAyanamsaPrecision = 50.25;
        expected.SunRiseMethod = 2, expected.GulikadiMethod = 1, expected.BhavaCalculationMethod = 2;
        expected.DasaBaseYear = 365.25;
        expected.Gender = "M";
        EXPECT_EQ(seen, expected) << "ayanamsa " << code;
    }
}

TEST(Vendral, KeepsItsOwnCopyOfTheRequest) {
    VendralInput in = test::sampleRequest();
    const Calendar start = in.PariyandharStartFrom;
    Vendral v(in, ScriptedAstroSource::factory(test::sampleChart()));
    // add() changes the calendar in place, so this would reach the stored request if the two
    // shared one calendar. The second half repeats the check from the other side, with a copy
    // taken from input().
    in.PariyandharStartFrom.add(Calendar::YEAR, 5);
    in.Name = "Changed";
    EXPECT_EQ(v.input().PariyandharStartFrom, start);
    EXPECT_EQ(v.input().Name, "Arun");

    VendralInput copy = v.input();
    copy.PariyandharStartFrom.add(Calendar::YEAR, 3);
    EXPECT_EQ(v.input().PariyandharStartFrom, start);
}

TEST(Vendral, WithoutAComputationItRefusesToStart) {
    // An empty factory is reported as MissingObjectError, while an error thrown inside a factory
    // comes out of the constructor with its own type.
    EXPECT_THROW(Vendral(test::sampleRequest(), AstroSourceFactory{}), MissingObjectError);
    const AstroSourceFactory failing = [](const TAstroEngineInput&) -> std::unique_ptr<IAstroSource> {
        throw InvalidArgumentError("bad birth data");
    };
    EXPECT_THROW(Vendral(test::sampleRequest(), failing), InvalidArgumentError);
}

TEST(Vendral, ByNameCallerFindsExactNamesOnly) {
    ScopedRecordingSink messages;
    Vendral v(test::sampleRequest(), ScriptedAstroSource::factory(test::sampleChart()));
    const auto rows = v.VendralFunctionCaller("DasaIntro");
    ASSERT_TRUE(rows.has_value());
    const auto direct = v.DasaIntro();
    ASSERT_EQ(rows->size(), direct.size());
    EXPECT_EQ((*rows)[0].Value, direct[0].Value);
    EXPECT_EQ((*rows)[0].Ref, "JODASA.MAT");
    EXPECT_TRUE(messages->criticals().empty());

    // A wrong case, an unknown name and an empty name are treated alike: no rows and exactly one
    // critical message. The sink is cleared on each pass so that the count belongs to one name.
    for (const char* name : {"dasaintro", "PlanetStrengths", ""}) {
        messages->clear();
        EXPECT_FALSE(v.VendralFunctionCaller(name).has_value()) << name;
        EXPECT_EQ(messages->criticals().size(), 1u) << name;
    }
}

TEST(Vendral, MergeArrayKeepsTheOrder) {
    const std::vector<std::vector<int>> two{{1, 2, 3}, {4, 5}};
    // Lists are joined in the order given, and an empty outer list gives an empty result.
    EXPECT_EQ(Vendral::mergeArray(two), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Vendral::mergeArray(std::vector<std::vector<int>>{}).empty());
}

// The dasa predictions take the first dasa that ends after now and after the fourth birthday,
// and only when it began by the eightieth.
TEST(Vendral, DasaPredictionsChooseTheDasaByTheClock) {
    struct Case {
        const char* what;
        Calendar birth;
        int firstLord;
        Calendar firstStart;
        Calendar now;
        int lord;
    };
    // Months count from 0, so (2026, 5, 1) is 1 June. For "running Rahu" the dasas last 20, 6, 10,
    // 7 and 18 years from 1975, and June 2026 falls in the fifth, 2018 to 2036, with lord 8. In
    // "all over" the nine dasas add up to 120 years, so the last ends in 2020, before the clock's
    // date. A lord of 0 means that no dasa qualifies.
    const Case cases[] = {
        // Venus 1975, Sun 1995, Moon 2001, Mars 2011, Rahu 2018 to 2036.
        {"running Rahu", Calendar(1980, 2, 15, 10, 30), 4, Calendar(1975, 0, 1), Calendar(2026, 5, 1), 8},
        {"running Mars", Calendar(1980, 2, 15, 10, 30), 4, Calendar(1975, 0, 1), Calendar(2015, 5, 1), 5},
        // Mars 2020 to 2027 ends before the fourth birthday in 2028: Rahu follows.
        {"younger than four", Calendar(2024, 0, 1), 5, Calendar(2020, 0, 1), Calendar(2026, 5, 1), 8},
        // Saturn runs from 2024, after the eightieth birthday in 2020.
        {"dasa after eighty", Calendar(1940, 0, 1), 9, Calendar(1940, 0, 1), Calendar(2026, 5, 1), 0},
        // Every dasa of a birth in 1900 is over.
        {"all over", Calendar(1900, 0, 1), 9, Calendar(1900, 0, 1), Calendar(2026, 5, 1), 0},
    };
    for (const Case& c : cases) {
        auto chart = test::sampleChart();
        chart->personal.CalendarBirthTime = c.birth;
        chart->firstDasaLord = c.firstLord;
        chart->firstDasaStart = c.firstStart;
        Vendral v(test::sampleRequest(), ScriptedAstroSource::factory(chart), fixedClock(c.now));
        const auto rows = v.DasaPredictionsReport();
        ASSERT_EQ(rows.size(), 5u) << c.what;
        const std::string n = std::to_string(c.lord);
        // Without a dasa the section still returns five rows, with 0 as the number in "Dasa0",
        // "DASAHEADER0" and "DASA0"; row 1 then has type CM instead of RW.
        EXPECT_EQ(rows[0].Value, "Dasa" + n) << c.what;
        EXPECT_EQ(rows[1].Type, c.lord ? "RW" : "CM") << c.what;
        EXPECT_EQ(rows[2].Value, "DASAHEADER" + n) << c.what;
        EXPECT_EQ(rows[3].Value, "DASA" + n) << c.what;
        EXPECT_EQ(rows[3].Ref, "JODASA.MAT") << c.what;
        EXPECT_EQ(rows[4].Value, LiteTemptSentences::DasaPredTempt("ENG")) << c.what;
    }
}

TEST(Vendral, FavourableMarriageSpanFollowsTheRequest) {
    VendralInput in = test::sampleRequest();
    in.FavourablePeriodMarriageReqInYears = 35;
    Vendral v(in, ScriptedAstroSource::factory(test::sampleChart()));
    const auto rows = v.FavourablePeriedsForMarriage();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2].Key, "[FVPM_Favourable_Age_Span]");
    EXPECT_EQ(rows[2].Type, "ME");
    // The lower age of 18 is fixed and the upper one is the request's value, so 35 gives "18,35".
    EXPECT_EQ(rows[2].Extp, "18,35");
    EXPECT_EQ(rows[4].Key, "[FVPMJT_Logic]");
    EXPECT_EQ(rows[5].Key, "[FVPMJT_TEMPTATION]");
    EXPECT_EQ(v.FavourablePeriedsForHouseConstruction()[4].Value, "rFavBusinessJTIntro");
    // The sample request is in English, so the career sentence is looked up with "ENG".
    EXPECT_EQ(v.FavourablePeriedsForCareer()[3].Value, LiteTemptSentences::FavourableTempt("ENG", true));
}

}  // namespace
}  // namespace hv
