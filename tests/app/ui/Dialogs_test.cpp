// The windows around the Generate road: the unexpected-error window with its upload, and the
// terms window over its RTF file.
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdlib>
#include <thread>

#include "RoadSupport.h"
#include "app/ErrorReport.h"
#include "app/ui/ErrorBox.h"
#include "app/ui/TermsCondition.h"
#include "foundation/FileBytes.h"
#include "foundation/InstallInfo.h"
#include "foundation/ui/QtMessageSink.h"
#include "tests/foundation/LoopbackServer.h"

namespace hv {
namespace {

using test::later;
using test::spinUntil;

// Opens the unexpected-error window and the terms window through the program's own message and
// menu calls. Both hold the caller until they close, so a test queues its checks and clicks first
// and then makes the blocking call; the queued lambda finds the open window and presses a button.
// ErrorWindow makes the error window the handler of critical messages and sends uploads to a
// loopback server, while Terms triggers the menu item and takes the window from `c.tc`. Results
// come back in captured locals.
ui::ErrorBox* openBox() {
    // Qt lists hidden top-level windows too, so visibility is what tells an open error window from
    // one already closed.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<ui::ErrorBox*>(t); b && b->isVisible()) return b;
    return nullptr;
}

// The real message boxes with the error window as critical handler.
class ErrorWindow : public test::RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // A skip in the base SetUp leaves only that function. Without this return the sink and the
        // environment would be changed for a test that does not run.
        if (IsSkipped()) return;
        previous = Messages::setSink(std::make_shared<QtMessageSink>());
        ui::ErrorBox::install();
        setenv("HORAVEL_SERVER_URL", server.url("").c_str(), 1);
        InstallInfo::ensure();
    }
    void TearDown() override {
        QtMessageSink::setCriticalHandler({});
        // `previous` stays null when SetUp left early, and then there is no sink to put back.
        if (previous) Messages::setSink(previous);
        unsetenv("HORAVEL_SERVER_URL");
    }
    // Opens the window for `text` and presses a button once it shows; true when it showed.
    bool raise(const std::string& text, bool send) {
        bool shown = false;
        // Queued before the message call, because that call does not return while the window is
        // open. The timer fires inside the window's own event loop.
        QTimer::singleShot(0, [&] {
            spinUntil([] { return openBox() != nullptr; });
            // Looked up again since the wait above may have ended without a window; `shown` then
            // stays false.
            if (ui::ErrorBox* b = openBox()) {
                shown = true;
                EXPECT_EQ(b->windowTitle(), "Unexpected Error");
                EXPECT_EQ(b->jErrorPane->toPlainText().toStdString(), ui::ErrorBox::kRequest);
                EXPECT_EQ(b->size(), QSize(447, 181));
                QTest::mouseClick(send ? b->jButton1 : b->jButton2, Qt::LeftButton);
            }
        });
        Messages::showCriticalErrorMessage(text);
        // Lets the queued check run here if no window opened a loop, while the locals it captured
        // still exist.
        QApplication::processEvents();
        return shown;
    }
    test::LoopbackServer server;
    std::shared_ptr<MessageSink> previous;
};

TEST_F(ErrorWindow, BlankTextsOpenNothing) {
    for (const char* blank : {"", "   ", "\r\n\t"}) {
        bool opened = false;
        // With no window there is no inner loop, so this probe runs in the processEvents call
        // below.
        QTimer::singleShot(0, [&] { opened = openBox() != nullptr; });
        Messages::showCriticalErrorMessage(blank);
        QApplication::processEvents();
        EXPECT_FALSE(opened);
    }
}

TEST_F(ErrorWindow, SendUploadsOurFrameWithTheText) {
    // The stale text lies where the picture goes. An upload that took up the old file would fail
    // the GIF check further down.
    files::writeAll(ErrorReport::picturePath(), "an old picture");
    ASSERT_TRUE(raise("Line 1\r\nA & B", true));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The text is form-encoded: a blank becomes +, CR LF becomes %0D%0A and & becomes %26, so the
    // ampersand cannot start a new query field.
    EXPECT_EQ(requests[0].target,
              "/horavel_lite/error/post_error.php?serial=" + InstallInfo::installationId() + "&error=Line+1%0D%0AA+%26+B");
    const auto& part = requests[0].files.find("uploadedfile")->second;
    EXPECT_EQ(part.filename, "screen.gif");
    EXPECT_EQ(part.content_type, "image/gif");
    // GIF87a and GIF89a, the two GIF signatures, both begin with these four characters.
    EXPECT_EQ(part.content.substr(0, 4), "GIF8");
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(QByteArray::fromStdString(part.content), "GIF"));
    EXPECT_EQ(picture.size(), p.frame->size());  // our own frame, nothing else of the screen
}

TEST_F(ErrorWindow, DontSendSendsNothingAndARefusedServerIsSaid) {
    ASSERT_TRUE(raise("boom", false));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(box.exists("tmp/screen.gif"));

    test::RawPort refused(false);
    // Replaces the address from SetUp, so the next upload goes to the refusing port and not to the
    // loopback server.
    setenv("HORAVEL_SERVER_URL", ("http://127.0.0.1:" + std::to_string(refused.port())).c_str(), 1);
    bool said = false;
    QTimer::singleShot(0, [&] {
        spinUntil([] { return openBox() != nullptr; });
        // Queued before the click on Send, because the click does not return while the failure box
        // is open. Queued after it, this step would come too late to close the box.
        QTimer::singleShot(0, [&] {
            // The failure box over the error window.
            spinUntil([] {
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* m = qobject_cast<QMessageBox*>(t); m && m->isVisible()) return true;
                return false;
            });
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(t); m && m->isVisible()) {
                    // The text is read before accept() ends the box. Nothing presses the error
                    // window again: the message call returns once the failed send is over.
                    said = m->text().toStdString() == ErrorReport::kFailed;
                    m->accept();
                }
        });
        QTest::mouseClick(openBox()->jButton1, Qt::LeftButton);
    });
    Messages::showCriticalErrorMessage("boom");
    EXPECT_TRUE(said);
}

TEST_F(ErrorWindow, AWorkersCallWaitsForTheWindow) {
    // Atomic because the worker writes it and the GUI thread reads it; `waitedWhileOpen` is
    // touched on the GUI thread alone.
    std::atomic<bool> returned{false};
    bool waitedWhileOpen = false;
    // The window runs its own loop on the GUI thread; a timer inside it closes the window.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ui::ErrorBox* b = openBox()) {
            // Stopped first, so that no later tick handles the same window again.
            poll.stop();
            // Gives a worker that did not wait 50 ms to return and set the flag, which would turn
            // `waitedWhileOpen` false.
            QThread::msleep(50);
            waitedWhileOpen = !returned;
            QTest::mouseClick(b->jButton2, Qt::LeftButton);
        }
    });
    poll.start(10);
    std::thread worker([&] {
        Messages::showCriticalErrorMessage("from a worker");
        returned = true;
    });
    // The GUI thread has to keep running events here, since the window lives on it. Joining at
    // once would block both threads for good: the worker waiting for the window, this thread for
    // the worker.
    EXPECT_TRUE(spinUntil([&] { return returned.load(); }));
    worker.join();
    EXPECT_TRUE(waitedWhileOpen);
}

class Terms : public test::RoadTest {
protected:
    // Runs `act` on the window while the menu call is still held, then returns the same pointer.
    // The result is null if the menu opened no window, and `act` is then not called.
    ui::TermsCondition* open(std::function<void(ui::TermsCondition*)> act) {
        ui::TermsCondition* seen = nullptr;
        later([&] {
            seen = c.tc.data();
            if (seen) act(seen);
        });
        w.jMenuItemTermsCondition->trigger();
        return seen;
    }
};

TEST_F(Terms, TheShippedTextReadsAndBothControlsClose) {
    files::writeAll(box.program() + "Terms.DAT", files::readAll(HV_SOURCE_DIR "/data/program/Terms.DAT"));
    // A QPointer turns null when its object is deleted, which is how the end of the test sees that
    // the first window is gone.
    QPointer<ui::TermsCondition> first = open([](ui::TermsCondition* t) {
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(t->jTextPaneTerms->isReadOnly());
        EXPECT_TRUE(t->jTextPaneTerms->toPlainText().startsWith(QString::fromUtf8("Horavel Lite \xE2\x80\x94 Terms and Conditions")));
        EXPECT_EQ(t->lblVersion->text(), " : 1.1.1.0");
        EXPECT_EQ(t->size(), QSize(672, 486));
        QTest::mouseClick(t->jButton1, Qt::LeftButton);
    });
    ASSERT_TRUE(first);
    open([](ui::TermsCondition* t) { QTest::mouseClick(t->jLabel1, Qt::LeftButton); });
    QApplication::processEvents();
    EXPECT_FALSE(first);  // each opening makes a new window; the old one is gone
    EXPECT_TRUE(sink->entries().empty());
}

TEST_F(Terms, AMissingFileGivesOneErrorAndTheWindowStillShows) {
    bool shown = false;
    open([&](ui::TermsCondition* t) {
        shown = t->isVisible();
        // Closes the window from inside, so that the menu call in `open` can return.
        t->dispose();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(sink->criticals().size(), 1u);
}

}  // namespace
}  // namespace hv
