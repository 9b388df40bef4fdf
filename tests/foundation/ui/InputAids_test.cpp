/*
 * Drives the small input helpers through real Qt widgets. The text filters receive keys, pastes, a
 * drop and direct insertions, and the resulting text is compared. The focus policy is first asked
 * directly for neighbours and then installed on a window, where Tab and Backtab must follow the
 * same kind of links. The file filter, the picture panel and the desktop pane are checked by their
 * answers and resulting state alone.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "foundation/ui/ImagePanel.h"
#include "foundation/ui/JTextFieldLimit.h"
#include "foundation/ui/ManualFocusPolicy.h"
#include "foundation/ui/SimpleFileFilter.h"
#include "foundation/ui/TextFieldValidate.h"
#include "foundation/ui/customDesktopPane.h"
#include "tests/foundation/ui/Desk.h"

using namespace hv;
using namespace hv::test;

TEST(TextFieldValidate, RefusedCharactersNeverEnterByAnyWay) {
    TextFieldValidate field;
    field.show();
    QTest::keyClicks(&field, "Ra'm{u}");
    EXPECT_EQ(field.text(), QString("Ramu"));

    // Pasting with the keyboard, from the context menu's paste and with the middle button all go
    // through the same filter; quotes are removed as well as braces.
    QApplication::clipboard()->setText(" {Nair}'s");
    // The cursor stands after the typed "Ramu", and " {Nair}'s" shrinks to " Nairs", so the two
    // join to "Ramu Nairs".
    QTest::keySequence(&field, QKeySequence::Paste);
    EXPECT_EQ(field.text(), QString("Ramu Nairs"));
    field.clear();
    field.paste();
    EXPECT_EQ(field.text(), QString(" Nairs"));

    // Inserting in the middle keeps the cursor after the inserted text.
    field.setText("ab");
    // "{x}'y" is filtered to "xy", so the cursor goes from 1 to 3. Counting the five raw
    // characters would put it past the end of the text.
    field.setCursorPosition(1);
    field.insert("{x}'y");
    EXPECT_EQ(field.text(), QString("axyb"));
    EXPECT_EQ(field.cursorPosition(), 3);

    // A drop.
    field.clear();
    QMimeData mime;
    mime.setText("Ko{chi}'");
    // A real drag delivers the enter event before the drop, so both are sent in that order.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    EXPECT_EQ(field.text(), QString("Kochi"));
}

TEST(JTextFieldLimit, RefusesAnInsertionThatWouldPassTheLimit) {
    QLineEdit field;
    // A line edit does not own its validator; passing the field as parent is what gets it deleted.
    field.setValidator(new JTextFieldLimit(5, &field));
    field.insert("abcd");
    // 4 + 2 characters would pass the limit of 5, so the whole insertion is refused; it is not cut
    // down to "abcdx".
    field.insert("xy");
    EXPECT_EQ(field.text(), QString("abcd"));
    field.insert("x");
    EXPECT_EQ(field.text(), QString("abcdx"));

    QLineEdit upper;
    // With the flag set, inserted text is also turned into capitals.
    upper.setValidator(new JTextFieldLimit(5, true, &upper));
    upper.insert("abcd");
    upper.insert("x");
    EXPECT_EQ(upper.text(), QString("ABCDX"));
}

TEST(ManualFocusPolicy, FollowsTheLinksAndSkipsWhatCannotTakeTheFocus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The buttons are declared after the window, so they are destroyed first and leave its child
    // list. In the other order the window would try to delete objects on the stack.
    QPushButton a("a"), b("b"), c("c"), d("d");
    for (QPushButton* button : {&a, &b, &c, &d}) layout->addWidget(button);
    // The policy passes over hidden controls, so the window has to be shown before it is asked for
    // neighbours.
    window.show();
    ManualFocusPolicy policy;
    policy.setFirstComponent(&window, &c);
    policy.setNextFocusableComponent(&a, &b);
    policy.setNextFocusableComponent(&b, &c);
    policy.setNextFocusableComponent(&c, &a);
    EXPECT_EQ(policy.getFirstComponent(&window), &c);
    EXPECT_EQ(policy.getDefaultComponent(&window), &c);
    EXPECT_EQ(policy.getComponentAfter(&window, &a), &b);
    // The link c -> a is followed backwards here.
    EXPECT_EQ(policy.getComponentBefore(&window, &a), &c);
    b.setEnabled(false);
    // The walk goes a -> b, skips the disabled b and stops at c.
    EXPECT_EQ(policy.getComponentAfter(&window, &a), &c);
    c.hide();
    EXPECT_EQ(policy.getComponentAfter(&window, &a), nullptr);  // round again without a candidate
    EXPECT_EQ(policy.getComponentAfter(&window, &d), nullptr);  // no link
    policy.unsetNextFocusableComponent(&a, &b);
    EXPECT_EQ(policy.getComponentAfter(&window, &a), nullptr);
}

TEST(ManualFocusPolicy, ACycleOfDisabledControlsEnds) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QPushButton a("a"), b("b");
    layout->addWidget(&a);
    layout->addWidget(&b);
    window.show();
    // With both controls disabled the links a -> b -> a offer no candidate, so the walk has to
    // notice that it is back at its start instead of circling for ever.
    a.setEnabled(false);
    b.setEnabled(false);
    ManualFocusPolicy policy;
    policy.setNextFocusableComponent(&a, &b);
    policy.setNextFocusableComponent(&b, &a);
    EXPECT_EQ(policy.getComponentAfter(&window, &a), nullptr);
    EXPECT_EQ(policy.getComponentBefore(&window, &a), nullptr);
}

TEST(ManualFocusPolicy, TabMovesAlongTheLinksOnceInstalled) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QPushButton a("a"), b("b"), c("c");
    for (QPushButton* button : {&a, &b, &c}) {
        // StrongFocus accepts Tab as well as clicks, so the test does not depend on a platform's
        // default for buttons.
        button->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(button);
    }
    ManualFocusPolicy policy;
    // c is last in the layout, so finding the focus on it after activation shows that the policy
    // decides, not the order of creation.
    policy.setFirstComponent(&window, &c);
    policy.setNextFocusableComponent(&c, &a);
    policy.setNextFocusableComponent(&a, &b);
    policy.install(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), &c);
    QTest::keyClick(&c, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &a);
    QTest::keyClick(&a, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &b);
    // Backtab takes the link a -> b in reverse.
    QTest::keyClick(&b, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &a);
}

TEST(SimpleFileFilter, AcceptsFoldersAndFilesOfItsExtensions) {
    QTemporaryDir dir;
    SimpleFileFilter kxl(".KXL");
    EXPECT_EQ(kxl.getDescription(), QString(".KXL files"));
    // No such file is created: files are judged by name, without regard to case. The folder below
    // does exist and has no matching extension.
    EXPECT_TRUE(kxl.accept(dir.path() + "/birth.kxl"));
    EXPECT_TRUE(kxl.accept(dir.path() + "/BIRTH.KXL"));
    EXPECT_TRUE(kxl.accept(dir.path()));
    EXPECT_FALSE(kxl.accept(dir.path() + "/birth.txt"));
    SimpleFileFilter two({"KXL", "txt"}, "KXL Files");
    EXPECT_EQ(two.getDescription(), QString("KXL Files"));
    EXPECT_TRUE(two.accept("notes.TXT"));
    // The extensions come out in lower case and without a dot, whichever way they were given.
    EXPECT_EQ(two.nameFilter(), QString("KXL Files (*kxl *txt)"));
}

TEST(ImagePanel, PaintsItsPictureAtTheTopLeftAndTakesItsSize) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    ImagePanel panel(picture);
    EXPECT_EQ(panel.size(), QSize(30, 20));
    EXPECT_EQ(panel.minimumSize(), QSize(30, 20));
    EXPECT_EQ(panel.maximumSize(), QSize(30, 20));
    EXPECT_EQ(panel.sizeHint(), QSize(30, 20));
    QImage shown = panel.grab().toImage();
    // (0, 0) and (29, 19) are opposite corners of the 30 x 20 picture, so a shifted or shrunken
    // painting would show in one of them.
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(10, 200, 30));
    EXPECT_EQ(QColor(shown.pixel(29, 19)), QColor(10, 200, 30));
}

TEST(CustomDesktopPane, SwitchesItsFramesOnAndOff) {
    customDesktopPane pane;
    auto* one = pane.addSubWindow(new QWidget);
    auto* two = pane.addSubWindow(new QWidget);
    // The second argument is the enabled state the frames get, in spite of the method's name:
    // false switches them off, true on.
    customDesktopPane::disableFrames(&pane, false);
    EXPECT_FALSE(one->isEnabled());
    EXPECT_FALSE(two->isEnabled());
    customDesktopPane::disableFrames(&pane, true);
    EXPECT_TRUE(one->isEnabled());
    EXPECT_TRUE(two->isEnabled());
}
