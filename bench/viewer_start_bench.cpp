// The viewer's start against a bare Qt WebEngine program showing the same pages: the viewer
// window built from a report's index (every tab's page prepared, its charts drawn) until its first
// tab has loaded, and plain QWebEngineViews in tabs loading the prepared pages until the first has
// loaded: every page at once (as a bare program would), and the first page alone. All run in one
// process after a first load has started the web engine, so that only their differences show;
// the ratios are printed at the end.
//
// The report is the folder that HV_VIEWER_REPORT names (as the report run leaves it: an index
// file KxviewCall*.tmp and the files it names), else the viewer tests' small report.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cstdio>

#include "platform/viewer/ViewerIndex.h"
#include "platform/viewer/shell/ReportTabFiles.h"
#include "platform/viewer/shell/ViewerWindow.h"

namespace {

// The viewer tests' small report (a print preview, the chart page in the North Indian style)
// copied into `dir` with its index; returns the index's path.
std::string copyTestReport(const QString& dir) {
    const QString src = HV_TEST_SOURCE_DIR "/fixtures/";
    const auto copy = [&](const QString& from, const QString& to, const QByteArray& key, const QByteArray& value) {
        QFile in(src + from);
        QFile out(dir + "/" + to);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return;
        const QByteArray text = in.readAll();
        out.write(key.isEmpty() ? text : QByteArray(text).replace(key, value));
    };
    copy("HVPRNT1.tmp", "HVPRNT1.tmp", "", "");
    copy("HVCALC2.tmp", "HVCALC2.tmp", "@STYLE@", "csNorthAntique");
    copy("KxviewCall.tmp.in", "KxviewCall1.tmp", "@DIR@", dir.toUtf8());
    return (dir + "/KxviewCall1.tmp").toStdString();
}

struct Report {
    QTemporaryDir folder;
    hv::viewer::ViewerIndex index;
    hv::viewer::ReportTabFiles files;
    QStringList pages;  // the prepared pages, in tab order
};

// The report, read once; its first page prepared for the bare view.
Report& report() {
    static Report r;
    static bool ready = false;
    if (!ready) {
        ready = true;
        std::string indexPath;
        if (const char* dir = std::getenv("HV_VIEWER_REPORT")) {
            const QStringList found = QDir(dir).entryList({"KxviewCall*.tmp"}, QDir::Files, QDir::Name);
            if (!found.isEmpty()) indexPath = QDir(dir).filePath(found.first()).toStdString();
        }
        if (indexPath.empty()) indexPath = copyTestReport(r.folder.path());
        std::string error;
        if (!hv::viewer::readViewerIndex(indexPath, r.index, error)) std::fprintf(stderr, "%s\n", error.c_str());
        QString pageError;
        for (size_t i = 0; i < r.index.entries.size(); ++i)
            r.pages << r.files.preparePage(static_cast<int>(i), r.index.entries[i].path, "https://e.invalid/", pageError);
    }
    return r;
}

// Runs the event loop until `done` says so (or ten seconds pass).
template <typename Done>
void waitFor(Done done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

double g_viewer = 0, g_bare[2] = {0, 0};

// Times each iteration from `open` (which builds and shows a window, and sets `loaded` once its
// first page has loaded) to that moment; the window goes after each. Returns the mean in seconds;
// the counter open_ms is the mean time of `open` itself.
template <typename Open>
double timeFirstPage(benchmark::State& state, Open open) {
    double total = 0, opening = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        bool loaded = false;
        QWidget* window = open(loaded);
        opening += t.nsecsElapsed() / 1e6;
        waitFor([&] { return loaded; });
        const double s = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(s);
        total += s;
        delete window;
        QApplication::processEvents();
    }
    // The part of it spent building and showing the window, before the web engine's load.
    state.counters["open_ms"] = opening / static_cast<double>(state.iterations());
    return total / static_cast<double>(state.iterations());
}

void ViewerFirstTab(benchmark::State& state) {
    Report& r = report();
    g_viewer = timeFirstPage(state, [&r](bool& loaded) {
        auto* window = new hv::viewer::ViewerWindow(r.index, "https://e.invalid/", [](const QUrl&) {});
        QObject::connect(window, &hv::viewer::ViewerWindow::tabLoaded, [&loaded](int tab, bool) {
            if (tab == 0) loaded = true;
        });
        window->show();
        return window;
    });
}
BENCHMARK(ViewerFirstTab)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Tabs of plain views over a profile of their own, which goes after the pages.
struct BareTabs : QTabWidget {
    QWebEngineProfile* profile = new QWebEngineProfile;
    ~BareTabs() override {
        while (count() > 0) delete widget(0);
        delete profile;
    }
};

// Argument 1: every page in its tab; 0: the first page alone.
void BareWebEngine(benchmark::State& state) {
    Report& r = report();
    const bool every = state.range(0) == 1;
    g_bare[every ? 1 : 0] = timeFirstPage(state, [&r, every](bool& loaded) {
        // A program's own start makes its profile, as the viewer makes one for its window.
        auto* tabs = new BareTabs;
        tabs->resize(1000, 700);
        for (int i = 0; i < (every ? r.pages.size() : 1); ++i) {
            auto* view = new QWebEngineView;
            view->setPage(new QWebEnginePage(tabs->profile, view));
            if (i == 0) QObject::connect(view, &QWebEngineView::loadFinished, [&loaded](bool) { loaded = true; });
            tabs->addTab(view, QString::number(i + 1));
            view->load(QUrl::fromLocalFile(r.pages[i]));
        }
        tabs->show();
        return tabs;
    });
}
BENCHMARK(BareWebEngine)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Benchmarks only: the web engine refuses its sandbox as root.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The web engine's own start, once, before anything is timed.
    {
        QWebEngineView warm;
        bool loaded = false;
        QObject::connect(&warm, &QWebEngineView::loadFinished, [&loaded](bool) { loaded = true; });
        warm.setHtml("<p>start</p>");
        warm.show();
        waitFor([&] { return loaded; });
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_viewer > 0 && g_bare[0] > 0 && g_bare[1] > 0)
        std::printf("first tab: viewer %.1f ms; bare Qt WebEngine %.1f ms with every page (ratio %.2f), %.1f ms with "
                    "the first page alone (ratio %.2f)\n",
                    g_viewer * 1e3, g_bare[1] * 1e3, g_viewer / g_bare[1], g_bare[0] * 1e3, g_viewer / g_bare[0]);
    return 0;
}
