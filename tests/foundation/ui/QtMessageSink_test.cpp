/*
 * Checks the sink that turns Messages calls into Qt boxes, with calls from a worker and from the
 * GUI thread. The fixture installs the sink for each test and afterwards puts the former one back.
 * A worker's call needs the GUI thread to go on handling events, so those tests spin until the
 * worker is done. A call on the GUI thread blocks in its box, so a callback queued beforehand
 * answers it.
 */
#include "foundation/ui/QtMessageSink.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "tests/foundation/ui/Desk.h"

using namespace hv;
using namespace hv::test;

namespace {

class QtSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Messages::sink();
        QtMessageSink::install();
    }
    void TearDown() override {
        // The handler may capture locals of a test body that has ended, so it is dropped before
        // anything else can call it.
        QtMessageSink::setCriticalHandler({});
        Messages::setSink(previous_);
    }
    // Waits for the next message box on the GUI thread.
    static QMessageBox* awaitBox() {
        QMessageBox* box = nullptr;
        spinUntil([&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box && box->isVisible();
        });
        // When the wait gives up, this is what the last poll found, null if no message box was
        // active, so callers check it first.
        return box;
    }

private:
    std::shared_ptr<MessageSink> previous_;
};

}  // namespace

TEST_F(QtSinkTest, AQuestionFromAWorkerIsAskedOnTheGuiThreadAndTheWorkerWaits) {
    struct Case {
        std::function<void(QMessageBox*)> answer;
        bool expected;
    } cases[] = {
        {[](QMessageBox* b) { QTest::mouseClick(b->button(QMessageBox::Yes), Qt::LeftButton); }, true},
        {[](QMessageBox* b) { QTest::mouseClick(b->button(QMessageBox::No), Qt::LeftButton); }, false},
        {[](QMessageBox* b) { b->close(); }, false},  // the window's close control
        {[](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
    };
    for (const auto& c : cases) {
        // The async policy forces a real second thread: a deferred call would not start under the
        // zero-length waits below and would never become ready.
        std::future<bool> answer = std::async(std::launch::async, [] { return Messages::showQuestionMessage("Proceed?"); });
        // The box runs its own loop inside the GUI thread's event handling: answer it from there.
        bool seen = false, waited = false, onGuiThread = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Declared after the locals its callback captures, so it is destroyed, and stops firing,
        // before they are.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer also ticks before the box is up and may tick again after the answer; seen
            // lets exactly one tick answer.
            if (seen || !box || !box->isVisible()) return;
            seen = true;
            onGuiThread = box->thread() == QThread::currentThread();
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // Taken before the answer is given: a future still not ready after 20 ms shows that
            // the worker is held by the open box.
            waited = answer.wait_for(std::chrono::milliseconds(20)) == std::future_status::timeout;
            c.answer(box);
        });
        poll.start(10);
        // Spinning keeps this thread's events running, so the worker's question can be shown here;
        // the zero wait only polls and never blocks.
        ASSERT_TRUE(spinUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_TRUE(seen);
        EXPECT_TRUE(onGuiThread);
        EXPECT_TRUE(waited);
        EXPECT_EQ(title, QString("Confirm"));
        EXPECT_EQ(text, QString("Proceed?"));
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(answer.get(), c.expected);
    }
}

TEST_F(QtSinkTest, StandardBoxesHaveTheirTitlesAndIcons) {
    // An error carries the Warning icon under the title "Error", and showMessage shows a text of
    // three spaces unchanged, whereas the critical call drops a blank one.
    struct Case {
        std::function<void()> show;
        QString title, text;
        QMessageBox::Icon icon;
    } cases[] = {
        {[] { Messages::showErrorMessage("Disk full"); }, "Error", "Disk full", QMessageBox::Warning},
        {[] { Messages::showInfoMessage("Saved", "Birth Data"); }, "Birth Data", "Saved", QMessageBox::Information},
        {[] { Messages::showMessage("   ", WarningMessage, "Note"); }, "Note", "   ", QMessageBox::Warning},
        {[] { Messages::showMessage("plain", PlainMessage, "T"); }, "T", "plain", QMessageBox::NoIcon},
    };
    for (const auto& c : cases) {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        later([&] {
            // The callback may run before the box is visible, so it waits here; the click on Ok
            // then ends the box's loop and lets show return.
            QMessageBox* box = awaitBox();
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        c.show();  // on the GUI thread: returns when the box is closed
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(icon, c.icon);
    }
}

TEST_F(QtSinkTest, TheCriticalHookRunsOnTheGuiThreadWhileTheCallerWaits) {
    std::vector<std::string> received;
    bool onGuiThread = false;
    std::atomic<bool> callerWaiting{false};
    QtMessageSink::setCriticalHandler([&](const std::string& details) {
        received.push_back(details);
        onGuiThread = QThread::currentThread() == qApp->thread();
        callerWaiting = true;
        // The worker is still inside showCriticalErrorMessage while the window is open.
        for (int i = 0; i < 5; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    // Set by the worker and polled by this thread, hence atomic.
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        Messages::showCriticalErrorMessage(" x ");
        Messages::showCriticalErrorMessage(" \r\n ");  // blank: nothing
        returned = true;
    });
    // The spin has to come before the join: joining first would stop this thread's events while
    // the worker waits for the hook to run on it.
    ASSERT_TRUE(spinUntil([&] { return returned.load(); }));
    worker.join();
    // One entry for two calls: the spaces around x are kept, and the blank text never reaches the
    // hook.
    EXPECT_EQ(received, std::vector<std::string>{" x "});
    EXPECT_TRUE(onGuiThread);
    EXPECT_TRUE(callerWaiting);

    // Without a hook a plain critical box shows the details.
    QtMessageSink::setCriticalHandler({});
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    later([&] {
        QMessageBox* box = awaitBox();
        ASSERT_NE(box, nullptr);
        text = box->windowTitle() + "|" + box->text();
        icon = box->icon();
        box->close();
    });
    Messages::showCriticalErrorMessage("Index 3 out of bounds");
    EXPECT_EQ(text, QString("Unexpected Error|Index 3 out of bounds"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}
