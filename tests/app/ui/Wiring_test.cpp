// Every row of the wiring table reaches its handler from the real control; the place field's
// filter, Enter and focus reactions; the Exit commands.
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "../../support/Sandbox.h"
#include "Program.h"
#include "foundation/JavaText.h"
#include "app/ui/OutwardCommands.h"
#include "app/ui/PlaceFieldFilter.h"
#include "foundation/Messages.h"

namespace hv {
namespace {

using test::Program;

// The record with its place field replaced by a shipped-style name.
std::string replaceAllPlace(const std::string& record) {
    std::vector<std::string> f = split(record, ",");
    f[9] = "\"Thiruvananthapuram-E (S.)\"";
    return join(f, ",");
}

class Wiring : public ::testing::Test {
protected:
    test::Sandbox box;
    ScopedRecordingSink sink;
    Program p;
    ui::DataEntryForm& w = *p.entry;
    std::vector<std::string> seen;

    void SetUp() override {
        QApplication::setActiveWindow(p.frame);
        w.handlers.observer = [this](const std::string& name) { seen.push_back(name); };
        // The commands that open dialogs or ask the user are reached here, not run: their own
        // tests drive them.
        for (const char* name : {"btnGenerateActionPerformed", "btnNewActionPerformed", "jMenuItem5ActionPerformed",
                                 "btnOpenActionPerformed", "jMenuItem6ActionPerformed", "btnSaveActionPerformed",
                                 "jMenuItem7ActionPerformed", "jMenuItem8ActionPerformed", "btnSearchActionPerformed",
                                 "jMenuItemTermsConditionActionPerformed"})
            w.handlers.set(name, [] {});
    }
    bool saw(const std::string& handler) const { return std::find(seen.begin(), seen.end(), handler) != seen.end(); }

    // A command that opens a modal window (Preferences) is closed from inside its loop.
    void closeModalFrames() {
        // The entry window as context: a pass left over when the test ends is dropped with it.
        QTimer::singleShot(0, &w, [this] {
            for (QMdiSubWindow* sub : p.frame->jDesktopPane1->subWindowList())
                if (auto* f = qobject_cast<InternalFrameBase*>(sub); f && f != &w && f->isModal() && f->isVisible())
                    f->dispose();
        });
    }

    // Fires the row's event on its control as the user would.
    void fire(const WiringRow& row) {
        QObject* target = w.control(row.control);
        ASSERT_TRUE(target) << row.control;
        const std::string event = row.event;
        auto* widget = qobject_cast<QWidget*>(target);
        if (event == "focusGained" || event == "focusLost") {
            // The focus events themselves: the platform's focus moves are the tool-tip test's.
            QFocusEvent focus(event == "focusGained" ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(widget, &focus);
        } else if (auto* action = qobject_cast<QAction*>(target)) {
            action->trigger();
        } else if (auto* menu = qobject_cast<QMenu*>(target)) {
            emit menu->aboutToShow();
        } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            button->click();
        } else if (auto* box = qobject_cast<QComboBox*>(target)) {
            if (event == "action") emit box->activated(0);
            else box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
        } else if (event == "mouseReleased" || event == "mouseClicked") {
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (event == "keyPressed") {
            QTest::keyPress(widget, Qt::Key_A);
        } else if (event == "keyReleased") {
            QTest::keyRelease(widget, Qt::Key_A);
        } else if (event == "keyTyped") {
            QTest::keyClick(widget, Qt::Key_A);
        }
    }
};

TEST_F(Wiring, EveryRowReachesItsHandler) {
    // The outward commands open dialogs, browsers and programs; their own tests drive them.
    for (const std::string& name : ui::OutwardCommands::handlerNames()) w.handlers.set(name, [] {});
    for (const WiringRow& row : EntryWiring::rows()) {
        if (std::string(row.control) == "window") continue;
        seen.clear();
        closeModalFrames();
        fire(row);
        EXPECT_TRUE(saw(row.handler)) << row.listener << " " << row.control << " " << row.event;
    }
    // The window's own rows ran when it was first shown.
    EXPECT_EQ(w.workerStarts(), 1);
    // Handlers of later commands did nothing; the two Exit commands ended the program with 0.
    EXPECT_EQ(p.exits, (std::vector<int>{0, 0}));
    EXPECT_TRUE(sink->entries().empty());
}

TEST_F(Wiring, PlaceFieldTakesOnlyLettersAndBlanksFromTheUser) {
    QLineEdit* place = w.txtPlaceName;
    place->setFocus();
    QTest::keyClicks(place, QStringLiteral("Ko1,c-h i."));
    EXPECT_EQ(place->text(), "Koch i");
    QTest::keyClick(place, Qt::Key_Backspace);
    EXPECT_EQ(place->text(), "Koch ");

    place->clear();
    QApplication::clipboard()->setText(QStringLiteral("Kochi-2 (X)"));
    QTest::keyClick(place, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(place->text(), "Kochi X");
    QMimeData dragged;
    dragged.setText(QStringLiteral(", {Y}'"));
    QDropEvent drop(QPointF(place->width() - 2, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QObject* filter = place->findChild<ui::PlaceFieldFilter*>();
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->eventFilter(place, &drop));  // as the field's drop arrives
    EXPECT_EQ(place->text(), "Kochi X Y");

    // Text set by the program is taken as it comes, and editing it keeps it.
    place->setText(QStringLiteral("Port Blair (S.-A.)"));
    EXPECT_EQ(place->text(), "Port Blair (S.-A.)");
    place->end(false);
    QTest::keyClicks(place, QStringLiteral("a9"));
    EXPECT_EQ(place->text(), "Port Blair (S.-A.)a");
    ASSERT_TRUE(w.setBirthDataFrom(replaceAllPlace(w.getBirthDataFromForm())));
    EXPECT_EQ(place->text(), "Thiruvananthapuram-E (S.)");
}

TEST_F(Wiring, EnterInThePlaceFieldRunsSearchOtherKeysDoNot) {
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Left, Qt::Key_A, Qt::Key_Space, Qt::Key_F1}) {
        seen.clear();
        QTest::keyRelease(w.txtPlaceName, key);
        EXPECT_FALSE(saw("btnSearchActionPerformed")) << key;
    }
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        seen.clear();
        QTest::keyClick(w.txtPlaceName, key);
        EXPECT_TRUE(saw("btnSearchActionPerformed")) << key;
        // A release whose press went elsewhere (the search dialog's pick) runs nothing.
        seen.clear();
        QTest::keyRelease(w.txtPlaceName, key);
        EXPECT_FALSE(saw("btnSearchActionPerformed")) << key;
    }
    // The Generate picture runs the Generate command.
    seen.clear();
    QTest::mouseClick(w.jLabel1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(seen, (std::vector<std::string>{"jLabel1MouseReleased", "btnGenerateActionPerformed"}));
}

TEST_F(Wiring, ThePlaceFieldShowsItsHintOnFocus) {
    w.txtName->setFocus();
    QToolTip::hideText();
    w.txtPlaceName->setFocus();
    EXPECT_TRUE(saw("txtPlaceNameFocusGained"));
    ASSERT_TRUE(test::spinUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), "Enter at least the first 3 letters of the place and click on \"Search\"");
}

}  // namespace
}  // namespace hv
