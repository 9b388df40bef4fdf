// The report set-up window, its save dialog and the report selection pop-up as real windows over
// the shipped template files.
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "app/settings/ReportSelectionPopup.h"
#include "app/settings/ReportSetup.h"
#include "app/settings/SaveTemplate.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "tests/app/ui/Program.h"

namespace hv::settings {
namespace {

// The shipped template files, scrambled into the sandbox's data folder as the build lays them out.
struct ShippedTemplates {
    // Members are destroyed in reverse order: the area goes first with the windows it owns, while
    // the message sink and the sandbox still exist.
    test::Sandbox box;
    ScopedRecordingSink messages;
    QMdiArea area;
    ShippedTemplates() {
        for (const char* name : {"HoravelReportSetupList.ust", "SavedTempates.ust", "CurrentWorkingTpl.ust"}) {
            const std::string plain = files::readAll(std::string(HV_SOURCE_DIR) + "/data/REP_TPL/" + name);
            box.write(std::string("program/DATA/REP_TPL/") + name, KxTextFiles::Scramble(plain));
        }
        area.resize(1000, 700);
        area.show();
    }
    // Read afresh from disk on every call, so a test sees what was really written. Being static,
    // it also serves lineOf, but a sandbox must be alive.
    static std::vector<std::string> saved() { return KxTextFiles::readFileIntoList(TemplateSetup::path("SavedTempates.ust")); }
    static std::string working() { return KxTextFiles::readFileIntoList(TemplateSetup::path("CurrentWorkingTpl.ust"))[0]; }
};

// The name must match exactly, case included, and an empty string means no such line. The tests
// rely on both to see that a renamed template is gone.
std::string lineOf(const std::string& name) {
    for (const std::string& l : ShippedTemplates::saved())
        if (TemplateSetup::nameOf(l) == name) return l;
    return "";
}

TEST(SetupWindows, ReportSetupShowsTheTreeAndOkWritesWhatTheReportPrints) {
    ShippedTemplates s;
    auto* w = new ReportSetup;
    s.area.addSubWindow(w);
    w->setModal(false);  // driven from the test, not from its own loop
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Report Setup"));
    ASSERT_EQ(w->jCheckBoxes.size(), 60u);
    EXPECT_EQ(w->jCheckBoxes[0]->text(), QStringLiteral(" First Page"));
    // Leading blanks draw the tree: one for a top entry, four for the next level and eight for the
    // one below.
    EXPECT_EQ(w->jCheckBoxes[5]->text(), QStringLiteral("    Sunrise Details"));
    EXPECT_EQ(w->jCheckBoxes[32]->text(), QStringLiteral("        Permanent Friendship"));
    EXPECT_EQ(w->jCheckBoxes[32]->palette().color(QPalette::WindowText), QColor(45, 45, 45));
    EXPECT_EQ(w->jCheckBoxes[0]->toolTip(), QStringLiteral("Select to process First Page"));
    ASSERT_EQ(w->jComboBoxTemplates->count(), 7);
    EXPECT_EQ(w->jComboBoxTemplates->currentText(), QStringLiteral("Default"));
    for (QCheckBox* b : w->jCheckBoxes) EXPECT_TRUE(b->isChecked() && b->isEnabled());
    test::saveShot(w, "report-setup");

    // Every standard template ticks exactly its own sections.
    for (int i = 0; i < w->jComboBoxTemplates->count(); ++i) {
        // Choosing a template sets the ticks, and fields() builds a line back from them. Equality
        // with the stored line shows that nothing is lost or added on the way.
        w->jComboBoxTemplates->setCurrentIndex(i);
        const std::string name = w->jComboBoxTemplates->currentText().toStdString();
        EXPECT_EQ(join(w->model.fields(name), ","), lineOf(name)) << name;
    }
    w->jComboBoxTemplates->setCurrentText(QStringLiteral("KX-3 Basic charts"));
    // Unticking a group: "Default" shows, its sections are disabled and left out.
    w->jCheckBoxes[4]->click();  // Personal Details
    // Only the name jumps to "Default"; the ticks stay those of the chosen template, less the
    // group just unticked.
    EXPECT_EQ(w->jComboBoxTemplates->currentText(), QStringLiteral("Default"));
    EXPECT_FALSE(w->jCheckBoxes[5]->isEnabled());
    const std::string before = lineOf("Default");
    w->jButtonOk->click();
    // The template held FirstPage, PersonalDetails, SunriseDetails, RasiNavamsaCharts and
    // BhavaChart. Unticking Personal Details drops it and Sunrise Details beneath it, which leaves
    // three sections. OK writes them both to the working file and over the saved "Default" line.
    EXPECT_EQ(s.working(), "Default,FirstPage,RasiNavamsaCharts,BhavaChart");
    EXPECT_EQ(lineOf("Default"), "Default,FirstPage,RasiNavamsaCharts,BhavaChart");
    EXPECT_NE(before, lineOf("Default"));
    // What the report run prints: the header, the ticked sections, the closing three.
    const std::vector<std::string> printed = split("PrepareHeader" + s.working().substr(7) + ",Greetings,Disclaimer,Support", ",");
    EXPECT_EQ(printed, (std::vector<std::string>{"PrepareHeader", "FirstPage", "RasiNavamsaCharts", "BhavaChart", "Greetings",
                                                 "Disclaimer", "Support"}));
    EXPECT_TRUE(s.messages->entries().empty());
}

TEST(SetupWindows, SaveDialogRefusesBadNamesAndStoresTheTicks) {
    ShippedTemplates s;
    auto* w = new ReportSetup;
    s.area.addSubWindow(w);
    w->setModal(false);  // driven from the test, not from its own loop
    w->show();
    w->jComboBoxTemplates->setCurrentText(QStringLiteral("KX-3 Basic charts"));
    w->jBtnSaveTempl->click();
    SaveTemplate* d = nullptr;
    // The button hands back no pointer, so the dialog is looked up by type among the area's
    // windows.
    for (QMdiSubWindow* sub : s.area.subWindowList())
        if (auto* f = qobject_cast<SaveTemplate*>(sub)) d = f;
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("  Save Template"));
    EXPECT_TRUE(w->geometry().contains(d->geometry())) << "the dialog lies over its owner";
    test::saveShot(d, "save-template");

    d->jTextFieldTemplName->setFocus();
    QTest::keyClicks(d->jTextFieldTemplName, QStringLiteral("a,b"));
    EXPECT_EQ(d->jTextFieldTemplName->text(), QStringLiteral("ab"));
    // With the caret between a and b, the slash lands in the middle. This shows that the typed
    // character itself is removed, not simply the last one.
    d->jTextFieldTemplName->setCursorPosition(1);
    QTest::keyClicks(d->jTextFieldTemplName, QStringLiteral("/"));
    EXPECT_EQ(d->jTextFieldTemplName->text(), QStringLiteral("ab")) << "removed where typed";
    // One message for the comma and one for the slash.
    EXPECT_EQ(s.messages->entries().size(), 2u);
    const auto before = s.saved();
    for (const char* name : {"", "a/b", "default", "KX-3 BASIC CHARTS"}) {
        // setText gets round the filter on typed keys, so these names reach the check made by OK
        // itself. Each must leave the file unchanged and the dialog open.
        d->jTextFieldTemplName->setText(QString::fromUtf8(name));
        d->jButtonOk->click();
        EXPECT_EQ(s.saved(), before) << name;
        EXPECT_TRUE(d->isVisible()) << name;
    }
    d->jTextFieldTemplName->setText(QStringLiteral("  Mine "));
    d->jButtonOk->click();
    // The blanks around the name are trimmed before it is stored.
    EXPECT_EQ(lineOf("Mine"), "Mine,FirstPage,PersonalDetails,SunriseDetails,RasiNavamsaCharts,BhavaChart");
    EXPECT_EQ(w->jComboBoxTemplates->currentText(), QStringLiteral("Mine"));
    EXPECT_EQ(w->jComboBoxTemplates->count(), 8);

    // A case variant replaces the line and carries the name as typed.
    w->jCheckBoxes[0]->click();  // untick First Page
    w->jBtnSaveTempl->click();
    // The first dialog may still be in the list after it has closed, so only a visible one counts
    // as the new one.
    for (QMdiSubWindow* sub : s.area.subWindowList())
        if (auto* f = qobject_cast<SaveTemplate*>(sub); f && f->isVisible()) d = f;
    d->jTextFieldTemplName->setText(QStringLiteral("MINE"));
    d->jButtonOk->click();
    EXPECT_EQ(lineOf("MINE"), "MINE,PersonalDetails,SunriseDetails,RasiNavamsaCharts,BhavaChart");
    EXPECT_EQ(lineOf("Mine"), "");
    // Still eight: seven shipped lines plus one, because MINE took the place of Mine.
    EXPECT_EQ(s.saved().size(), 8u);
}

TEST(SetupWindows, ReportSelectionPopupClickRegions) {
    test::Sandbox box;
    ScopedRecordingSink messages;
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    // A click position in the pop-up with the expected outcome. The go and sample values are
    // compared only when the click closes the window.
    struct Case {
        QPoint at;
        bool closes, go, sample;
    };
    // In order: continue with the sample report, continue without it, close without continuing,
    // and a spot that does nothing.
    const std::vector<Case> cases{{{60, 40}, true, true, true},
                                  {{380, 130}, true, true, false},
                                  {{400, 9}, true, false, false},
                                  {{10, 90}, false, false, false}};
    for (const Case& c : cases) {
        // QPointer turns null if the window is deleted, so the checks after the click never follow
        // a dangling pointer.
        QPointer<ReportSelectionPopup> p = new ReportSelectionPopup;
        area.addSubWindow(p);
        bool clicked = false;
        test::later([&] {
            EXPECT_EQ(p->size(), QSize(431, 179));
            EXPECT_TRUE(p->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(p->widget()->geometry(), QRect(0, 0, 431, 179)) << "no border";
            if (c.at == QPoint(60, 40)) test::saveShot(p, "report-selection");
            // childAt gives null where no label lies under the point, and the panel itself is then
            // clicked. mouseClick expects coordinates relative to its target, hence the mapping
            // for a label.
            QWidget* target = p->widget()->childAt(c.at);
            QTest::mouseClick(target ? target : p->widget(), Qt::LeftButton, {},
                              target ? target->mapFrom(p->widget(), c.at) : c.at);
            clicked = true;
            EXPECT_EQ(p && p->isVisible(), !c.closes);
            // The spot that does nothing leaves the window open, so the test hides it; otherwise
            // show() would never return.
            if (p && p->isVisible()) p->setVisible(false);
        });
        p->show();  // blocks until a label closes it
        ASSERT_TRUE(clicked);
        if (c.closes) {
            ASSERT_TRUE(p);  // deleted only later
            EXPECT_EQ(p->boolContinue, c.go) << c.at.x();
            EXPECT_EQ(p->boolSampleReport, c.sample) << c.at.x();
        }
        if (p) p->dispose();
    }
    EXPECT_TRUE(messages->entries().empty());
}

}  // namespace
}  // namespace hv::settings
