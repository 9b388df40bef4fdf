/*
 * Opens each kind of box on an owner widget and compares its title, parent or text with the
 * expected ones. A show call returns only once its box is closed, so the callback queued through
 * later before the call has to read the box and close it. The results land in locals that are
 * checked after the call returns.
 */
#include "foundation/ui/MessageBox.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "tests/foundation/ui/Desk.h"

using namespace hv;
using namespace hv::test;

TEST(MessageBoxObject, BoxesBelongToTheOwnerAndSkipBlankTexts) {
    QWidget owner;
    owner.show();
    MessageBox boxes(&owner);
    struct Case {
        std::function<void()> show;
        QString title;
    } cases[] = {{[&] { boxes.showCriticalErrorMessage("a"); }, "Error"},
                 {[&] { boxes.showErrorMessage("b"); }, "Warning"},
                 {[&] { boxes.showInfoMessage("c"); }, "Information"}};
    for (const auto& c : cases) {
        QString title;
        QWidget* parent = nullptr;
        later([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            parent = box->parentWidget();
            box->close();
        });
        c.show();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(parent, &owner);
    }
    bool shown = false;
    later([&] {
        // Closing an unexpected box lets the check below fail instead of leaving the box open.
        if (QApplication::activeModalWidget()) {
            shown = true;
            QApplication::activeModalWidget()->close();
        }
    });
    boxes.showErrorMessage(" \t ");  // blank: returns at once
    // The blank call opens no box, so the queued callback gets its chance to run here, before
    // shown is read.
    QApplication::processEvents();
    EXPECT_FALSE(shown);

    QString dialogTitle, dialogText;
    later([&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogTitle = dialog->windowTitle();
        dialogText = dialog->findChild<QLabel*>()->text();
        dialog->close();
    });
    boxes.showMessage("Saved");
    EXPECT_EQ(dialogTitle, QString("Message Dialog"));
    EXPECT_EQ(dialogText, QString("Saved"));
}
