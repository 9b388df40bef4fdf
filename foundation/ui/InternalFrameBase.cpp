/*
 * Implements an internal window whose show call can block until the window is hidden. Showing and
 * hiding go through applyVisible, which publishes the result in wait_ and, on hiding, ends the
 * loops. On the GUI thread startModal runs a nested event loop per blocking call and lists it in
 * loops_; callers on other threads sleep on wait_ instead. The frame may be deleted during either
 * wait, so startModal checks a QPointer after its loop and waiting threads hold their own
 * reference to wait_.
 */
#include "foundation/ui/InternalFrameBase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "foundation/ui/ModalMouseFilter.h"

namespace hv {

const QColor InternalFrameBase::kBackground(204, 204, 204);
const QColor InternalFrameBase::kBorder(55, 55, 55);
const QColor InternalFrameBase::kFocusLine(254, 159, 77);
const QColor InternalFrameBase::kComboLine(112, 112, 112);
const QColor InternalFrameBase::kTextLine(120, 120, 120);

namespace {

// The markers are filled in order, so border("QLineEdit", 1, kTextLine) gives "QLineEdit { border:
// 1px solid rgb(120, 120, 120); }".
QString border(const char* type, int width, const QColor& c) {
    return QStringLiteral("%1 { border: %2px solid rgb(%3, %4, %5); }")
        .arg(QLatin1String(type))
        .arg(width)
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue());
}

bool onOwnThread(const QObject* o) { return QThread::currentThread() == o->thread(); }

}  // namespace

InternalFrameBase::InternalFrameBase(bool movable) : movable_(movable) {
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackground);
    setPalette(p);
    setAutoFillBackground(true);
}

InternalFrameBase::~InternalFrameBase() {
    // Deleted directly while a loop of this frame runs: end the loops; they no longer touch us.
    ModalMouseFilter::remove(this);
    for (QEventLoop* loop : loops_) loop->quit();
    loops_.clear();
    // Wakes threads still blocked in waitUntilHidden, which would otherwise wait for a frame that
    // no longer exists.
    publishShown(false);
}

void InternalFrameBase::setVisible(bool visible) {
    if (!onOwnThread(this)) {
        // Another thread: the GUI thread shows or hides, this thread waits as the modal mode says.
        QPointer<InternalFrameBase> self(this);
        // The lambda calls applyVisible and not setVisible, so no nested loop starts on the GUI
        // thread and only the calling thread waits.
        QMetaObject::invokeMethod(
            this, [self, visible] { if (self) self->applyVisible(visible); }, Qt::BlockingQueuedConnection);
        if (visible && modal_) waitUntilHidden();
        return;
    }
    // Qt shows the frame again from inside its own show (when the internal widget appears):
    // only the outer call runs the loop.
    const bool nested = applying_;
    applyVisible(visible);
    if (visible && modal_ && !nested) startModal();
}

void InternalFrameBase::show() {
    if (!onOwnThread(this)) {
        setVisible(true);
        return;
    }
    applyVisible(true);
    raise();
    // Raising and activating must come before startModal, which returns only after its loop has
    // ended.
    if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
    if (modal_) startModal();
}

void InternalFrameBase::dispose() {
    setVisible(false);
    deleteLater();
}

void InternalFrameBase::applyVisible(bool visible) {
    // Only the call that found applying_ false resets it; a nested call leaves it set, so
    // setVisible can still recognise the nesting.
    const bool outer = !applying_;
    applying_ = true;
    QPointer<InternalFrameBase> self(this);
    QMdiSubWindow::setVisible(visible);
    // Handlers run by the platform call may delete the frame, so no member is touched before this
    // test.
    if (!self) return;
    if (outer) applying_ = false;
    // Publishes the state actually reached, not the one requested. isHidden looks at the frame's
    // own flag, so a frame inside a hidden parent still counts as shown.
    publishShown(!isHidden());
    if (isHidden()) stopModal();
}

void InternalFrameBase::startModal() {
    // If the frame was hidden again during its show, stopModal has already run and nothing would
    // be left to end a loop started now.
    if (!QCoreApplication::instance() || isHidden()) return;
    QPointer<InternalFrameBase> self(this);
    QEventLoop loop;
    // The loop lives on this stack frame; its address has to leave loops_ before the function
    // returns.
    loops_.push_back(&loop);
    ModalMouseFilter::push(this);
    // Quit when the frame is hidden or deleted; an application exit ends the loop as well.
    loop.exec();
    if (!self) return;
    ModalMouseFilter::remove(this);
    loops_.erase(std::remove(loops_.begin(), loops_.end(), &loop), loops_.end());
    // Issues the deletion that event() held back. With two loops open, the inner one to end still
    // finds the outer in loops_ and leaves the deletion to it.
    if (loops_.empty() && deleteWhenLoopsEnd_) {
        deleteWhenLoopsEnd_ = false;
        deleteLater();
    }
}

void InternalFrameBase::stopModal() {
    for (QEventLoop* loop : loops_) loop->quit();
    wait_->hidden.notify_all();
}

void InternalFrameBase::publishShown(bool shown) {
    {
        // Changing the flag under the mutex keeps a waiter from missing the change between testing
        // its condition and going to sleep.
        std::lock_guard<std::mutex> lock(wait_->mutex);
        wait_->shown = shown;
    }
    if (!shown) wait_->hidden.notify_all();
}

void InternalFrameBase::waitUntilHidden() {
    // Sleeping on the GUI thread would stop the event processing that could hide the frame.
    if (onOwnThread(this)) return;
    // The local shared_ptr keeps the mutex and condition variable alive if the frame is deleted
    // during the wait; the destructor sets shown to false, which ends it.
    std::shared_ptr<WaitState> w = wait_;
    std::unique_lock<std::mutex> lock(w->mutex);
    w->hidden.wait(lock, [&] { return !w->shown; });
}

void InternalFrameBase::setTitle(const QString& title) { setWindowTitle(QStringLiteral("  ") + title); }

// For a 1920 x 1080 screen and a 400 x 300 frame: x = 960 - 200 = 760, y = 540 - 25 - 150 = 365.
QPoint InternalFrameBase::centredPosition(const QSize& screen, int width, int height) {
    return {screen.width() / 2 - width / 2, screen.height() / 2 - 25 - height / 2};
}

void InternalFrameBase::clearFormTitle(int width, int height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(centredPosition(screen ? screen->size() : QSize(), width, height));
}

void InternalFrameBase::addFocusListener(QWidget* control) {
    if (control) control->installEventFilter(this);
}

void InternalFrameBase::focusGained(QWidget* source) {
    if (auto* combo = qobject_cast<QComboBox*>(source)) {
        combo->setStyleSheet(border("QComboBox", 1, kFocusLine));
        resizeAllTextBoxes();
    } else if (auto* field = qobject_cast<QLineEdit*>(source)) {
        field->setStyleSheet(border("QLineEdit", 1, kFocusLine));
    }
}

void InternalFrameBase::focusLost(QWidget* source) {
    if (auto* combo = qobject_cast<QComboBox*>(source)) combo->setStyleSheet(border("QComboBox", 0, kComboLine));
    else if (auto* field = qobject_cast<QLineEdit*>(source)) field->setStyleSheet(border("QLineEdit", 1, kTextLine));
}

bool InternalFrameBase::event(QEvent* e) {
    // A deferred deletion that arrives while a loop of this frame runs waits for the loop's end.
    if (e->type() == QEvent::DeferredDelete && !loops_.empty()) {
        // Returning true consumes the event and so drops this deletion; the flag is what makes
        // startModal request it again.
        deleteWhenLoopsEnd_ = true;
        return true;
    }
    return QMdiSubWindow::event(e);
}

bool InternalFrameBase::eventFilter(QObject* watched, QEvent* e) {
    if (watched != widget() && watched->isWidgetType()) {
        if (e->type() == QEvent::FocusIn) focusGained(static_cast<QWidget*>(watched));
        else if (e->type() == QEvent::FocusOut) focusLost(static_cast<QWidget*>(watched));
    }
    return QMdiSubWindow::eventFilter(watched, e);
}

void InternalFrameBase::paintEvent(QPaintEvent* e) {
    QMdiSubWindow::paintEvent(e);
    QPainter painter(this);
    painter.setPen(kBorder);
    // A one-pixel pen draws the right and bottom lines at x + width and y + height. Shrinking by 1
    // puts them at 199 and 99 in a 200 x 100 frame, the last visible pixels.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The top contents margin serves as the title bar's height: with a margin of 30, y from 0 to 29
// counts.
bool InternalFrameBase::inTitleBar(const QPoint& pos) const {
    return pos.y() < contentsMargins().top() && rect().contains(pos);
}

// An immovable frame ignores drags and double clicks on its title bar; its buttons still work.
void InternalFrameBase::mousePressEvent(QMouseEvent* e) {
    // Remembers where the press began, so a drag started below the title bar still reaches
    // QMdiSubWindow.
    if (!movable_ && e->button() == Qt::LeftButton && inTitleBar(e->position().toPoint())) titlePressed_ = true;
    QMdiSubWindow::mousePressEvent(e);
}

void InternalFrameBase::mouseMoveEvent(QMouseEvent* e) {
    if (!movable_ && titlePressed_ && (e->buttons() & Qt::LeftButton)) {
        e->accept();
        return;
    }
    QMdiSubWindow::mouseMoveEvent(e);
}

void InternalFrameBase::mouseReleaseEvent(QMouseEvent* e) {
    titlePressed_ = false;
    QMdiSubWindow::mouseReleaseEvent(e);
}

void InternalFrameBase::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!movable_ && inTitleBar(e->position().toPoint())) {
        e->accept();
        return;
    }
    QMdiSubWindow::mouseDoubleClickEvent(e);
}

}  // namespace hv
