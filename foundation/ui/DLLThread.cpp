/*
 * Runs the blocking calendar call on a detached thread, then gives the owner widget back to the
 * user on the GUI thread. startProcess copies the whole worker into the new thread, so action,
 * CalenderMode and CalenderLang have to be set before it is called.
 */
#include "foundation/ui/DLLThread.h"

#include <QCoreApplication>
#include <QThread>
#include <thread>

#include "foundation/CalenderDll.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv {

DLLThread::DLLThread(QWidget* owner) : url(kxConstants::kxWebsite()), lform(owner) {}

// lform stays null here, so handBack returns without touching a widget.
DLLThread DLLThread::forComponent(QWidget* component) {
    DLLThread worker;
    worker.url = kxConstants::kxWebsite();
    worker.jc = component;
    return worker;
}

void DLLThread::run() {
    if (action == "Calender") CalenderDll::INSTANCE().showCal(CalenderMode, CalenderLang);
    handBack();
}

void DLLThread::handBack() {
    QPointer<QWidget> owner = lform;
    if (!owner || !QCoreApplication::instance()) return;
    auto bringBack = [owner] {
        if (!owner) return;
        owner->setEnabled(true);
        owner->show();
        owner->raise();
        owner->activateWindow();
    };
    // A blocking queued call to a receiver on the calling thread would deadlock, so that case runs
    // the lambda directly.
    if (QThread::currentThread() == owner->thread()) bringBack();
    else QMetaObject::invokeMethod(owner, bringBack, Qt::BlockingQueuedConnection);
}

void DLLThread::startProcess() {
    // The thread owns a copy, so the starting object may be destroyed at once. An exception
    // leaving the thread function would call std::terminate, hence the catch-all.
    std::thread([worker = *this]() mutable {
        try {
            worker.run();
        } catch (const std::exception& e) {
            Messages::showCriticalErrorMessage(e.what());
        } catch (...) {
            Messages::showCriticalErrorMessage("Calendar worker failed");
        }
    }).detach();
}

}  // namespace hv
