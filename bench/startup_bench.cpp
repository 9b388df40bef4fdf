// The main program's start-up without the splash's pauses: the top-level frame and the entry
// window built offscreen from a fresh per-user folder each time (first-run provisioning included),
// and the entry window alone over a folder that already holds its settings.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <string>

#include "app/ui/DataEntryForm.h"
#include "app/ui/HoravelForm.h"
#include "foundation/Paths.h"
#include "foundation/UserFolderSetup.h"

namespace {

// A fresh per-user folder for the lifetime of the object.
class FreshUserFolder {
public:
    FreshUserFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "hvbench-XXXXXX").string();
        root_ = ::mkdtemp(templ.data());
        hv::paths::setOverride(hv::paths::Folder::User, root_ + "/");
    }
    ~FreshUserFolder() {
        hv::paths::setOverride(hv::paths::Folder::User, "");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::string root_;
};

// Start-up as the splash runs it once its status texts are done: provisioning, frame, entry window.
void FrameAndEntryWindow(benchmark::State& state) {
    for (auto _ : state) {
        FreshUserFolder folder;
        hv::UserFolderSetup::run();
        auto* frame = new hv::ui::HoravelForm();
        frame->show();
        QElapsedTimer t;
        t.start();
        while (!frame->df && t.elapsed() < 10000) QApplication::processEvents();
        QApplication::processEvents();
        benchmark::DoNotOptimize(frame->df.data());
        state.PauseTiming();
        delete frame;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(FrameAndEntryWindow)->Unit(benchmark::kMillisecond);

// The entry window alone (constructor and first show) over provisioned settings.
void EntryWindowOnly(benchmark::State& state) {
    FreshUserFolder folder;
    hv::UserFolderSetup::run();
    auto* frame = new hv::ui::HoravelForm();
    frame->show();
    while (!frame->df) QApplication::processEvents();
    for (auto _ : state) {
        auto* entry = new hv::ui::DataEntryForm(frame);
        frame->jDesktopPane1->addSubWindow(entry);
        entry->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete entry;
        state.ResumeTiming();
    }
    delete frame;
}
BENCHMARK(EntryWindowOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program folder of the build, whose shipped defaults the provisioning copies.
    if (qEnvironmentVariableIsEmpty("HORAVEL_PROGRAM_DIR")) hv::paths::setOverride(hv::paths::Folder::Program, HV_PROGRAM_DIR "/");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
