/*
 * Exercises the internal frames on a Desk, above all modal ones, whose show call runs an event
 * loop and returns only when the frame is hidden, closed or deleted. Tests that open a modal frame
 * on the GUI thread therefore queue their steps with later() before the show. The queued steps
 * must also end the frame, or the show would not return. Results are collected in locals captured
 * by reference and compared afterwards. Where a deletion is checked, pending deferred deletes are
 * flushed by hand and a QPointer tells whether the frame is gone.
 */
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "tests/foundation/ui/Desk.h"

using namespace hv;
using namespace hv::test;

namespace {

using Immovable = TestFrame<ImmovableJInternalFrame>;
using Movable = TestFrame<movableJInternalFrame>;

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Delivers a mouse event straight to `w`, through the application's event filters but without
// looking up the widget under the pointer. So `local` may lie outside `w`, as it does in a drag.
// `button` is the one that changed and `buttons` are those still held: a move has no `button`, and
// the release of the only button has empty `buttons`.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Records the mouse events that reach it.
class MouseRecorder : public QWidget {
public:
    std::vector<QEvent::Type> seen;

protected:
    // The base handler would ignore the event and let it travel on to the parent; leaving it out
    // ends the event here.
    void mousePressEvent(QMouseEvent*) override { seen.push_back(QEvent::MouseButtonPress); }
    void mouseMoveEvent(QMouseEvent*) override { seen.push_back(QEvent::MouseMove); }
    void mouseReleaseEvent(QMouseEvent*) override { seen.push_back(QEvent::MouseButtonRelease); }
};

}  // namespace

TEST(InternalFrame, ConstructionTitleAndLook) {
    Desk desk;
    auto* frame = desk.add(new Immovable);
    EXPECT_FALSE(frame->isModal());
    frame->setTitle("Preferences");
    // setTitle puts two spaces in front of the text.
    EXPECT_EQ(frame->windowTitle(), QString("  Preferences"));
    frame->setModal(true);
    EXPECT_TRUE(frame->isModal());
    frame->setModal(false);
    frame->show();  // not modal: returns at once
    ASSERT_TRUE(frame->isVisible());
    QImage image = frame->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(0, 0)), InternalFrameBase::kBorder);
    EXPECT_EQ(QColor(image.pixel(frame->width() - 1, frame->height() - 1)), InternalFrameBase::kBorder);
    EXPECT_EQ(frame->palette().color(QPalette::Window), InternalFrameBase::kBackground);

    // This frame never joins a desktop area, so the test owns it. It has to be the plain class,
    // because TestFrame overrides resizeAllTextBoxes and would not throw.
    std::unique_ptr<ImmovableJInternalFrame> plain(ImmovableJInternalFrame::getInstance());
    try {
        plain->resizeAllTextBoxes();
        ADD_FAILURE();
    } catch (const UnsupportedOperationError& e) {
        EXPECT_STREQ(e.what(), "Not supported yet.");
    }
}

TEST(InternalFrame, ClearFormTitleCentresAboveTheMiddle) {
    struct Case {
        QSize screen;
        int w, h;
        QPoint at;
    } cases[] = {{{1024, 768}, 101, 51, {462, 334}},
                 {{1024, 768}, 100, 50, {462, 334}},
                 {{800, 600}, 447, 181, {177, 185}},
                 {{800, 600}, 900, 700, {-50, -75}}};
    // The results fit x = W/2 - w/2 and y = H/2 - h/2 - 25, with each half cut to an integer
    // first. For 101 x 51 on 1024 x 768 that is 512 - 50 = 462 and 384 - 25 - 25 = 334. A frame
    // larger than the screen gets negative coordinates; nothing is clamped.
    for (const auto& c : cases) EXPECT_EQ(InternalFrameBase::centredPosition(c.screen, c.w, c.h), c.at);
    Desk desk;
    auto* frame = desk.add(new Movable);
    frame->clearFormTitle(101, 51);
    // The centring uses the size of the primary screen, not that of the desktop area that holds
    // the frame.
    EXPECT_EQ(frame->pos(), InternalFrameBase::centredPosition(QGuiApplication::primaryScreen()->size(), 101, 51));
}

TEST(InternalFrame, AModalFrameBlocksItsOpenerUntilHidden) {
    Desk desk;
    auto* frame = desk.add(new Immovable);
    frame->setModal(true);
    // The order of the entries is the proof: "returned" may only come after the steps that ran
    // inside the loop.
    std::vector<std::string> steps;
    later([&] {
        steps.push_back(frame->isVisible() ? "visible in loop" : "hidden in loop");
        // Keys and timers are delivered while the frame is open.
        QTest::keyClicks(frame->field, "abc");
        steps.push_back(frame->field->text().toStdString());
        frame->setVisible(false);
        steps.push_back("hidden");
    });
    frame->setVisible(true);
    steps.push_back("returned");
    EXPECT_EQ(steps, (std::vector<std::string>{"visible in loop", "abc", "hidden", "returned"}));

    // show on a modal frame that is already visible enters a second, nested loop.
    frame->setModal(false);
    frame->show();
    frame->setModal(true);
    bool nestedRan = false;
    later([&] {
        nestedRan = true;
        frame->close();
    });
    // If this show returned without a loop, the queued step would not have run yet and nestedRan
    // would still be false.
    frame->show();
    EXPECT_TRUE(nestedRan);
    EXPECT_TRUE(frame->isHidden());
}

TEST(InternalFrame, ClicksOutsideAreDroppedInsideDelivered) {
    Desk desk;
    auto* frame = desk.add(new Immovable);
    frame->setModal(true);
    later([&] {
        click(desk.outside);
        click(frame->button);
        // dispose ends the loop but does not destroy the frame at once, so insideClicks can still
        // be read below. The deletion happens when the deferred deletes are flushed.
        frame->dispose();
    });
    QPointer<Immovable> alive(frame);
    frame->show();
    EXPECT_EQ(desk.outsideClicks, 0);
    EXPECT_EQ(frame->insideClicks, 1);
    // Once the loop has ended the filter is gone.
    click(desk.outside);
    EXPECT_EQ(desk.outsideClicks, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(InternalFrame, ADragThatBeganInsideKeepsBeingDelivered) {
    Desk desk;
    auto* frame = desk.add(new Immovable);
    auto* recorder = new MouseRecorder;
    recorder->setMinimumSize(50, 30);
    // Adding the recorder to the frame's layout makes it a descendant of the frame, so a press on
    // it counts as inside.
    frame->widget()->layout()->addWidget(recorder);
    frame->setModal(true);
    later([&] {
        const QPoint inside(5, 5);
        // Events sent to the recorder carry its own coordinates, so a point on the outside button
        // is translated into them through global ones.
        const QPoint outside = recorder->mapFromGlobal(desk.outside->mapToGlobal(QPoint(5, 5)));
        sendMouse(recorder, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        sendMouse(recorder, QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
        // At the release no button is held any more and the position is outside. Only the earlier
        // press inside tells it apart from an event that must be dropped.
        sendMouse(recorder, QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
        // A plain move outside, without a button, is dropped.
        sendMouse(recorder, QEvent::MouseMove, outside, Qt::NoButton, Qt::NoButton);
        frame->hide();
    });
    frame->show();
    EXPECT_EQ(recorder->seen, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove,
                                                         QEvent::MouseButtonRelease}));
}

TEST(InternalFrame, BoxesListsAndDialogsOpenedFromInsideStayUsable) {
    Desk desk;
    auto* frame = desk.add(new Immovable);
    frame->setModal(true);
    bool boxAnswered = false, comboChosen = false;
    later([&] {
        // A message box with its own modal loop.
        later([&] {
            // The box has no parent, so it is a separate top-level window rather than a child of
            // the frame. Its clicks must pass the frame's filter all the same.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            click(box->button(QMessageBox::Yes));
        });
        // The answering step above has to be queued first, because this call blocks in a loop of
        // its own until a button is clicked.
        boxAnswered = QMessageBox::question(nullptr, "Confirm", "Sure?") == QMessageBox::Yes;
        // The list of a combo box is a popup window of its own.
        frame->combo->showPopup();
        QAbstractItemView* view = frame->combo->view();
        // The list may need some event rounds to appear, and the click needs its final geometry.
        ASSERT_TRUE(spinUntil([&] { return view->isVisible(); }));
        // Row 2 is "three", the last of the frame's three entries.
        QModelIndex third = view->model()->index(2, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(third).center());
        comboChosen = frame->combo->currentIndex() == 2;
        frame->hide();
    });
    frame->show();
    EXPECT_TRUE(boxAnswered);
    EXPECT_TRUE(comboChosen);
}

TEST(InternalFrame, OnlyTheInnermostModalFrameFilters) {
    Desk desk;
    auto* outer = desk.add(new Immovable);
    auto* inner = desk.add(new Movable);
    inner->move(400, 50);
    outer->setModal(true);
    inner->setModal(true);
    // Two loops nest here: the outer show runs this step, whose inner show runs the second one.
    // Hiding the inner frame returns to this step, and hiding the outer one ends the test's own
    // show.
    later([&] {
        later([&] {
            click(outer->button);  // outside the inner frame: dropped
            click(inner->button);
            inner->hide();
        });
        inner->show();
        click(outer->button);  // the outer frame filters again
        click(desk.outside);
        outer->hide();
    });
    outer->show();
    // The outer button is clicked twice, but the first click falls while the inner frame is
    // filtering, so only the second counts.
    EXPECT_EQ(outer->insideClicks, 1);
    EXPECT_EQ(inner->insideClicks, 1);
    EXPECT_EQ(desk.outsideClicks, 0);
}

TEST(InternalFrame, NeverDeletedWhileItsOwnLoopRuns) {
    Desk desk;
    // A deletion asked for before the frame was shown waits until its loop has ended.
    auto* frame = desk.add(new Immovable);
    QPointer<Immovable> alive(frame);
    frame->setModal(true);
    // Qt carries out a deleteLater made before any event loop runs as soon as one starts, so the
    // frame itself has to hold the deletion back.
    frame->deleteLater();
    bool aliveInLoop = false;
    later([&] {
        // Asks for the pending deletion explicitly while the loop is running; the frame must
        // survive even that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInLoop = !alive.isNull();
        if (alive) alive->hide();
    });
    frame->show();
    EXPECT_TRUE(aliveInLoop);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());

}

TEST(InternalFrame, CloseWithDeleteOnCloseInsideTheLoop) {
    Desk desk;
    auto* closing = desk.add(new Immovable);
    closing->setAttribute(Qt::WA_DeleteOnClose);
    closing->setModal(true);
    QPointer<Immovable> closingAlive(closing);
    // With WA_DeleteOnClose set, close both ends the loop and asks for the frame's deletion.
    later([&] { closingAlive->close(); });
    closing->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closingAlive.isNull());

}

TEST(InternalFrame, APlainDeleteInsideTheLoopLetsTheShowReturn) {
    Desk desk;
    auto* deleted = desk.add(new Immovable);
    deleted->setModal(true);
    // Unlike deleteLater, this destroys the frame at once, while its show call is still on the
    // stack.
    later([&] { delete deleted; });
    deleted->show();
    // Arriving here is the check: the loop ended although nobody hid the frame. `deleted` now
    // dangles and must not be read.
    SUCCEED();
}

TEST(InternalFrame, CallersOnOtherThreadsWaitUntilTheFrameIsHidden) {
    Desk desk;
    auto* frame = desk.add(new Immovable);
    frame->setModal(true);
    // The flags are written on the other threads and polled on this one, hence atomics.
    std::atomic<bool> shownReturned{false};
    std::atomic<bool> waitReturned{false};
    std::atomic<bool> shownOnGuiThread{false};
    QObject::connect(frame, &QObject::objectNameChanged, [] {});
    std::thread worker([&] {
        frame->setVisible(true);  // carried out on the GUI thread; this thread waits
        shownReturned = true;
    });
    // This thread must keep processing events, because the worker's call is carried out here.
    // Joining the worker now would leave both waiting for each other.
    ASSERT_TRUE(spinUntil([&] { return frame->isVisible(); }));
    // Started only once the frame is visible, so that there is something to wait for.
    std::thread waiter([&] {
        frame->waitUntilHidden();
        waitReturned = true;
    });
    // Twenty event rounds give either call the chance to return too early before the flags are
    // checked.
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(shownReturned);
    EXPECT_FALSE(waitReturned);
    shownOnGuiThread = frame->thread() == QThread::currentThread();
    frame->hide();
    // Events are processed until both calls have returned; only then can the joins block this
    // thread without holding the others up.
    ASSERT_TRUE(spinUntil([&] { return shownReturned && waitReturned; }));
    worker.join();
    waiter.join();
    EXPECT_TRUE(shownOnGuiThread);
}

TEST(InternalFrame, TheImmovableTitleBarCannotBeDragged) {
    Desk desk;
    auto* immovable = desk.add(new Immovable);
    auto* movable = desk.add(new Movable);
    movable->move(400, 100);
    immovable->show();
    movable->show();
    // The casts give both pointers one type, which the braced list needs.
    for (InternalFrameBase* frame : {static_cast<InternalFrameBase*>(immovable), static_cast<InternalFrameBase*>(movable)}) {
        const QPoint before = frame->pos();
        // The top margin is the height of the title bar, so this point lies about half way down
        // it, a third of the way across.
        const QPoint title(frame->width() / 3, frame->contentsMargins().top() / 2 + 1);
        sendMouse(frame, QEvent::MouseMove, title, Qt::NoButton, Qt::NoButton);  // hover picks the operation
        sendMouse(frame, QEvent::MouseButtonPress, title, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 5; ++step)
            sendMouse(frame, QEvent::MouseMove, title + QPoint(10 * step, 8 * step), Qt::NoButton, Qt::LeftButton);
        sendMouse(frame, QEvent::MouseButtonRelease, title + QPoint(50, 40), Qt::LeftButton, Qt::NoButton);
        // The same five moves, up to (50, 40), must leave the immovable frame in place and shift
        // the movable one. This shows that the simulated drag really works.
        if (frame == immovable) EXPECT_EQ(frame->pos(), before);
        else EXPECT_NE(frame->pos(), before);
    }
}

TEST(InternalFrame, FocusRestylesCombosAndTextFields) {
    Desk desk;
    auto* frame = desk.add(new Immovable);
    frame->addFocusListener(frame->combo);
    frame->addFocusListener(frame->field);
    // Focus events are sent directly, so the listener can be tested without an active window or a
    // real change of focus.
    auto focus = [](QWidget* w, QEvent::Type type) {
        QFocusEvent e(type, Qt::OtherFocusReason);
        QApplication::sendEvent(w, &e);
    };
    focus(frame->combo, QEvent::FocusIn);
    EXPECT_TRUE(frame->combo->styleSheet().contains("1px solid rgb(254, 159, 77)"));
    EXPECT_EQ(frame->resizeCalls, 1);
    focus(frame->combo, QEvent::FocusOut);
    // A combo box loses its border when the focus leaves, whereas a text field goes back to a grey
    // line of one pixel.
    EXPECT_TRUE(frame->combo->styleSheet().contains("0px solid rgb(112, 112, 112)"));
    focus(frame->field, QEvent::FocusIn);
    EXPECT_TRUE(frame->field->styleSheet().contains("1px solid rgb(254, 159, 77)"));
    focus(frame->field, QEvent::FocusOut);
    EXPECT_TRUE(frame->field->styleSheet().contains("1px solid rgb(120, 120, 120)"));
    // Other controls are left alone.
    frame->addFocusListener(frame->button);
    focus(frame->button, QEvent::FocusIn);
    EXPECT_TRUE(frame->button->styleSheet().isEmpty());
    // The count is still 1: of all the events sent, only the combo box gaining the focus called
    // resizeAllTextBoxes.
    EXPECT_EQ(frame->resizeCalls, 1);
}
