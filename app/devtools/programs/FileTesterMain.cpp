// FileTester: the developer's console tool over working copies of the data files, in the folder
// HORAVEL_FILETESTER_DIR (else the per-user folder + "FileTester/"). It reads one menu key from
// standard input and carries out one action. With a display, a failure opens the unexpected-error
// window; without one it goes to standard error.
#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/devtools/FileTester.h"
#include "app/ui/ErrorBox.h"
#include "foundation/ui/QtMessageSink.h"

namespace {
bool hasDisplay() {
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* s = std::getenv(v); s && *s) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QApplication> app;
    if (hasDisplay()) {
        app = std::make_unique<QApplication>(argc, argv);
        hv::QtMessageSink::install();
        hv::ui::ErrorBox::install();
    }
    hv::devtools::FileTester tester(hv::devtools::WorkFolder::configured(), std::cin, std::cout, std::cerr);
    tester.main();
    return 0;
}
