// The exported entry of the calendar library.
#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QThread>
#include <cstdio>
#include <future>
#include <mutex>

#include "foundation/ui/QtMessageSink.h"
#include "platform/calendar/RegionalCalendarWindow.h"

namespace {

// Opens the window on the GUI thread; `closed` is set when the window is gone.
void openWindow(const QString& mode, const QString& language, std::promise<void>* closed) {
    // This library has its own copy of the foundation: its messages become boxes too.
    static std::once_flag sinkOnce;
    std::call_once(sinkOnce, [] { hv::QtMessageSink::install(); });
    const QDate today = QDate::currentDate();
    auto* window = new hv::calendar::RegionalCalendarWindow(mode, language, today.year(), today.month());
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, [closed] { closed->set_value(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QWidget::close);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// Shows the regional calendar of the language (a report language name such as "Malayalam") and
// returns when the user has closed it. Called from a worker thread, the window opens on the GUI
// thread while the worker waits; on the GUI thread a local event loop runs until it is closed.
extern "C" __attribute__((visibility("default"))) void showCal(const char* mode, const char* lang) {
    try {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "showCal: no GUI to show the calendar\n");
            return;
        }
        const QString m = QString::fromUtf8(mode ? mode : "");
        const QString l = QString::fromUtf8(lang ? lang : "");
        std::promise<void> closed;
        std::future<void> done = closed.get_future();
        if (QThread::currentThread() == qApp->thread()) {
            QEventLoop loop;
            openWindow(m, l, &closed);
            while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) loop.processEvents(QEventLoop::WaitForMoreEvents);
            return;
        }
        QMetaObject::invokeMethod(qApp, [&] { openWindow(m, l, &closed); }, Qt::BlockingQueuedConnection);
        done.wait();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "showCal: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "showCal failed\n");
    }
}
