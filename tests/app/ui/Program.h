#pragma once
// The program's start-up as main runs it, with no pauses: the per-user folder, the splash, the
// top-level frame and the entry window; and the event-loop helpers of the window tests.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "app/ui/DataEntryForm.h"
#include "app/ui/HoravelForm.h"
#include "app/ui/SplashScreen.h"
#include "foundation/UserFolderSetup.h"

namespace hv::test {

// Processes events until the condition holds (at most ten seconds); returns the condition.
inline bool spinUntil(const std::function<bool()>& condition) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// Runs `f` from the event loop, once the current code has entered a modal loop.
inline void later(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

struct Program {
    QPointer<ui::HoravelForm> frame;
    QPointer<ui::DataEntryForm> entry;
    QStringList statuses;  // status texts, and "frame" where the frame was made
    bool splashGone = false;

    // Starts the program; `worker` makes the entry window's online worker.
    explicit Program(OnlineWorkerFactory worker = {}) {
        UserFolderSetup::run();
        auto* splash = new ui::SplashScreen(0, [this, worker] {
            statuses << QStringLiteral("frame");
            auto* f = new ui::HoravelForm(worker);
            QObject::connect(f, &ui::HoravelForm::entryWindowShown, [this, f] { entry = f->df; });
            return f;
        });
        QObject::connect(splash, &ui::SplashScreen::statusShown, [this](const QString& s) { statuses << s; });
        QObject::connect(splash, &ui::SplashScreen::frameShown, [this](ui::HoravelForm* f) { frame = f; });
        QObject::connect(splash, &ui::SplashScreen::finished, [this] { splashGone = true; });
        splash->showSplash();
        spinUntil([this] { return splashGone && entry; });
        if (entry) entry->exitProgram = [this](int code) { exits.push_back(code); };
    }
    ~Program() { delete frame.data(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::vector<int> exits;
};

}  // namespace hv::test
