/*
 * Checks the way of a settings record through the preferences panel: from the file into a
 * PanelState, back into a record, and on to the file, the host and the usage count. showRecord()
 * fills the controls and applyControls() reads them over the old record, so a value the panel
 * cannot show survives. save() builds on both and changes the host's record only when the file was
 * written. The sandbox supplies the files, records the messages and answers the questions, and
 * FakeHost holds the records and logs the calls it gets, so the tests can check order as well as
 * result.
 */
#include "app/settings/PreferencesModel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SettingsFixture.h"
#include "app/settings/UserAyanamsaRange.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/kxConstants.h"

namespace hv::settings {
namespace {

using test::FakeHost;
using test::SettingsSandbox;

// Builds the panel for a language. The calendar list is filled before showRecord() because the
// chosen calendar is a position in that list and has no meaning without it.
PanelState shown(const std::string& language, const HoravelSettings& r) {
    PanelState s;
    s.calendars = PreferencesModel::calendarItems(language);
    PreferencesModel::showRecord(s, r);
    return s;
}

// A record shown in the controls and applied back: what is kept, what is mapped.
TEST(PreferencesModel, RecordToControlsAndBack) {
    SettingsSandbox sb;
    // The calendar list comes from the files present: these three give Malayalam its items, while
    // Hindi has none and gets the single item "None". The method 7 and custom cases below need
    // them.
    for (const char* f : {"KxmalMethod2Calendar.dat", "KxmalMethod7Calendar.dat", "KxmalCustomCalendar.dat"})
        sb.box.write("user/CALENDARS/" + std::string(f), "x");
    ASSERT_EQ(PreferencesModel::calendarItems("Malayalam"), (std::vector<std::string>{"Method2", "Method7", "Custom"}));
    ASSERT_EQ(PreferencesModel::calendarItems("Hindi"), std::vector<std::string>{"None"});

    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*edit)(HoravelSettings&);
        std::string lineTail;  // the line from field 1 on
    };
    const HoravelSettings base = SettingsDefaults::record("MAL");
    // Each edit sets values that could get lost on the way through the controls, such as a
    // calendar type that is shown as a list position.
    const std::vector<Case> cases{
        {"defaults", [](HoravelSettings&) {}, SettingsFile::buildLine("Malayalam", base).substr(3)},
        {"no-ayanamsa kept", [](HoravelSettings& r) { r.Ayanamsa = 3; }, ""},
        {"equal bhava", [](HoravelSettings& r) { r.BhavaType = 1; }, ""},
        {"360-day year", [](HoravelSettings& r) { r.DasaBaseYear = 360; }, ""},
        {"custom calendar", [](HoravelSettings& r) { r.CalendarType = 0; }, ""},
        {"method 7", [](HoravelSettings& r) { r.CalendarType = 7; }, ""},
        {"user defined", [](HoravelSettings& r) {
             r.Ayanamsa = 4;
             r.AyanamsaName = "Mine";
             r.AyanamsaBaseYear = 300;
             r.AyanamsaPrecision = 51;
         }, ""},
        {"24 hours, middle limb, period end", [](HoravelSettings& r) {
             r.ClockType = "24";
             r.SunriseMethod = 2;
             r.GulikadiGroup = 2;
             r.MercuryBeneficMethodForBhavaBala = 2;
             r.Chart = 5;
             r.FavourablePeriodInYears = 55;
             r.PariyandharIncYear = 80;
             r.PariyandharReqInYears = 12;
         }, ""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that the edits do not add up.
        HoravelSettings r = base;
        c.edit(r);
        PanelState s = shown("Malayalam", r);
        // The record passed in supplies whatever the controls cannot express, so the same r is
        // used for showing and for applying.
        const HoravelSettings back = PreferencesModel::applyControls(s, r, false);
        EXPECT_EQ(back, r) << c.what;
    }
    HoravelSettings r = base;
    r.Ayanamsa = 3;
    // Ayanamsa 3 has no entry in the panel, so nothing is selected. Applying that -1 leaves the
    // record's 3 alone, as the "no-ayanamsa kept" case shows.
    EXPECT_EQ(shown("Malayalam", r).ayanamsa, -1);
    r.DasaBaseYear = 360;
    r.BhavaType = 1;
    PanelState s = shown("Malayalam", r);
    EXPECT_EQ(s.bhavaType, 1);  // "Equal Bhava", the second choice
    EXPECT_EQ(SettingsFile::buildLine("Malayalam", PreferencesModel::applyControls(s, r, false)).substr(0, 3), "MAL");
    // The year length is written with one decimal, 360 as "360.0", and must not fall back to the
    // default length.
    EXPECT_NE(SettingsFile::buildLine("Malayalam", PreferencesModel::applyControls(s, r, false)).find(",360.0,"),
              std::string::npos);
    // "None" is -1; a stored method without its file stays until another item is picked.
    r.CalendarType = 5;
    s = shown("Malayalam", r);
    EXPECT_EQ(PreferencesModel::applyControls(s, r, false).CalendarType, 5);
    // Position 1 in Method2, Method7, Custom is Method7, so the stored type becomes 7.
    s.calendar = 1;
    EXPECT_EQ(PreferencesModel::applyControls(s, r, false).CalendarType, 7);
    PanelState hindi = shown("Hindi", SettingsDefaults::record("HIN"));
    // The record still holds 5 here, but the Hindi panel offers only "None", which replaces it by
    // -1.
    EXPECT_EQ(PreferencesModel::applyControls(hindi, r, false).CalendarType, -1);
}

TEST(PreferencesModel, UserDefinedFallBacksAndYears) {
    SettingsSandbox sb;
    HoravelSettings r = SettingsDefaults::record("ENG");
    // 250 and 49 differ from the typed 300 and 50, so the checks below can tell a kept number from
    // a newly read one.
    r.AyanamsaBaseYear = 250;
    r.AyanamsaPrecision = 49;
    struct Case {
        std::string name, baseYear, precision, message;
    };
    // A user-defined ayanamsa needs both numbers and a real name. The blanks around "Choose
    // Ayanamsa" show that the prompt text is recognised after trimming.
    const std::vector<Case> cases{
        {"Mine", "", "50", "Base year and precision values are not entered"},
        {"Mine", "300", " ", "Base year and precision values are not entered"},
        {" Choose Ayanamsa ", "300", "50", "You haven't specified any ayanamsa value. Default ayanamsa selected!"},
    };
    for (const Case& c : cases) {
        // The cases share one sandbox, so messages of the case before would otherwise be counted.
        sb.messages->clear();
        PanelState s = shown("English", r);
        s.ayanamsa = 4;
        s.nameEnabled = s.transitNoteShown = true;
        s.ayanamsaName = c.name;
        s.baseYear = c.baseYear;
        s.precision = c.precision;
        // Starts as true so that the false below must come from applyControls(): a fallback is not
        // to be counted as the user's change.
        bool counted = true;
        const HoravelSettings out = PreferencesModel::applyControls(s, r, true, &counted);
        EXPECT_EQ(sb.shown(), std::vector<std::string>{c.message});
        // The fallback to choice 0 reaches both the record and the panel. If only one changed, the
        // controls would show something other than what is stored.
        EXPECT_EQ(out.Ayanamsa, 0);
        EXPECT_FALSE(counted);
        EXPECT_EQ(s.ayanamsa, 0);
        EXPECT_FALSE(s.nameEnabled || s.transitNoteShown);
        // The name is kept exactly as typed, blanks included, even though the choice itself was
        // given up.
        EXPECT_EQ(out.AyanamsaName, c.name);
        // An empty text keeps the record's number.
        EXPECT_EQ(out.AyanamsaBaseYear, c.baseYear.empty() ? 250 : 300);
        // A blank text counts as empty, so " " leaves the record's 49 in place.
        EXPECT_EQ(out.AyanamsaPrecision, c.precision == " " ? 49 : 50);
    }
    // Zero years and an empty field both become 1, and the panel's text is corrected to match:
    // "00" is stored as 1 and shown as "1".
    for (const auto& [typed, stored, shownAfter] : std::vector<std::tuple<std::string, int, std::string>>{
             {"", 1, "1"}, {"0", 1, "1"}, {"00", 1, "1"}, {"7", 7, "7"}, {"25", 25, "25"}}) {
        PanelState s = shown("English", r);
        s.paryantharYears = typed;
        EXPECT_EQ(PreferencesModel::applyControls(s, r, true).PariyandharReqInYears, stored) << typed;
        EXPECT_EQ(s.paryantharYears, shownAfter);
    }
}

TEST(PreferencesModel, SaveCountsAnAyanamsaChangeOnceAfterTheWrite) {
    SettingsSandbox sb;
    FakeHost host;
    // The number at the start of the history is the count. The text behind it and the second line
    // are there to show that only this number changes.
    files::writeAll(KxStateFiles::userHistoryPath(), "5,a,b\r\nsecond");
    files::writeAll(KxStateFiles::userTypePath(), "0,0\r\n0,0\r\n0,0\r\n0,0");
    std::string def = "ENG";
    // The host's record says 1, so picking 2 below is a real change and gets counted.
    host.records["ENG"].Ayanamsa = 1;
    PanelState s = shown("English", host.records["ENG"]);
    s.ayanamsa = 2;  // KrishnaMurthy
    ASSERT_TRUE(PreferencesModel::save(s, "English", def, host));
    EXPECT_EQ(files::readAll(KxStateFiles::userHistoryPath()), "6,a,b\r\nsecond");
    EXPECT_EQ(KxStateFiles::IsClientUserTypeSet(1), 1);
    EXPECT_EQ(host.records["ENG"].Ayanamsa, 2);
    EXPECT_EQ(SettingsFile::readForLanguage("ENG").Ayanamsa, 2);
    EXPECT_EQ(host.counting.calls, 1);
    // The default language did not change, so the host gets no language or style call.
    EXPECT_EQ(host.calls, std::vector<std::string>{"form"});
    EXPECT_EQ(sb.shown().back(), "Settings successfully saved.");
    // The host's record now holds 2 as well, so the same choice is no longer a change and the
    // count stays at 6.
    ASSERT_TRUE(PreferencesModel::save(s, "English", def, host));
    EXPECT_EQ(files::readAll(KxStateFiles::userHistoryPath()), "6,a,b\r\nsecond");

    // A count that cannot be kept stops nothing.
    files::writeAll(KxStateFiles::userHistoryPath(), "no number");
    s.ayanamsa = 0;
    // The history has no number to raise, yet the save succeeds and the new choice is kept.
    EXPECT_TRUE(PreferencesModel::save(s, "English", def, host));
    EXPECT_EQ(host.records["ENG"].Ayanamsa, 0);
}

TEST(PreferencesModel, SaveWritesOrKeepsEverything) {
    struct Case {
        const char* what;
        // Damages the settings file before the save; saved tells whether the save is expected to
        // get over it.
        void (*prepare)(test::Sandbox&);
        bool saved;
    };
    const std::vector<Case> cases{
        {"missing file", [](test::Sandbox&) { std::filesystem::remove(SettingsFile::path()); }, true},
        {"language without a line",
         [](test::Sandbox&) {
             auto lines = SettingsDefaults::settingsLines();
             lines.erase(lines.begin() + 1);  // ENG
             SettingsFile::writeLines(lines);
         },
         true},
        {"a folder", [](test::Sandbox&) {
             // With a folder at the file's path the settings can be neither read nor written, so
             // this save has to fail.
             std::filesystem::remove(SettingsFile::path());
             std::filesystem::create_directories(SettingsFile::path());
         }, false},
    };
    for (const Case& c : cases) {
        SettingsSandbox sb;
        c.prepare(sb.box);
        FakeHost host;
        // A copy, since save() may change the host's record and the failure case compares it with
        // the old state.
        const HoravelSettings before = host.records["ENG"];
        std::string def = "ENG";
        PanelState s = shown("English", before);
        s.chart = 2;
        EXPECT_EQ(PreferencesModel::save(s, "English", def, host), c.saved) << c.what;
        const bool success = !sb.shown().empty() && sb.shown().back() == "Settings successfully saved.";
        EXPECT_EQ(success, c.saved) << c.what;
        if (c.saved) {
            // Chart choices count from 0 and stored charts from 1, so choice 2 is stored as 3.
            EXPECT_EQ(SettingsFile::readForLanguage("ENG").Chart, 3) << c.what;
            // The whole set of ten lines stands again, whether the file or just one line was
            // missing.
            EXPECT_EQ(sb.lines().size(), 10u) << c.what;
            EXPECT_EQ(host.records["ENG"].Chart, 3);
        } else {
            // After a failed write the host keeps its old record and is not told to refresh, so
            // memory and file do not part ways.
            EXPECT_EQ(host.records["ENG"], before) << c.what;
            EXPECT_EQ(s.chart, 2) << "the panel keeps the choice";
            EXPECT_TRUE(host.calls.empty());
        }
    }
}

TEST(PreferencesModel, UserAyanamsaOutsideItsRangeIsRefused) {
    SettingsSandbox sb;
    FakeHost host;
    std::string def = "ENG";
    const std::string before = sb.bytes();
    // The last year is too large for a 32-bit integer and must be refused, not wrapped round into
    // the range. One message covers both fields, so the rate of 1001 gives the same text as the
    // years.
    for (const auto& [year, rate] : std::vector<std::pair<std::string, std::string>>{
             {"10000", "50"}, {"200", "1001"}, {"-10000", "50"}, {"99999999999", "50"}}) {
        sb.messages->clear();
        PanelState s = shown("English", host.records["ENG"]);
        s.ayanamsa = 4;
        s.ayanamsaName = "Far";
        s.baseYear = year;
        s.precision = rate;
        EXPECT_FALSE(PreferencesModel::save(s, "English", def, host)) << year;
        EXPECT_EQ(sb.shown(), std::vector<std::string>{userAyanamsaRangeError(10000, 0)}) << year;
        // The refusal comes before any writing, so the file is the same byte for byte.
        EXPECT_EQ(sb.bytes(), before);
    }
}

// Who is the default language after a save: the tick, the stored default and the answer.
TEST(PreferencesModel, DefaultLanguageTransitions) {
    struct Case {
        const char* language;
        bool ticked;
        std::string stored;
        // Given to a question if one is asked. In the cases with no question it stays unused and
        // goes away with that case's sandbox.
        bool answer;
        std::vector<std::string> questions;  // asked, in order
        std::string line0;
        bool tickAfter;
        std::vector<std::string> calls;
    };
    const std::string setTamil = "Are you sure you want to set Tamil as your default language";
    const std::string removeTamil =
        "Are you sure you want to remove Tamil from your default language\r\nEnglish will be set as your default language.";
    // A question comes only when the tick would change the stored default. Unticking Tamil while
    // Malayalam is the default alters nothing, so nothing is asked. English is what removal falls
    // back to, so unticking it while it is the default just brings the tick back.
    const std::vector<Case> cases{
        {"Tamil", true, "ENG", true, {setTamil}, "TAM", true, {"language Tamil", "style Kerala", "form"}},
        {"Tamil", true, "ENG", false, {setTamil}, "ENG", false, {"form"}},
        {"Tamil", true, "TAM", true, {}, "TAM", true, {"form"}},
        {"Tamil", false, "TAM", true, {removeTamil}, "ENG", false, {"language English", "form"}},
        {"Tamil", false, "TAM", false, {removeTamil}, "TAM", true, {"form"}},
        {"English", false, "ENG", true, {}, "ENG", true, {"form"}},
        {"Tamil", false, "MAL", true, {}, "MAL", false, {"form"}},
    };
    for (const Case& c : cases) {
        SettingsSandbox sb;
        auto lines = SettingsDefaults::settingsLines();
        lines[0] = c.stored;
        SettingsFile::writeLines(lines);
        // Queued before save(), which asks its question while it runs.
        sb.messages->queueAnswer(c.answer);
        FakeHost host;
        std::string def = c.stored;
        PanelState s = shown(c.language, host.records[PreferencesModel::codeOf(c.language)]);
        s.chart = 0;
        // Set by hand because shown() is not given the default language and so cannot derive the
        // tick.
        s.defaultLanguage = c.ticked;
        ASSERT_TRUE(PreferencesModel::save(s, c.language, def, host));
        std::vector<std::string> questions;
        // The success message is recorded here too, so only the questions are picked out.
        for (const auto& e : sb.messages->entries())
            if (e.kind == "question") questions.push_back(e.text);
        EXPECT_EQ(questions, c.questions) << c.language << c.stored;
        EXPECT_EQ(sb.lines()[0], c.line0);
        // def is passed by reference, and the caller's copy must follow the file's first line.
        // When the user says no, both keep the old code and the tick goes back to match it.
        EXPECT_EQ(def, c.line0);
        EXPECT_EQ(s.defaultLanguage, c.tickAfter);
        // The order counts: language and style are set before the form is refreshed.
        EXPECT_EQ(host.calls, c.calls);
    }
}

TEST(PreferencesModel, ChangeCheckAgainstTheFile) {
    SettingsSandbox sb;
    FakeHost host;
    const HoravelSettings r = SettingsFile::readForLanguage("MAL");
    PanelState s = shown("Malayalam", r);
    EXPECT_FALSE(PreferencesModel::differsFromFile(s, "Malayalam", r));
    // A stored line differing only in letter case or blanks is the same line.
    auto lines = sb.lines();
    // Index 2 is the Malayalam line, after the default code and English.
    lines[2] = "  " + toUpperAscii(lines[2]) + " ";
    ASSERT_EQ(lines[2].substr(0, 5), "  MAL");
    // The leading blanks are taken off again so that the line still begins with its code. What
    // remains different is the upper case and the blank at the end.
    lines[2] = lines[2].substr(2);
    SettingsFile::writeLines(lines);
    EXPECT_FALSE(PreferencesModel::differsFromFile(s, "Malayalam", r));
    PanelState changed = s;
    changed.chart = 3;
    EXPECT_TRUE(PreferencesModel::differsFromFile(changed, "Malayalam", r));
    PanelState ticked = s;
    ticked.defaultLanguage = true;
    // Malayalam is not the stored default, so the tick alone is a change. For English below, the
    // same tick matches the file and is none.
    EXPECT_TRUE(PreferencesModel::differsFromFile(ticked, "Malayalam", r));
    PanelState english = shown("English", SettingsFile::readForLanguage("ENG"));
    english.defaultLanguage = true;
    EXPECT_FALSE(PreferencesModel::differsFromFile(english, "English", SettingsFile::readForLanguage("ENG")));
    // The check changes nothing: no message, the controls as they were.
    changed.ayanamsa = 4;
    // With these controls a save would report the missing number and fall back to choice 0, so
    // they show whether the check leaves both the panel and the messages alone.
    changed.baseYear = "";
    const PanelState kept = changed;
    EXPECT_TRUE(PreferencesModel::differsFromFile(changed, "Malayalam", r));
    EXPECT_EQ(changed.ayanamsa, kept.ayanamsa);
    EXPECT_TRUE(sb.shown().empty());
}

TEST(PreferencesModel, ABadLineShowsTheDefaultsAndSaysSo) {
    const std::string good = "ENG,,0,200,50,1,12,25,365.25,30,1,1,1,0,-1,2";
    // Each bad line departs from the good one in a single place: the last field is missing, a
    // number is "x", or the clock type is 13, which is neither 12 nor 24.
    for (const std::string& bad : {std::string("ENG,,0,200,50,1,12,25,365.25,30,1,1,1,0,-1"),
                                   std::string("ENG,,x,200,50,1,12,25,365.25,30,1,1,1,0,-1,2"),
                                   std::string("ENG,,0,200,50,1,13,25,365.25,30,1,1,1,0,-1,2")}) {
        SettingsSandbox sb;
        SettingsFile::writeLines({"ENG", bad, "MAL,,1,200,50,2,24,25,360.0,30,1,1,1,0,1,2"});
        std::string problem;
        // The whole record falls back to the defaults; the fields that could still be read are not
        // mixed in.
        EXPECT_EQ(PreferencesModel::readRecord("English", &problem), SettingsDefaults::record("ENG")) << bad;
        EXPECT_NE(problem, "");
        problem.clear();
        // One bad line does not spoil the others: Malayalam is still read from the same file,
        // without a problem text.
        EXPECT_EQ(PreferencesModel::readRecord("Malayalam", &problem).Chart, 2);
        EXPECT_EQ(problem, "");
    }
    SettingsSandbox sb;
    SettingsFile::writeLines({"ENG", good});
    std::string problem;
    // The unaltered line is accepted, which shows that the refusals above come from the single
    // change in each.
    EXPECT_EQ(PreferencesModel::readRecord("English", &problem), SettingsFile::parseLine(good));
    EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace hv::settings
