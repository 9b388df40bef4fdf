/*
 * Drives the progress window through whole report runs in an MDI area and checks the launches,
 * messages and files they leave behind. A test writes its report lists first, because the run can
 * go ahead before the window is shown. It then builds the window through the fixture and waits for
 * it to be destroyed, which is the sign of a finished run. Waiting is done by pumping Qt events,
 * since a sleeping GUI thread could not let the window move its cover or close.
 */
#include "report/ui/ProgressAnalyser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMdiArea>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "report/ui/LogoPicture.h"
#include "tests/report/ReportRunSupport.h"

namespace hv {
namespace {

// Notes the thread of every move and hide of a widget.
class WidgetThreadProbe : public QObject {
public:
    // Runs on the thread that delivers the event, so comparing the current thread with the
    // application's shows who changed the widget. Returning false lets the event go on to the
    // widget, so the probe only watches.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Hide) {
            ++changes;
            if (QThread::currentThread() != qApp->thread()) ++offGuiThread;
            if (e->type() == QEvent::Hide) hidden = true;
        }
        return false;
    }
    int changes = 0;
    int offGuiThread = 0;
    bool hidden = false;
};

// Gives up after ten seconds. The condition is asked once more after the loop, so the result
// reflects the state at the end and not the reason the loop stopped.
bool spinUntil(const std::function<bool()>& condition) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

class ProgressAnalyserTest : public test::ReportRunTest {
protected:
    ProgressAnalyser* window(const VendralInput& in = test::sampleRequest()) {
        auto h = facade(in, test::sampleChart());
        auto* w = new ProgressAnalyser(nullptr, std::move(h), ReportRunContext{}, false, launcher);
        // The area takes the widget over, so callers do not delete it. The returned pointer is
        // dead once showUntilClosed succeeds, as the window has then been destroyed.
        area.addSubWindow(w);
        return w;
    }
    // Shows the modal window; a watchdog hides it should the run never close it.
    bool showUntilClosed(ProgressAnalyser* w) {
        // QPointer turns null when the window is destroyed, which tells a real close from a mere
        // hide.
        QPointer<ProgressAnalyser> guard(w);
        bool watchdog = false;
        // Armed before show, which may wait in a modal loop. With the window as its context, the
        // timer does not fire after the window is gone.
        QTimer::singleShot(15000, w, [&] {
            watchdog = true;
            w->hide();
        });
        w->show();
        // If the watchdog had to step in, the result is false at once, without a further wait for
        // destruction.
        return !watchdog && spinUntil([&] { return guard.isNull(); });
    }

    QMdiArea area;
};

TEST_F(ProgressAnalyserTest, TheWindowShowsTheRunAndClosesAfterTheViewerStarts) {
    test::writeReportLists(box, {"Introduction", "FirstPage", "Ganesha"}, "Default");
    area.show();
    ProgressAnalyser* w = window();
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->size(), QSize(392, 36));
    EXPECT_EQ(w->cover()->geometry(), QRect(0, 0, 377, 19));
    WidgetThreadProbe probe;
    w->cover()->installEventFilter(&probe);

    ASSERT_TRUE(showUntilClosed(w));
    EXPECT_EQ(launcher->recorded().size(), 1u);
    // The cover moved and was hidden, always on the GUI thread.
    EXPECT_GE(probe.changes, 2);
    EXPECT_TRUE(probe.hidden);
    EXPECT_EQ(probe.offGuiThread, 0);
    // The log is stored scrambled, and applying Scramble again gives the plain text. The sandbox
    // starts without a log, so this single run gives count=1.
    EXPECT_EQ(KxTextFiles::Scramble(box.read("user/replog.db")), "&date=2026-6-1&count=1");
}

// Fault mended: after a failed run the window stayed modal and had no control to close it.
TEST_F(ProgressAnalyserTest, AFailedRunIsReportedAndTheWindowCloses) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    // Without this template the run fails with an index error on an empty list, whose text is
    // looked for below.
    std::filesystem::remove(box.data() + "REP_TPL/CurrentWorkingTpl.ust");
    area.show();
    ASSERT_TRUE(showUntilClosed(window()));
    const auto criticals = messages->criticals();
    // The whole list is searched, so other critical messages may stand beside the expected one.
    EXPECT_NE(std::find(criticals.begin(), criticals.end(), "Index 0 out of bounds for length 0"), criticals.end());
    EXPECT_TRUE(launcher->recorded().empty());
}

// Fault mended: a run that ended before the window was shown disposed of it first, and the later
// show then waited in a modal loop that nothing would end.
TEST_F(ProgressAnalyserTest, ARunThatEndsBeforeTheShowClosesTheWindowOnceShown) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    area.show();
    ProgressAnalyser* w = window();
    ASSERT_TRUE(spinUntil([&] { return w->runEnded(); }));
    QPointer<ProgressAnalyser> guard(w);
    // One more round of events gives a queued close or delete its chance to act before the guard
    // is checked.
    QApplication::processEvents();
    ASSERT_FALSE(guard.isNull());  // still there to be shown
    EXPECT_TRUE(showUntilClosed(w));
    EXPECT_EQ(launcher->recorded().size(), 1u);
}

TEST_F(ProgressAnalyserTest, TheLogoGoesBesideTheReportFiles) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    const std::string source = box.root() + "/logo.png";
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    ASSERT_TRUE(picture.save(QString::fromStdString(source), "PNG"));

    const std::string written = LogoPicture::write(box.temp(), QString::fromStdString(source));
    // The file name is appended directly, which works because box.temp() ends with a slash.
    EXPECT_EQ(written, box.temp() + "logo.bmp");
    // "BM" opens a BMP file, so the PNG source was converted and not just copied.
    EXPECT_EQ(box.read("tmp/logo.bmp").substr(0, 2), "BM");
    EXPECT_EQ(QImage(QString::fromStdString(written)).size(), QSize(8, 4));
    // An unreadable source and a folder that does not exist both end in IoError.
    EXPECT_THROW(LogoPicture::write(box.temp(), ":/images/none.bmp"), IoError);
    EXPECT_THROW(LogoPicture::write(box.root() + "/missing/", QString::fromStdString(source)), IoError);

    // A picture that cannot be read is reported and the run goes on.
    area.show();
    ProgressAnalyser* w = window();
    const std::string expected = "The picture :/images/logo.bmp cannot be read";
    // Taken before the window is shown, so a complaint about the logo must already have been made
    // while the window was built.
    const auto criticals = messages->criticals();
    EXPECT_FALSE(QImage(QString::fromLatin1(LogoPicture::kResource)).isNull()) << "the resource archive has the logo";
    EXPECT_FALSE(QImage(QStringLiteral(":/images/bg.gif")).isNull()) << "and the window's background";
    // Follows the resource actually found: an unreadable logo must be the first critical message,
    // a readable one must leave no such message. The run has to finish in both cases.
    if (QImage(QString::fromLatin1(LogoPicture::kResource)).isNull()) {
        ASSERT_FALSE(criticals.empty());
        EXPECT_EQ(criticals.front(), expected);
    } else {
        EXPECT_EQ(std::find(criticals.begin(), criticals.end(), expected), criticals.end());
    }
    ASSERT_TRUE(showUntilClosed(w));
    EXPECT_EQ(launcher->recorded().size(), 1u);
}

TEST_F(ProgressAnalyserTest, ResizingTextBoxesIsNotSupported) {
    test::writeReportLists(box, {}, "Default");
    area.show();
    ProgressAnalyser* w = window();
    // Caught by hand so that the text of the error can be compared as well as its type.
    try {
        w->resizeAllTextBoxes();
        ADD_FAILURE() << "no error";
    } catch (const UnsupportedOperationError& e) {
        EXPECT_STREQ(e.what(), "Not supported yet.");
    }
    // Neither the thrown error nor the empty report list may keep the window from closing.
    ASSERT_TRUE(showUntilClosed(w));
}

}  // namespace
}  // namespace hv
