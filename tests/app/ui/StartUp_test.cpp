// The program's start-up from a fresh or damaged per-user folder, driven as main drives it.
#include <QDir>
#include <QResource>
#include <filesystem>
#include <gtest/gtest.h>

#include "../../support/Sandbox.h"
#include "Program.h"
#include "app/ui/Starter.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/SettingsDefaults.h"
#include "foundation/SettingsFile.h"

// The resource archive's pictures taken away and given back (the macros live at global scope).
static void removePictures() { Q_CLEANUP_RESOURCE(hv_images); }
// Both calls act on the resource registry of the whole process, so a test that takes the pictures
// away has to give them back, or later tests in the same run start without them.
static void restorePictures() { Q_INIT_RESOURCE(hv_images); }

namespace hv {
namespace {

using test::Program;

TEST(StartUp, AFreshPerUserFolder) {
    // Made first and so destroyed last, after the sink and the program that are declared below it.
    test::Sandbox box;
    box.write("user/usertype.info", "0,0\r\n0,0\r\n1,0");  // user type 3
    // A pop-up that notes its arguments, one a line.
    box.write("program/promoview", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    // The pop-up is started as a program, which needs the execute permission on the script.
    std::filesystem::permissions(box.program() + "promoview", std::filesystem::perms::owner_all);
    ScopedRecordingSink sink;
    Program p;
    // The constructor stops waiting after ten seconds, so the window can still be null here; the
    // dereferences below depend on this check.
    ASSERT_TRUE(p.entry);
    EXPECT_TRUE(p.entry->isVisible());
    EXPECT_TRUE(box.exists("user/Settings.dat"));
    EXPECT_EQ(box.read("user/Ayanamsa.dat"), "\"Fagen-Allen\",\"200\",\"50\"");
    EXPECT_EQ(box.read("user/SWOPCNT.DAT"), "SW_OPEN,1");
    EXPECT_EQ(box.read("user/fbprompt.log"), "0");
    // QImage equality also compares the pixel format, so the expected picture is first converted
    // to the format the label's pixmap has.
    EXPECT_EQ(p.entry->pnlAdvertisement->pixmap().toImage(), QImage(QStringLiteral(":/images/3eng.gif")).convertToFormat(p.entry->pnlAdvertisement->pixmap().toImage().format()));
    EXPECT_EQ(p.frame->curOpencnt, 1);
    EXPECT_TRUE(p.frame->isChkUpdate);
    EXPECT_EQ(p.frame->windowTitle(), QStringLiteral("Orvantis Horavel Lite"));
    EXPECT_EQ(p.entry->windowTitle(), QStringLiteral("  Orvantis Horavel Lite"));
    EXPECT_FALSE(p.entry->btnGenerate->isVisible());
    EXPECT_FALSE(p.entry->menuCalender->isVisible());  // English
    EXPECT_EQ(p.entry->DefaultLanguageCode, "ENG");
    EXPECT_EQ(p.entry->FillFormForLanguage, "ENG");
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(sink->entries().empty()) << sink->entries().front().text;
    // The pop-up got its four arguments, the installation identifier of this first run third.
    ASSERT_TRUE(test::spinUntil([&] { return box.exists("program/promoview.args"); }));
    const std::string id = split(box.read("user/install.info"), "\r\n").front();
    EXPECT_EQ(id.size(), 36u);
    // The shell creates the output file before printf fills it, so existence alone is not enough
    // and the content is polled as well.
    EXPECT_TRUE(test::spinUntil([&] { return box.read("program/promoview.args") == "HoravelLiteENG\n1\n" + id + "\nFalse\n"; }))
        << box.read("program/promoview.args");
}

TEST(StartUp, StatusTextsThenTheFrame) {
    test::Sandbox box;
    ScopedRecordingSink sink;
    Program p;
    // The frame factory in Program adds "frame" itself, so its last place shows that the frame is
    // made after all five texts.
    EXPECT_EQ(p.statuses, (QStringList{"Loading Settings....", "Initializing Application....", "Loading Libraries...",
                                       "Verifying Registry Entries...", "Loading Interface...", "frame"}));
    // The second start counts on.
    Program again;
    // Both programs share one sandbox: the first start left the count at 1, so the second writes
    // 2.
    EXPECT_EQ(box.read("user/SWOPCNT.DAT"), "SW_OPEN,2");
}

TEST(StartUp, Arguments) {
    struct Case {
        QStringList args;
        bool noUpdate;
    };
    // The word counts only as the whole first argument, in upper, lower or mixed case; in second
    // place or with a letter more it is ignored.
    for (const Case& c : {Case{{"NOUPDATE"}, true}, Case{{"noupdate"}, true}, Case{{"NoUpDate", "x"}, true},
                          Case{{"x", "NOUPDATE"}, false}, Case{{}, false}, Case{{"NOUPDATES"}, false}})
        EXPECT_EQ(ui::SplashScreen::noUpdateArgument(c.args), c.noUpdate) << c.args.join(u' ').toStdString();

    test::Sandbox box;
    // The flag is static, so it is set before the start-up and cleared right after it, ahead of
    // the assertion that could leave the test early.
    ui::SplashScreen::noUpdate = true;
    Program p;
    ui::SplashScreen::noUpdate = false;
    ASSERT_TRUE(p.frame);
    EXPECT_FALSE(p.frame->isChkUpdate);
}

TEST(StartUp, GeometryOnA1024By768Screen) {
    test::Sandbox box;
    Program p;
    ASSERT_TRUE(p.frame);
    EXPECT_EQ(p.frame->size(), QSize(1024, 743));
    EXPECT_EQ(p.frame->pnlTopBand->size(), QSize(1024, 291));
    EXPECT_EQ(p.frame->pnlProductName->geometry(), QRect(15, 0, 994, 259));
    // The entry window's middle lies 25 pixels above the screen's.
    const QRect e = p.entry->geometry();
    // Half of 1024 is 512 and half of 768 is 384, with the halves of the window cut to whole
    // pixels: a width of 669 gives x = 512 - 334 = 178.
    EXPECT_EQ(e.x(), 512 - e.width() / 2);
    EXPECT_EQ(e.y(), 384 - e.height() / 2 - 25);
    EXPECT_GE(e.width(), 669);
    EXPECT_GE(p.entry->jPanel1->height(), 388);
    // Not resizable, and no window menu that would move, size or close it.
    EXPECT_EQ(p.entry->minimumSize(), p.entry->maximumSize());
    EXPECT_EQ(p.entry->systemMenu(), nullptr);
    // The start-up frame lies under the entry window and has nothing to resize.
    ASSERT_TRUE(p.frame->starter);
    EXPECT_NO_THROW(p.frame->starter->resizeAllTextBoxes());
    EXPECT_TRUE(p.frame->starter->jTextPane1->toPlainText().contains(QStringLiteral("Version : 1.1.1.0")));
}

// A settings file of the default lines with one line replaced (line 0 is the interface language).
void settingsWith(size_t line, const std::string& text) {
    std::vector<std::string> lines = SettingsDefaults::settingsLines();
    if (line < lines.size()) lines[line] = text;
    else lines.resize(line - lines.size() + 1, text);
    SettingsFile::writeLines(lines);
}

TEST(StartUp, DamagedInputsStillOpenTheEntryWindow) {
    struct Case {
        const char* what;
        std::function<void(test::Sandbox&)> damage;
        size_t messages;  // the reports the damage deserves
    };
    const Case cases[] = {
        {"short version.info", [](test::Sandbox& b) { b.write("user/version.info", "12\r\n"); }, 0},
        {"empty version.info", [](test::Sandbox& b) { b.write("user/version.info", ""); }, 0},
        {"a line the loader rejects", [](test::Sandbox&) { settingsWith(2, "MAL,Choose Ayanamsa,0,0"); }, 1},
        {"a clock type of 13", [](test::Sandbox&) { settingsWith(1, "ENG,Choose Ayanamsa,0,0,0,1,13,25,365.25,30,1,1,1,0,-1,2"); }, 1},
        {"a chart style of 9", [](test::Sandbox&) { settingsWith(1, "ENG,Choose Ayanamsa,0,0,0,9,12,25,365.25,30,1,1,1,0,-1,2"); }, 1},
        {"line 0 names no language", [](test::Sandbox&) { settingsWith(0, "XYZ"); }, 0},
        {"the chosen language has no record", [](test::Sandbox&) { SettingsFile::writeLines({"MAL"}); }, 1},
        {"damaged SWOPCNT.DAT", [](test::Sandbox& b) { b.write("user/SWOPCNT.DAT", "SW_OPEN, 7"); }, 0},
        {"no pictures at all", [](test::Sandbox&) { removePictures(); }, 0},
    };
    for (const Case& c : cases) {
        test::Sandbox box;
        // The damage comes before the Program, whose constructor already runs the start-up, and
        // before the sink, which therefore counts only what the start-up reports.
        c.damage(box);
        ScopedRecordingSink sink;
        {
            Program p;
            ASSERT_TRUE(p.entry) << c.what;
            EXPECT_TRUE(p.entry->isVisible()) << c.what;
            EXPECT_EQ(sink->entries().size(), c.messages) << c.what;
            EXPECT_EQ(p.entry->horavelSettings.size(), 9u) << c.what;
            // Only the length of the code is checked, so the case does not fix which language a
            // damaged file leads to.
            EXPECT_EQ(p.entry->FillFormForLanguage.size(), 3u) << c.what;
        }
        // A path beginning with a colon is looked up in the resources, so this is true only after
        // the case that removed them. The inner block has already destroyed the program by then.
        if (!QFile::exists(QStringLiteral(":/images/splash.png"))) restorePictures();
    }
}

}  // namespace
}  // namespace hv
