/*
 * Drives the window without a user: it waits for the window's load signals, saves a PDF or a
 * series of pictures, and ends the event loop with an exit status. Each run is a chain of signals,
 * timers and callbacks, so the methods return before the work is done. A failure on the way is
 * mostly just remembered, and the run goes on and reports it in the final status. One timer bounds
 * the whole run.
 */
#include "platform/viewer/shell/ViewerAutomation.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <cstdio>

#include "platform/viewer/shell/ViewerWindow.h"

namespace hv::viewer {

// The window is the parent and deletes this object, so a caller can create it with new and keep no
// pointer.
ViewerAutomation::ViewerAutomation(ViewerWindow& window, int timeoutMs) : QObject(&window), window_(window) {
    // Without this limit, a page that never reports its loading would keep the program waiting for
    // ever.
    QTimer::singleShot(timeoutMs, this, [this] { finish(3, "the viewer timed out"); });
    connect(&window_, &ViewerWindow::failed, this, [this](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
        failedTab_ = true;
    });
}

void ViewerAutomation::savePdf(int tab, const QString& path) {
    if (tab < 1 || tab > window_.tabCount()) {
        // Put off until the event loop runs, because QCoreApplication::exit() has no effect before
        // exec() has started.
        QTimer::singleShot(0, this, [this, tab] { finish(1, QString("no tab %1").arg(tab)); });
        return;
    }
    // Connected before the save can start, so the result is not missed.
    connect(&window_, &ViewerWindow::pdfSaved, this, [this](const QString& saved, bool ok) {
        if (ok) finish(failedTab_ ? 1 : 0, "saved " + saved);
        else finish(1, "the PDF file " + saved + " could not be written");
    });
    // Tabs count from 1 here and from 0 in the window: tab 3 is index 2.
    auto start = [this, tab, path] { window_.savePdf(tab - 1, path); };
    if (window_.isLoaded(tab - 1)) {
        QTimer::singleShot(0, this, start);
    } else {
        // The load result is ignored: the PDF is saved even after a failed load, and failedTab_
        // then decides the status.
        connect(&window_, &ViewerWindow::tabLoaded, this, [tab, start](int loaded, bool) {
            if (loaded == tab - 1) start();
        });
    }
}

void ViewerAutomation::saveScreenshots(const QString& folder) {
    // Stored because the pictures are taken long after this call has returned.
    folder_ = folder;
    if (!QDir().mkpath(folder_)) {
        QTimer::singleShot(0, this, [this] { finish(1, "cannot make " + folder_); });
        return;
    }
    connect(&window_, &ViewerWindow::tabLoaded, this, [this](int tab, bool ok) {
        std::printf("tab %d \"%s\" %s\n", tab + 1, window_.tabs()->tabText(tab).toUtf8().constData(),
                    ok ? "loaded" : "failed to load");
        std::fflush(stdout);
        if (!ok) failedTab_ = true;
    });
    connect(&window_, &ViewerWindow::allTabsLoaded, this, [this] { shootNext(); });
}

// Handles tab next_ and calls itself again from a callback once that tab's pictures are done. A
// tab with charts waits twice, so it uses at least 1.4 seconds of the time limit.
void ViewerAutomation::shootNext() {
    if (next_ >= window_.tabCount()) {
        finish(failedTab_ ? 1 : 0, "done");
        return;
    }
    // The picture is grabbed from the whole window, which shows only the current tab.
    window_.tabs()->setCurrentIndex(next_);
    // Give the page time to paint before the picture is taken.
    QTimer::singleShot(700, this, [this] {
        save(QString("tab-%1.png").arg(next_ + 1));
        // A tab with charts gets a second picture with the first chart in view.
        QWebEnginePage* page = window_.view(next_)->page();
        // The script runs apart from the page's own scripts but sees the same document. The answer
        // arrives later through the callback; a script that fails gives an invalid value, which
        // reads as false and counts as no chart.
        page->runJavaScript(
            "(function(){var c=document.querySelector('div.kxchart');"
            "if(!c)return false;c.scrollIntoView();return true;})()",
            QWebEngineScript::ApplicationWorld, [this](const QVariant& hasChart) {
                if (!hasChart.toBool()) {
                    ++next_;
                    shootNext();
                    return;
                }
                QTimer::singleShot(700, this, [this] {
                    save(QString("tab-%1-charts.png").arg(next_ + 1));
                    // Advanced only after the save, since the file name is built from next_.
                    ++next_;
                    shootNext();
                });
            });
    });
}

void ViewerAutomation::save(const QString& name) {
    const QString path = QDir(folder_).filePath(name);
    // A failed picture does not stop the run; the remaining tabs are still taken and the status
    // becomes 1.
    if (!window_.grab().save(path)) failedTab_ = true;
    std::printf("saved %s\n", path.toUtf8().constData());
    std::fflush(stdout);
}

void ViewerAutomation::finish(int status, const QString& message) {
    std::fprintf(status == 0 ? stdout : stderr, "%s\n", message.toUtf8().constData());
    std::fflush(nullptr);
    // Only asks the event loop to end; control returns to the caller, so callers must do nothing
    // more afterwards.
    QCoreApplication::exit(status);
}

}  // namespace hv::viewer
