// The scramble test window as a user drives it: typed text, the buttons, the two files.
#include "app/devtools/ui/ScrambleTest.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "tests/support/Sandbox.h"

using hv::KXUtils;
using hv::ui::ScrambleTest;

TEST(ScrambleTestWindow, TypedTextScramblesAndComesBack) {
    hv::test::Sandbox box;
    hv::ScopedRecordingSink sink;
    // The constructor shows the window itself, as no show() is called here. The QPointer turns
    // null when the window is deleted, which the last check relies on.
    QPointer<ScrambleTest> w = new ScrambleTest(box.root());
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(w->iscal->isChecked());
    QTest::keyClicks(w->txtInput, "Rahu in Medam, 12");
    QTest::keyClick(w->txtInput, Qt::Key_Return);
    QTest::keyClicks(w->txtInput, "\tline two");
    // The Return key must arrive as a single LF and the tab as a character of the text, not as a
    // move to the next control.
    const QString typed = w->txtInput->toPlainText();
    ASSERT_EQ(typed, QString("Rahu in Medam, 12\n\tline two"));

    QTest::mouseClick(w->jButton1, Qt::LeftButton);
    const std::string scrambled = KXUtils::Scramble(typed.toStdString());
    EXPECT_EQ(ScrambleTest::scrambledBytes(w->txtOutput->toPlainText()), scrambled);
    EXPECT_EQ(box.read("scramble.txt"), scrambled);

    // Emptied so that the text found afterwards can only have come from the lower area.
    w->txtInput->clear();
    QTest::mouseClick(w->jButton2, Qt::LeftButton);
    EXPECT_EQ(w->txtInput->toPlainText(), typed);
    EXPECT_EQ(box.read("unscramble.txt"), typed.toStdString());

    // With the box ticked the upper area shows the calendar result; the file keeps the main one.
    w->iscal->setChecked(true);
    QTest::mouseClick(w->jButton2, Qt::LeftButton);
    EXPECT_EQ(w->txtInput->toPlainText().toStdString(), KXUtils::CalScrambler(scrambled));
    EXPECT_EQ(box.read("unscramble.txt"), typed.toStdString());
    EXPECT_TRUE(sink->entries().empty());

    QTest::mouseClick(w->jButton3, Qt::LeftButton);
    // A deferred deletion waits for the event loop, which does not run here, so the pending events
    // are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST(ScrambleTestWindow, RegionalTextSurvivesTheLowerArea) {
    hv::test::Sandbox box;
    QPointer<ScrambleTest> w = new ScrambleTest(box.root());
    // Malayalam letters whose UTF-8 bytes scramble to NUL and C1 controls.
    const QString text = QString::fromUtf8("\xE0\xB4\xB7\xE0\xB4\x95 \xC2\xB7 Kerala");
    w->txtInput->setPlainText(text);
    w->jButton1ActionPerformed();
    w->txtInput->clear();
    w->jButton2ActionPerformed();
    // The bytes went through the lower area's text and back; one lost or altered control byte
    // would damage a letter here.
    EXPECT_EQ(w->txtInput->toPlainText(), text);
    delete w;
}

TEST(ScrambleTestWindow, AFailedWriteIsReportedAndTheAreasChange) {
    hv::test::Sandbox box;
    hv::ScopedRecordingSink sink;
    // The folder does not exist, so writing the file fails while the scrambling itself succeeds.
    QPointer<ScrambleTest> w = new ScrambleTest(box.root() + "/missing");
    w->txtInput->setPlainText("abc");
    w->jButton1ActionPerformed();
    EXPECT_EQ(ScrambleTest::scrambledBytes(w->txtOutput->toPlainText()), KXUtils::Scramble("abc"));
    EXPECT_EQ(sink->criticals().size(), 1u);
    EXPECT_TRUE(w->isVisible());
    delete w;
}

TEST(ScrambleTestWindow, EveryScrambledByteIsVisibleAndReadsBack) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const QString shown = ScrambleTest::scrambledText(all);
    // Run over all 256 values, this shows that no two bytes share a character; otherwise one of
    // them would read back as the other.
    EXPECT_EQ(ScrambleTest::scrambledBytes(shown), all);
    // No control character is left to draw nothing, but tab, LF and CR.
    for (const QChar c : shown) {
        if (c == '\t' || c == '\n' || c == '\r') continue;
        EXPECT_NE(c.category(), QChar::Other_Control) << int(c.unicode());
    }
    // Text that did not come from scrambledText() is read too: the ellipsis stands for byte 0x85,
    // the space for itself, and the snowman, which has no byte, becomes "?".
    EXPECT_EQ(ScrambleTest::scrambledBytes(QString::fromUtf8("\xE2\x80\xA6 \xE2\x98\x83")), "\x85 ?");
}
