// The real entry window in its frame: lists, language handling, the record of the form, layout
// services, the online worker and the modal guard of the accelerators.
#include <QTest>
#include <gtest/gtest.h>

#include "../../support/Sandbox.h"
#include "Program.h"
#include "app/FormLists.h"
#include "foundation/Calendar.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "app/ui/Starter.h"
#include "foundation/ui/ImmovableJInternalFrame.h"

namespace hv {
namespace {

using test::Program;
using test::spinUntil;

// Sets the controls of the entry window, or calls its methods directly, and reads back texts,
// indexes and visibility. The fixture gives each test a new sandbox, recording sink and program,
// built in that order so that the program starts inside the sandbox with its messages caught.
// Language changes arrive either through the language list or by editing `horavelSettings` and
// calling setFormLanguage. The worker test builds its own Program instead, because it has to pass
// in a worker factory.
class EntryWindow : public ::testing::Test {
protected:
    test::Sandbox box;
    ScopedRecordingSink sink;
    Program p;
    // Must stay below `p`: members are initialised in the order of declaration, and this reference
    // is taken from the finished program.
    ui::DataEntryForm& w = *p.entry;

    QStringList items(const QComboBox* c) const {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // findText gives -1 for an unknown name, which would clear the selection instead of choosing a
    // language.
    void chooseLanguage(const QString& name) { w.cmbLanguage->setCurrentIndex(w.cmbLanguage->findText(name)); }
    void setClock(const std::string& code, const char* clock) {
        w.horavelSettings[code].ClockType = clock;
        // The changed clock shows only after the form is filled again; writing the setting alone
        // does not touch the lists.
        w.setFormLanguage();
    }
};

TEST_F(EntryWindow, TwelveAndTwentyFourHoursKeepTheTypedTime) {
    EXPECT_EQ(items(w.cmbTOBHour).front(), "12");
    EXPECT_EQ(items(w.cmbTOBHour).size(), 12);
    w.txtName->setText(QStringLiteral("Ravi"));
    // The 12-hour list starts with "12", so index 3 is 03. With PM chosen below, the time is
    // 15:41.
    w.cmbTOBHour->setCurrentIndex(3);
    w.cmbTOBMinute->setCurrentIndex(41);
    w.rdbTOBPm->setChecked(true);

    setClock("ENG", "24");
    EXPECT_EQ(items(w.cmbTOBHour), (QStringList{"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
                                                 "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"}));
    // 3 PM turns into 3 + 12 = 15, and the 24-hour list starts at "00", so index and hour are the
    // same number.
    EXPECT_EQ(w.cmbTOBHour->currentIndex(), 15);
    EXPECT_EQ(w.cmbTOBMinute->currentIndex(), 41);
    EXPECT_TRUE(w.rdbTOBAm->isHidden());
    EXPECT_EQ(w.lblTime->text(), "Time of Birth (24Hr)");

    setClock("ENG", "12");
    // The way back: 15 - 12 = 3, with PM checked again.
    EXPECT_EQ(w.cmbTOBHour->currentIndex(), 3);
    EXPECT_TRUE(w.rdbTOBPm->isChecked());
    EXPECT_FALSE(w.rdbTOBAm->isHidden());
    EXPECT_EQ(w.lblTime->text(), "Time of Birth");
    EXPECT_EQ(w.txtName->text(), "Ravi ");  // the record appends field 16 after one blank
}

TEST_F(EntryWindow, ChartStylesAndTheCalendarItemFollowTheLanguage) {
    // `chart` is the stored style number, `count` the expected length of the style list and
    // `selected` the text it shows.
    struct Case {
        const char* language;
        const char* code;
        int chart;
        int count;
        QString selected;
    };
    // With -1 the placeholder comes in as a sixth entry and is selected. With 0 the list has its
    // five styles and none is selected; 1 and 3 select Kerala and North Indian.
    for (const Case& c : {Case{"Tamil", "TAM", 1, 5, "Kerala"}, Case{"English", "ENG", -1, 6, "Select Horoscope Style"},
                          Case{"Malayalam", "MAL", 3, 5, "North Indian"}, Case{"English", "ENG", 0, 5, ""}}) {
        w.horavelSettings[c.code].Chart = c.chart;
        // The detour makes the next choice a real change whatever was selected before. Qt signals
        // a new index only when it differs from the current one.
        chooseLanguage(QStringLiteral("Hindi"));
        chooseLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(w.FillFormForLanguage, c.code);
        EXPECT_EQ(w.CmbHoroscopestyle->count(), c.count) << c.language << c.chart;
        EXPECT_EQ(w.CmbHoroscopestyle->currentText(), c.selected) << c.language << c.chart;
    }
    for (const std::string& name : FormLists::languageNames()) {
        chooseLanguage(QString::fromStdString(name));
        const std::string code = FormLists::codeOf(name);
        // The calendar item belongs to three languages, so it has to appear and vanish again as
        // the loop passes through the list.
        EXPECT_EQ(w.menuCalender->isVisible(), code == "MAL" || code == "TAM" || code == "TEL") << name;
    }
    EXPECT_EQ(items(w.cmbLanguage).size(), 9);
    // Any style choice turns the caption black again.
    w.jlblHoroStyle->setStyleSheet(QStringLiteral("color: red;"));
    w.CmbHoroscopestyle->setCurrentIndex(1);
    EXPECT_EQ(w.jlblHoroStyle->styleSheet(), QStringLiteral("color: black;"));
}

TEST_F(EntryWindow, TheDayListFollowsMonthAndYear) {
    w.cmbDOBMonth->setCurrentIndex(0);
    // Index 30 is the 31st, a day that February lacks.
    w.cmbDOBDay->setCurrentIndex(30);
    w.cmbDOBYear->setCurrentText(QStringLiteral("2001"));
    w.cmbDOBMonth->setCurrentIndex(1);
    EXPECT_EQ(w.cmbDOBDay->count(), 28);
    // The list shrinks to 28 days and the selection moves from 31 to the last day left.
    EXPECT_EQ(w.cmbDOBDay->currentText(), "28");
    w.cmbDOBYear->setCurrentText(QStringLiteral("2000"));
    // 2000 is a leap year, so a 29th day is added, yet the selected 28 stays and does not jump to
    // the new end.
    EXPECT_EQ(w.cmbDOBDay->count(), 29);
    EXPECT_EQ(w.cmbDOBDay->currentText(), "28");
    EXPECT_EQ(w.cmbDOBYear->itemText(0), "1901");
    // The form's today is the local day.
    w.fillFormComponents();
    const Calendar today = Calendar::nowLocal();
    EXPECT_EQ(w.cmbDOBYear->currentText().toInt(), today.year());
    // month1() counts from 1 and the list index from 0.
    EXPECT_EQ(w.cmbDOBMonth->currentIndex(), today.month1() - 1);
    EXPECT_EQ(w.cmbDOBDay->currentText().toInt(), today.day());
    EXPECT_EQ(w.cmbTimeZone->currentIndex(), FormLists::kDefaultZone);
    EXPECT_EQ(w.cmbTimeCorrection->currentText(), "Standard Time");
}

TEST_F(EntryWindow, TheRecordOfTheForm) {
    // The unquoted 4 is the length of the name "Ravi". Setting the form adds a blank to the name,
    // so reading it back gives 5 there and leaves the other fields as they were. That 4 is the one
    // place where ",4," occurs, so the replacement below changes nothing else.
    const std::string ravi =
        "\"R3\",\"1001\",\"Ravi\",\"MALE\",\"1975\",\"3\",\"9\",\"07.05.00\",\"AM\",\"Kochi\",\"-05.30\",\"-076.16\","
        "\"+09.58\",\"KAN\",4,\"\",\"\",\"Standard Time\",0";
    ASSERT_TRUE(w.setBirthDataFrom(ravi));
    EXPECT_EQ(w.txtName->text(), "Ravi ");
    EXPECT_EQ(w.cmbDOBDay->currentText(), "09");
    EXPECT_EQ(w.cmbTOBHour->currentText(), "07");
    EXPECT_EQ(w.cmbLongitudeDegree->currentText(), "076");
    EXPECT_EQ(w.cmbLatitudeMinute->currentText(), "58");
    EXPECT_EQ(w.txtPlaceName->text(), "Kochi");
    // Read back, the name holds its trailing blank: five characters.
    EXPECT_EQ(w.getBirthDataFromForm(), replaceAll(ravi, ",4,", ",5,"));

    // A record that does not parse changes nothing; a name in Malayalam goes through as UTF-8.
    const std::string before = w.getBirthDataFromForm();
    // Three fields are too few for a record. The call returns false, and the comparison after it
    // shows that no control was changed halfway.
    EXPECT_FALSE(w.setBirthDataFrom("\"R3\",\"1001\",\"X\""));
    EXPECT_EQ(w.getBirthDataFromForm(), before);
    // Three characters that take nine bytes in UTF-8. A conversion through a one-byte character
    // set would lose them on the way through the record.
    w.txtName->setText(QString::fromUtf8("\xE0\xB4\xB0\xE0\xB4\xB5\xE0\xB4\xBF"));
    ASSERT_TRUE(w.setBirthDataFrom(w.getBirthDataFromForm()));
    EXPECT_EQ(w.txtName->text(), QString::fromUtf8("\xE0\xB4\xB0\xE0\xB4\xB5\xE0\xB4\xBF "));
}

TEST_F(EntryWindow, LayoutServices) {
    auto* child = new QWidget(&w);
    child->resize(501, 301);
    w.clearFormTitle(child);
    EXPECT_EQ(child->pos(), QPoint(262, 209));
    w.txtPlaceName->resize(200, 30);
    w.resizeAllTextBoxes();
    // Only the height is set, from 30 to 21; the width of 200 is kept.
    EXPECT_EQ(w.txtPlaceName->size(), QSize(200, 21));
    EXPECT_EQ(w.getParentInstance(), p.frame.data());
    // The first entry of the menu bar is an empty, disabled one, so File stands at index 1. Code
    // that reaches menus by index has to count it.
    EXPECT_TRUE(w.jMenuBar1->actions().front()->text().isEmpty());
    EXPECT_FALSE(w.jMenuBar1->actions().front()->isEnabled());
    EXPECT_EQ(w.jMenuBar1->actions()[1]->text(), "&File");
}

// A worker that reaches the window only through its target.
struct ReportingWorker : OnlineWorker {
    void run(AdPanelTarget& target, bool) override {
        target.setCurrentAdTarget("https://example.invalid/promotion");
        target.setShowCaptcha(true);
    }
};

TEST(EntryWorker, StartsOnceAndReachesTheWindowByQueuedCalls) {
    test::Sandbox box;
    int made = 0;
    // The factory counts how often a worker is asked for, and each call hands over ownership of a
    // new one.
    Program p([&made] {
        ++made;
        return std::make_unique<ReportingWorker>();
    });
    ASSERT_TRUE(p.entry);
    // The worker's calls are queued to the window, so they take effect only while events run here.
    EXPECT_TRUE(spinUntil([&] { return p.entry->currentAdTarget == "https://example.invalid/promotion"; }));
    EXPECT_TRUE(p.entry->ShowCaptcha);
    // Showing the window again and activating it again are two chances for a second start. Neither
    // may ask the factory for another worker.
    p.entry->hide();
    p.entry->show();
    p.frame->jDesktopPane1->setActiveSubWindow(p.frame->starter.data());
    p.frame->jDesktopPane1->setActiveSubWindow(p.entry);
    QApplication::processEvents();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(p.entry->workerStarts(), 1);
}

TEST_F(EntryWindow, AcceleratorsAreInertUnderAModalFrame) {
    int news = 0;
    // The counter takes the place of the real command, so the test sees each time Ctrl+N gets
    // through.
    w.handlers.set("jMenuItem5ActionPerformed", [&news] { ++news; });
    p.frame->activateWindow();
    // Qt delivers shortcuts to the active window, so the frame is made active and the name field
    // focused before any key is sent.
    QApplication::setActiveWindow(p.frame);
    w.txtName->setFocus();
    QTest::keyClick(w.txtName, Qt::Key_N, Qt::ControlModifier);
    // Shows first that the accelerator works. Without this, the unchanged count under the modal
    // frame would prove nothing.
    ASSERT_EQ(news, 1);

    auto* modal = ImmovableJInternalFrame::getInstance();
    p.frame->jDesktopPane1->addSubWindow(modal);
    modal->resize(200, 120);
    modal->setModal(true);
    // Queued because show() below holds the caller. It tries both the key and the menu action,
    // then hides the frame, which ends the wait.
    test::later([&] {
        QTest::keyClick(w.txtName, Qt::Key_N, Qt::ControlModifier);
        w.jMenuItem5->trigger();
        modal->setVisible(false);
    });
    modal->show();  // returns when hidden
    EXPECT_EQ(news, 1);
    p.frame->jDesktopPane1->setActiveSubWindow(&w);
    // The focus has to return to the form before the key can act again; the count then goes from 1
    // to 2.
    w.focusForm();
    QTest::keyClick(w.txtName, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(news, 2);
    modal->dispose();
}

}  // namespace
}  // namespace hv
