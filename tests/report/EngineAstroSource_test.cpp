// The report over the engine adapter and the real ephemeris: the adapter answers what the engine
// answers, report sections read their values from it, and with the shipped English data the
// facade fills its sections and the yoga composer every yoga found, without a missing text.
#include "report/EngineAstroSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"
#include "foundation/Paths.h"
#include "report/SectionValues.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/SectionRowsExpect.h"

namespace hv {
namespace {

// Uses the same conversion from request to engine input that the report content offers, so that
// the adapter and a bare engine start from equal inputs.
TAstroEngineInput sampleInput() { return Vendral::engineInputFor(test::sampleRequest()); }

// Births for the yoga texts: both genders, both hemispheres, east and west zones.
VendralInput request(int year, int month, int day, int hour, int minute, const char* gender) {
    // Starts from the sample request and replaces only the birth moment and the gender; the other
    // fields stay as the sample has them.
    VendralInput in = test::sampleRequest();
    in.BirthYear = year, in.BirthMonth = month, in.BirthDay = day, in.BirthHour = hour, in.BirthMinute = minute;
    in.Gender = gender;
    return in;
}

TEST(EngineAstroSource, AnswersWhatTheEngineAnswers) {
    EngineAstroSource source(sampleInput());
    // A second engine with the same input serves as the yardstick. The test compares answers and
    // not fixed numbers, so it fails when the adapter passes on the wrong value, but not when a
    // calculation changes for both.
    TAstroEngine engine(sampleInput());

    const auto time = source.AstroTime();
    const auto own = engine.AstroTime();
    EXPECT_EQ(time->Star(), own->Star());
    EXPECT_EQ(time->Rasi(), own->Rasi());
    EXPECT_EQ(time->Tithi(), own->Tithi());
    EXPECT_EQ(time->Karana(), own->Karana());
    EXPECT_EQ(time->NithyaYoga(), own->NithyaYoga());
    EXPECT_EQ(time->DagdhaRasis(), own->DagdhaRasis());
    EXPECT_EQ(time->Angadithyan(), own->Angadithyan());
    EXPECT_EQ(time->DasaLord(), own->DasaLord());
    EXPECT_EQ(time->DasabalanceInYearMonthDays().x, own->DasabalanceInYearMonthDays().x);
    EXPECT_EQ(time->DasabalanceInYearMonthDays().z, own->DasabalanceInYearMonthDays().z);

    const auto day = source.AstroDay();
    const auto ownDay = engine.AstroDay();
    // The birth moment is taken from the engine's personal data, so that both sides count from
    // exactly the same instant.
    const Calendar born = *engine.PersonalData().CalendarBirthTime;
    EXPECT_EQ(day->astroDay(), ownDay->astroDay());
    EXPECT_EQ(day->sunRiseTime(), ownDay->sunRiseTime());
    EXPECT_EQ(day->sunSetTime(), ownDay->sunSetTime());
    EXPECT_EQ(day->kalidinaSankhya(), ownDay->kalidinaSankhya());
    EXPECT_EQ(day->isAfterMidnightBeforeSunrise(), ownDay->isAfterMidnightBeforeSunrise());
    EXPECT_EQ(day->dayDurationHMS().m, ownDay->dayDurationHMS().m);
    EXPECT_EQ(day->NazhikaVinazhika(born, 1).x, ownDay->NazhikaVinazhika(born, 1).x);

    // Bodies run from 1 to 11 and houses from 1 to 12; index 0 is not used for either.
    for (int b = 1; b <= 11; ++b) {
        EXPECT_EQ(source.BhavaOf(b), engine.BhavaOf(b)) << b;
        EXPECT_EQ(source.PlanetOf(b).House().Value(), engine.PlanetOf(b).House().Value()) << b;
    }
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(source.HouseOf(h).Rasi().Value(), engine.HouseOf(h).Rasi().Value()) << h;
    const LongitudeArray nirayana = source.NirayanaLongitudes();
    // The size is asserted before the loop because the loop reads slots 0 to 44, and a shorter
    // array would be read past its end.
    ASSERT_EQ(nirayana.size(), 45u);
    for (int i = 0; i < 45; ++i) EXPECT_EQ(nirayana[i], engine.NirayanaLongitudes()[i]) << i;
    ASSERT_EQ(source.SayanaLongitudes().size(), 45u);
    EXPECT_EQ(source.SayanaLongitudes()[41], engine.SayanaLongitudes()[41]);
    EXPECT_EQ(source.PersonalData().Place, "Thiruvananthapuram");
    EXPECT_EQ(source.Settings().Ayanamsa, "0");

    const auto strength = engine.ShadBala();
    // The adapter offers the planetary war strength directly, while the engine keeps it inside its
    // full strength result. Only planets 1 to 7 are compared.
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(source.YudhaBala().getBalaOf(p), strength->YudhaBala.getBalaOf(p)) << p;

    const auto jaimini = source.JaiminiUtil();
    const auto ownJaimini = engine.JaiminiUtil();
    EXPECT_EQ(jaimini->YogiPoint(), ownJaimini->YogiPoint());
    EXPECT_EQ(jaimini->AvayogiPlanet(), ownJaimini->AvayogiPlanet());
    EXPECT_EQ(jaimini->atmaKaraka(), ownJaimini->atmaKaraka());
    EXPECT_EQ(jaimini->karakamsa(), ownJaimini->karakamsa());
    const IJaiminiUtil::Padas padas = jaimini->JaiminiPada();
    // Thirteen entries, so that the twelve padas can be read from index 1. The size is asserted
    // first because the next line reads an element.
    ASSERT_EQ(padas.size(), 13u);
    EXPECT_EQ(padas[1], ownJaimini->JaiminiPada()[1]);

    const TkxChkAllYogaResult found = source.Yoga()->CheckAllYogas();
    const TkxChkAllYogaResult all = engine.Yoga()->CheckAllYogas();
    ASSERT_EQ(found.NoOfYogasPresent, all.NoOfYogasPresent);
    // The table has a fixed 81 slots however many yogas are found, so the loop may compare every
    // slot, the unused ones included.
    ASSERT_EQ(found.Yoga.size(), 81u);
    for (int i = 0; i <= 80; ++i) EXPECT_EQ(found.Yoga[i].isPresent, all.Yoga[i].isPresent) << i;
    EXPECT_EQ(source.Yoga()->RuchakaYoga().isPresent, engine.Yoga()->RuchakaYoga().isPresent);
}

// Each call hands out a new object; the dasa walker starts every chain from the birth dasa.
TEST(EngineAstroSource, EveryCallStartsAfresh) {
    EngineAstroSource source(sampleInput());
    TAstroEngine engine(sampleInput());
    const auto walker = source.Dasa();
    // The longer chain is walked first on purpose. If the walker kept its place, the next call on
    // the same walker would go on from the sub-period reached here, and its lord would not be the
    // dasa lord at birth.
    const TkxDasa third = walker->subDasa(3).subDasa(2).getTimeDuration();
    const TkxDasa first = walker->subDasa(1).getTimeDuration();
    EXPECT_EQ(third.StartTime, engine.Dasa()->subDasa(3).subDasa(2).getTimeDuration().StartTime);
    EXPECT_EQ(first.Lord, engine.AstroTime()->DasaLord());
    EXPECT_EQ(source.Dasa()->subDasa(1).getTimeDuration().StartTime, first.StartTime);

    const auto a = source.AstroTime();
    const auto b = source.AstroTime();
    // Both objects are still held at this point, so two different addresses really mean two
    // objects and not one address used again.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->Star(), b->Star());
    // A view handed out before a count from another body counts from the lagna again after the
    // next view call.
    const TkxPlanet moon = source.PlanetOf(1);
    const int house = moon.House().Value();
    source.JaiminiUtil()->karakamsa();
    // The result is not needed, but the call is: it is the next view call, after which the Moon's
    // house must again be counted from the lagna. Without it the case described above is not set
    // up.
    source.PlanetOf(2);
    EXPECT_EQ(moon.House().Value(), house);
}

TEST(EngineAstroSource, InstallationMakesItTheDefaultOfNewFacades) {
    // The default factory is shared by the whole process. It is saved, replaced, read and put back
    // before the first assertion, because an assertion that fails leaves the function at once and
    // would pass the engine factory on to later tests.
    const AstroSourceFactory previous = defaultAstroSourceFactory();
    installEngineAstroSource();
    const AstroSourceFactory installed = defaultAstroSourceFactory();
    setDefaultAstroSourceFactory(previous);
    ASSERT_TRUE(installed);
    const std::unique_ptr<IAstroSource> source = installed(sampleInput());
    EXPECT_NE(dynamic_cast<EngineAstroSource*>(source.get()), nullptr);
    EXPECT_EQ(source->PersonalData().BirthYear, 1980);
    TAstroEngineInput bad = sampleInput();
    // A setting that cannot be used must be refused when the source is created, as an HvError, and
    // not at the first question put to it.
    bad.AyanamsaSetting = "none";
    EXPECT_THROW(installed(bad), HvError);
}

// Sections of the report content over the adapter read what the engine computes.
class SectionsOverTheEngine : public test::ReportTest {
protected:
    void SetUp() override {
        // The base class must set up first, as the calendar file is then installed into the test's
        // own folders.
        test::ReportTest::SetUp();
        test::installRegionalYear1980(box, "KxengCustomCalendar.dat");
    }
};

TEST_F(SectionsOverTheEngine, SectionsReadTheEngineValues) {
    // The fixed clock keeps the content from depending on the day the test is run.
    Vendral content(test::sampleRequest(), engineAstroSourceFactory(), fixedClock(Calendar(2026, Calendar::JUNE, 1)));
    TAstroEngine engine(sampleInput());

    // Returns the value of the first row with the key. A missing key is recorded as a failure and
    // gives an empty text, so the test goes on; ASSERT_* macros could not be used here because the
    // lambda returns a value.
    auto valueOf = [](const Vendral::Rows& rows, const std::string& key) {
        for (const VendralOutput& r : rows)
            if (r.Key == key) return r.Value;
        ADD_FAILURE() << "no row " << key;
        return std::string();
    };
    const int lord = engine.AstroTime()->DasaLord();
    EXPECT_EQ(valueOf(content.DasaBhukti(), "[DSBK_DasaPanet]"), "rPlanet[" + std::to_string(lord) + "]");
    // The engine's tithi is first turned into its number within the fortnight, since that number
    // selects the resource text.
    const int tithi = sections::fortnightTithi(engine.AstroTime()->Tithi());
    EXPECT_EQ(valueOf(content.PanchangaPredictionThidhi(), "<PANJ_ThithiVal>"), "rThithi[" + std::to_string(tithi) + "]");

    const Vendral::Rows war = content.GrahaYuddha();
    const auto strength = engine.ShadBala();
    for (int p = 1; p <= 7; ++p) {
        const std::string key = "[GRAH_" + kxConstants::kxPlanetName[p] + "GrahaYuddhaResult]";
        const double w = strength->YudhaBala.getBalaOf(p);
        // The sign of the strength decides the text: above zero the planet wins, below zero it
        // loses, and exactly zero means that it takes no part and the row holds #cmt.
        EXPECT_EQ(valueOf(war, key), w > 0 ? "rPlanetWins" : w < 0 ? "rPlanetLoses" : "#cmt") << p;
    }
    const Calendar rise = engine.AstroDay()->sunRiseTime();
    const std::string sunrise = valueOf(content.sunRiseDetails(), "<SUNR_sunRiseVal>");
    // Turns the 24-hour clock into 12 hours, with 12 in place of 0: hour 0 and hour 12 both give
    // 12, and hour 6 gives 6, padded to 06. Only the hour at the start of the text is compared.
    const int hour12 = rise.hourOfDay() % 12 == 0 ? 12 : rise.hourOfDay() % 12;
    EXPECT_TRUE(startsWith(sunrise, (hour12 < 10 ? "0" : "") + std::to_string(hour12) + ":")) << sunrise;
    EXPECT_TRUE(messages->criticals().empty()) << messages->criticals().front();
}

// With the shipped English data of the program folder.
class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped data is there only when the program folder has been built and named in the
        // environment. Otherwise the tests are skipped, not failed.
        const char* program = std::getenv("HORAVEL_PROGRAM_DIR");
        if (!program) GTEST_SKIP() << "no program folder";
        // The closing slash is needed because file names are simply appended to this path.
        data = std::string(program) + "/DATA/";
        if (!std::filesystem::exists(data + "LANG/ENG/HRVLENG.RC")) GTEST_SKIP() << "the data folder is not built";
        paths::setOverride(paths::Folder::Data, data);
        test::installRegionalYear1980(box, "KxengCustomCalendar.dat");
    }
    // The override applies to the whole process, so it must be taken back after each test. This
    // also runs when SetUp has skipped the test.
    void TearDown() override { paths::setOverride(paths::Folder::Data, ""); }

    std::string data;
    test::Sandbox box;  // per-user and temporary folders of the test's own
    ScopedRecordingSink messages;
};

TEST_F(ShippedData, TheFacadeFillsItsSectionsOverTheEngine) {
    Horavel h;
    h.Input = test::sampleRequest();
    // The source, the clock and the request are all set before process(), and the sections are
    // called only after it.
    h.astroSourceFactory = engineAstroSourceFactory();
    h.clock = fixedClock(Calendar(2026, Calendar::JUNE, 1));
    h.process();
    const std::vector<std::string> steps = {"PersonalDetails", "SunriseDetails", "PanchangaPredictions",
                                            "DasaBhukti", "GrahaYuddha", "NirayanaLongitudes"};
    for (const std::string& step : steps) h.CallMemberFunction(step, {});
    EXPECT_TRUE(messages->criticals().empty()) << messages->criticals().front();
    for (const std::string& step : steps) {
        // Looks the step up with find and not by index, so that a section that was never filed is
        // told apart from one filed with empty text.
        const auto it = h.ReportList().find(step);
        ASSERT_NE(it, h.ReportList().end()) << step;
        EXPECT_FALSE(trim(it->second).empty()) << step;
    }
    // The sunrise of the engine, as the sunrise section prints it.
    TAstroEngine engine(sampleInput());
    const Calendar rise = engine.AstroDay()->sunRiseTime();
    auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    // Hour and minute are compared, both with two digits, and the hour in the 12-hour form; the
    // seconds are left out.
    const std::string clock = two(rise.hourOfDay() % 12 == 0 ? 12 : rise.hourOfDay() % 12) + ":" + two(rise.minute());
    EXPECT_NE(h.ReportList()["SunriseDetails"].find(clock), std::string::npos) << clock;
}

// Every yoga found in these charts has its heading, prediction and logic lines in the shipped
// English data, for both genders.
TEST_F(ShippedData, EveryYogaFoundComposesWithoutAMissingText) {
    // The births are far apart in time and mix both genders, so that different yogas turn up and
    // their texts are tried in both forms.
    const VendralInput births[] = {
        test::sampleRequest(),
        request(1947, 8, 15, 0, 0, "M"),
        request(1969, 7, 20, 20, 17, "F"),
        request(1992, 11, 18, 16, 5, "F"),
        request(2008, 6, 2, 3, 30, "M"),
    };
    for (const VendralInput& in : births) {
        EngineAstroSource source(Vendral::engineInputFor(in));
        const auto composer = source.YogaComposer();
        // The gender is set before Process, as it belongs to the settings for the texts.
        composer->Gender = in.Gender;
        composer->Process();
        const TkxChkAllYogaResult found = source.Yoga()->CheckAllYogas();
        // Without at least one yoga the loop below would check nothing and the test would pass
        // empty.
        ASSERT_GT(found.NoOfYogasPresent, 0);
        // The yogas found are packed at the front of the table from index 1 up to
        // NoOfYogasPresent, so slot 0 is passed over.
        for (int i = 1; i <= found.NoOfYogasPresent; ++i) {
            ::testing::internal::CaptureStderr();
            const std::string text = composer->getYogaString(found.Yoga[i]);
            // The composer reports a missing text on the error stream, which is captured around
            // this one call. The capture is closed before the checks, so that each yoga answers
            // for its own misses and the next pass can open a new one.
            const std::string misses = ::testing::internal::GetCapturedStderr();
            const TkxYogaResult& result = found.Yoga[i];
            SCOPED_TRACE(std::to_string(in.BirthYear) + " " + result.Name + " " + result.Description);
            EXPECT_EQ(misses, "");
            // Neither a key of the yoga template nor the dash placeholder may be left in the
            // finished text.
            EXPECT_EQ(text.find("[YOGA_"), std::string::npos);
            EXPECT_EQ(text.find("{dash}"), std::string::npos);
        }
        // The slots after the last one found give no text.
        EXPECT_EQ(composer->getYogaString(found.Yoga[found.NoOfYogasPresent + 1]), "");
    }
    EXPECT_TRUE(messages->criticals().empty());
}

}  // namespace
}  // namespace hv
