// The main program: the per-user folder first, then the splash, which opens the top-level frame.
// The first argument "NOUPDATE" (any case) switches the online update check off.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AdThread.h"
#include "app/tools/ToolWindows.h"
#include "app/ui/DataEntryForm.h"
#include "app/ui/ErrorBox.h"
#include "app/ui/HoravelForm.h"
#include "app/ui/SplashScreen.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/UserFolderSetup.h"
#include "foundation/ui/QtMessageSink.h"
#include "report/EngineAstroSource.h"

namespace {
bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;  // the caller chose a platform (offscreen, vnc, ...)
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fprintf(stderr, "Horavel needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set.\n");
        return 1;
    }
    QApplication app(argc, argv);
    hv::QtMessageSink::install();
    hv::ui::ErrorBox::install();
    hv::installEngineAstroSource();
    // The program's own folder is the working directory of everything it starts.
    std::error_code ec;
    std::filesystem::current_path(hv::paths::programDir(), ec);
    try {
        hv::UserFolderSetup::run();
        hv::ui::SplashScreen::noUpdate = hv::ui::SplashScreen::noUpdateArgument(app.arguments().mid(1));
        auto* splash = new hv::ui::SplashScreen(200, [] {
            auto* frame = new hv::ui::HoravelForm([] { return std::make_unique<hv::AdThread>(); });
            // The entry window gets the place search and the tool windows as soon as it is shown.
            QObject::connect(frame, &hv::ui::HoravelForm::entryWindowShown, frame, [frame] {
                if (frame->df) hv::ui::installToolWindows(*frame->df);
            });
            return frame;
        });
        splash->showSplash();
    } catch (const std::exception& e) {
        hv::Messages::showCriticalErrorMessage(std::string("Error:\r\n") + e.what());
        return 1;
    }
    return app.exec();
}
