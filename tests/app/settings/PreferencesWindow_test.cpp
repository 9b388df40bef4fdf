// The preferences window and the ayanamsa table as real windows: opened from the entry window,
// driven by queued clicks inside their modal loops.
#include <QMdiArea>
#include <QTest>
#include <filesystem>
#include <optional>
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "app/settings/AyanamsaEntryForm.h"
#include "app/settings/PreferenceForm.h"
#include "app/settings/PreferencesPanel.h"
#include "app/settings/UserAyanamsaRange.h"
#include "foundation/JavaText.h"
#include "foundation/EntrySettings.h"
#include "foundation/FileBytes.h"
#include "tests/app/ui/Program.h"

namespace hv::settings {
namespace {

// Hidden frames can stay in the area's list, so visibility is tested as well as type. The result
// is null when no visible frame of type T is there, and callers must assert on it before use.
template <class T>
T* frameIn(QMdiArea* area) {
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
    return nullptr;
}

const std::vector<std::string> kLanguages{"English", "Malayalam", "Tamil"};

TEST(PreferencesWindow, OpensFromTheEntryWindowAndASaveReachesFileAndForm) {
    test::Sandbox box;
    ScopedRecordingSink messages;
    test::Program p;
    ASSERT_TRUE(p.entry);
    ui::DataEntryForm& w = *p.entry;
    bool seen = false;
    // The clicks are queued before the menu handler runs, because that handler blocks in the
    // window's own loop. Written after it, they would come too late to reach the open window.
    test::later([&] {
        PreferenceForm* form = frameIn<PreferenceForm>(p.frame->jDesktopPane1);
        ASSERT_TRUE(form);
        // An ASSERT inside a lambda leaves only the lambda, not the test. This flag tells the test
        // body that the window was found and the clicks really ran.
        seen = true;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("  Preferences"));
        EXPECT_EQ(form->size(), QSize(679, 545));
        EXPECT_EQ(form->preferenceTab->count(), 9);
        EXPECT_EQ(form->preferenceTab->tabText(1), QStringLiteral("Malayalam"));
        PreferencesPanel* english = form->panel(0);
        test::saveShot(form, "preferences");
        english->rbTwentyFour->click();
        english->btnPrefOK->click();
        // OK saves but does not end the loop; Cancel closes the window so that the handler can
        // return.
        english->btnCancel->click();
    });
    w.handlers.run("menuPreferenceActionPerformed");  // returns when the window is closed
    ASSERT_TRUE(seen);
    // The same choice is checked in the file, in the entry window's own copy of the record and in
    // its label, since each could be left behind without the others.
    EXPECT_EQ(SettingsFile::readForLanguage("ENG").ClockType, "24");
    EXPECT_EQ(w.horavelSettings["ENG"].ClockType, "24");
    EXPECT_EQ(w.lblTime->text(), QStringLiteral("Time of Birth (24Hr)"));
    ASSERT_FALSE(messages->entries().empty());
    EXPECT_EQ(messages->entries().back().text, "Settings successfully saved.");
    EXPECT_TRUE(messages->criticals().empty());
}

TEST(PreferencesWindow, LeavingAChangedTabAsksAndADeclinedChangeStaysOut) {
    test::SettingsSandbox sb;
    test::FakeHost host;
    auto* form = new PreferenceForm(host, kLanguages);
    // Taken after the form is built, so the later comparisons cover only what the clicks and tab
    // changes do.
    const std::string before = sb.bytes();
    const HoravelSettings record = host.records["MAL"];

    // An unchanged tab asks nothing.
    form->preferenceTab->setCurrentIndex(1);
    EXPECT_TRUE(sb.messages->entries().empty());

    form->panel(1)->rbChart[2]->click();
    // The question is asked inside setCurrentIndex, so its answer has to be queued before the tab
    // changes.
    sb.messages->queueAnswer(false);
    form->preferenceTab->setCurrentIndex(2);
    ASSERT_EQ(sb.shown(), std::vector<std::string>{"You have changed the Preferences for [ Malayalam ] Language. "
                                                   "\r\nWould you like to save these preferences? "});
    EXPECT_EQ(sb.bytes(), before);
    EXPECT_EQ(host.records["MAL"], record);
    EXPECT_EQ(form->currentTabIndex, 2);
    // The clicked button was 2 and the panel reads 0 again, so declining also puts the old choice
    // back in the tab.
    EXPECT_EQ(form->panel(1)->state().chart, 0);
    // The entry window's Generate write of its record changes nothing either.
    EntrySettings entry;
    // This second writer takes its data from the host's records. Had the declined chart slipped
    // into the MAL record, it would reach the file here.
    entry.horavelSettings = host.records;
    entry.FillFormForLanguage = "MAL";
    entry.saveUpdatedSettings();
    EXPECT_EQ(sb.bytes(), before);

    form->preferenceTab->setCurrentIndex(1);
    // The click is repeated because the declined change was undone in the panel. Coming back from
    // tab 2 asks nothing, as that tab was not edited.
    form->panel(1)->rbChart[2]->click();
    sb.messages->clear();
    sb.messages->queueAnswer(true);
    form->preferenceTab->setCurrentIndex(0);
    EXPECT_EQ(sb.shown().back(), "Settings successfully saved.");
    // Button index 2 is stored as Chart 3: the buttons count from 0, the record from 1.
    EXPECT_EQ(SettingsFile::readForLanguage("MAL").Chart, 3);
    EXPECT_EQ(host.records["MAL"].Chart, 3);

    // Closing with an edit saves nothing and asks nothing.
    const std::string saved = sb.bytes();
    sb.messages->clear();
    form->panel(0)->rbChart[4]->click();
    form->panel(0)->btnCancel->click();
    // Lets anything the close left in the event queue run before the file and the messages are
    // compared.
    QApplication::processEvents();
    EXPECT_EQ(sb.bytes(), saved);
    EXPECT_TRUE(sb.messages->entries().empty());
}

TEST(PreferencesWindow, TheAyanamsaTableHandsItsRowToTheTab) {
    test::SettingsSandbox sb;
    // Gives the table its one row. Without the file the table window opens empty and reports an
    // error.
    EntrySettings::writeDefaultUserDefinedAyanamsa();
    test::FakeHost host;
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    auto* form = new PreferenceForm(host, kLanguages);
    area.addSubWindow(form);
    bool tableSeen = false;
    // Two loops are nested here. This outer step runs inside form->show(), and the inner one runs
    // inside the table's loop, which the click on txtAName starts. Each step must be queued before
    // the call that blocks.
    test::later([&] {
        PreferencesPanel* english = form->panel(0);
        english->rbAyanamsa[4]->click();
        EXPECT_TRUE(english->txtAName->isEnabled());
        EXPECT_TRUE(english->lblTransitForcast->isVisible());
        test::later([&] {
            auto* table = frameIn<AyanamsaEntryForm>(&area);
            ASSERT_TRUE(table);
            tableSeen = true;
            EXPECT_EQ(table->tblAyanamsa->rowCount(), 1);
            // The literal is split after the degree sign because a hex escape takes in every hex
            // digit that follows; in one piece, \xB0 would swallow the 18.
            EXPECT_EQ(table->txtAyanamsaValue->text(), QString::fromUtf8("24\xC2\xB0" "18'24\""));
            test::saveShot(table, "ayanamsa-table");
            table->tblAyanamsa->selectRow(0);
            table->jButton4->click();
        });
        english->txtAName->click();  // returns when the table is hidden
        EXPECT_EQ(english->txtAName->text(), QStringLiteral("Fagen-Allen"));
        EXPECT_EQ(english->txtBYear->text(), QStringLiteral("200"));
        english->btnPrefOK->click();
        english->btnCancel->click();
    });
    form->show();
    ASSERT_TRUE(tableSeen);
    const HoravelSettings r = SettingsFile::readForLanguage("ENG");
    // Button 4 is stored as 4 here, unlike the chart buttons, where index 2 becomes 3.
    EXPECT_EQ(r.Ayanamsa, 4);
    EXPECT_EQ(r.AyanamsaName, "Fagen-Allen");
    // The table keeps the year and precision as text, while the record holds them as numbers, so
    // the row is converted on its way to the settings file.
    EXPECT_EQ(r.AyanamsaBaseYear, 200);
    EXPECT_EQ(r.AyanamsaPrecision, 50);
    EXPECT_EQ(files::readAll(AyanamsaTable::path()), "\"Fagen-Allen\",\"200\",\"50\"\n");
}

}  // namespace
}  // namespace hv::settings

namespace hv::settings {
namespace {

TEST(AyanamsaWindow, TypingLimitsRowsAndAMissingFile) {
    test::Sandbox box;
    ScopedRecordingSink messages;
    // Holds a copy of the row passed to the callback; it stays empty if OK never hands one over.
    std::optional<AyanamsaRow> handed;
    auto* w = new AyanamsaEntryForm([&](const AyanamsaRow& r) { handed = r; });
    // No Ayanamsa.dat: one error window, an empty table.
    EXPECT_EQ(messages->criticals().size(), 1u);
    EXPECT_EQ(w->tblAyanamsa->rowCount(), 0);
    EXPECT_EQ(w->cmbYear->currentText(), QStringLiteral("1950"));

    messages->clear();
    w->txtBaseYear->clear();
    // The x is refused with one message and the digits around it stay, which gives 700.
    QTest::keyClicks(w->txtBaseYear, QStringLiteral("7x00"));
    EXPECT_EQ(w->txtBaseYear->text(), QStringLiteral("700"));
    ASSERT_EQ(messages->entries().size(), 1u);
    EXPECT_EQ(messages->entries()[0].text, "Enter a only numeric value");
    QTest::keyClicks(w->txtPrecision, QStringLiteral("-"));
    EXPECT_EQ(messages->entries().back().text, "Enter numeric values only");
    w->txtAyanamsaName->setText(QStringLiteral("Mine"));
    w->jButton1->click();  // Add reads the limited values
    ASSERT_EQ(w->table.rows.size(), 1u);
    // The typed 700 is stored as 600: typing only keeps out wrong characters, and the limit has
    // been applied by the time Add stores the row.
    EXPECT_EQ(w->table.rows[0], (AyanamsaRow{"Mine", "600", "50"}));
    w->jButton1->click();
    EXPECT_EQ(messages->entries().back().text, "Ayanamsa already added");
    w->tblAyanamsa->selectRow(0);
    w->jButton4->click();
    // One line in the file shows that the refused duplicate left no second row.
    EXPECT_EQ(files::readAll(AyanamsaTable::path()), "\"Mine\",\"600\",\"50\"\n");
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->name, "Mine");
    w->dispose();
}

TEST(AyanamsaWindow, AnOkThatCannotWriteKeepsTheWindowOpen) {
    test::Sandbox box;
    ScopedRecordingSink messages;
    EntrySettings::writeDefaultUserDefinedAyanamsa();
    auto* w = new AyanamsaEntryForm;
    // Without this, show() would block and the steps below could not run in line.
    w->setModal(false);
    w->show();
    // The file goes only after the window has loaded its row. A folder of the same name then takes
    // its place, which makes the write fail.
    std::filesystem::remove(AyanamsaTable::path());
    std::filesystem::create_directories(AyanamsaTable::path());
    w->jButton4->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->tblAyanamsa->rowCount(), 1);
    ASSERT_FALSE(messages->entries().empty());
    EXPECT_TRUE(startsWith(messages->entries().back().text, "The ayanamsa table could not be saved: "));
    // A row outside the range the chart accepts is refused at OK.
    std::filesystem::remove(AyanamsaTable::path());
    // The row is changed directly in the table's data because Add would limit the value first.
    // showRows() then brings the display into step.
    w->table.rows[0].baseYear = "12000";
    w->showRows();
    w->tblAyanamsa->selectRow(0);
    w->jButton4->click();
    EXPECT_EQ(messages->entries().back().text, userAyanamsaRangeError(12000, 50));
    // The folder was removed above, so a path that still does not exist shows that the range was
    // checked before anything was written.
    EXPECT_FALSE(std::filesystem::exists(AyanamsaTable::path()));
    w->dispose();
}

}  // namespace
}  // namespace hv::settings
