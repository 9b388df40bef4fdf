#include "foundation/ui/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <mutex>

namespace hv {

namespace {

std::mutex& handlerMutex() {
    static std::mutex m;
    return m;
}
QtMessageSink::CriticalHandler& handlerSlot() {
    static QtMessageSink::CriticalHandler h;
    return h;
}

QMessageBox::Icon iconOf(int kind) {
    switch (kind) {
        case ErrorMessage: return QMessageBox::Critical;
        case InformationMessage: return QMessageBox::Information;
        case WarningMessage: return QMessageBox::Warning;
        case QuestionMessage: return QMessageBox::Question;
        default: return QMessageBox::NoIcon;
    }
}

bool haveGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Runs `f` on the GUI thread; a caller on another thread waits until it has run.
template <typename F>
void onGuiThread(F&& f) {
    QCoreApplication* app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread()) f();
    else QMetaObject::invokeMethod(app, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

// A modal box without owner window; true when the user chose Yes.
bool runBox(const std::string& title, const std::string& text, int kind, bool yesNo) {
    QMessageBox box(iconOf(kind), QString::fromUtf8(title), QString::fromUtf8(text));
    QPushButton* yes = nullptr;
    if (yesNo) {
        yes = box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);  // also the answer of Escape and the close control
    } else {
        box.addButton(QMessageBox::Ok);
    }
    box.exec();
    return yes && box.clickedButton() == yes;
}

}  // namespace

void QtMessageSink::critical(const std::string& details) {
    if (!haveGui()) return fallback_.critical(details);
    CriticalHandler handler;
    {
        std::lock_guard<std::mutex> lock(handlerMutex());
        handler = handlerSlot();
    }
    onGuiThread([&] {
        // Nothing may escape into the event dispatch.
        try {
            if (handler) handler(details);
            else runBox("Unexpected Error", details, ErrorMessage, false);
        } catch (const std::exception& e) {
            fallback_.critical(details + " (" + e.what() + ")");
        } catch (...) {
            fallback_.critical(details);
        }
    });
}

void QtMessageSink::box(const std::string& title, const std::string& text, int kind) {
    if (!haveGui()) return fallback_.box(title, text, kind);
    onGuiThread([&] { runBox(title, text, kind, false); });
}

bool QtMessageSink::question(const std::string& title, const std::string& text) {
    if (!haveGui()) return fallback_.question(title, text);
    bool yes = false;
    onGuiThread([&] { yes = runBox(title, text, QuestionMessage, true); });
    return yes;
}

void QtMessageSink::install() { Messages::setSink(std::make_shared<QtMessageSink>()); }

void QtMessageSink::setCriticalHandler(CriticalHandler handler) {
    std::lock_guard<std::mutex> lock(handlerMutex());
    handlerSlot() = std::move(handler);
}

}  // namespace hv
