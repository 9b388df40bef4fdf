// promoview: the promotion pop-up. promoview <product identifier> <open count> <installation
// identifier> [True|False]. It asks the ad service named in adsm.conf, shows the promotion when it
// is due and records the showing; nothing comes back to the caller.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/UrlOpener.h"
#include "promoview/PromoFetch.h"
#include "promoview/PromoStart.h"
#include "promoview/window/PromoWindow.h"

using namespace hv::promoview;

int main(int argc, char** argv) {
    // The arguments are ours as given, before Qt looks at them.
    const PromoArguments args = PromoArguments::from(std::vector<std::string>(argv + 1, argv + argc));
    // The application (and so a display) is needed only for a box or the window.
    std::unique_ptr<QApplication> app;
    auto application = [&]() -> bool {
        if (!app) {
            if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
                return false;
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
            app = std::make_unique<QApplication>(argc, argv);
        }
        return true;
    };
    const ScreenSize screen = [&]() -> std::pair<int, int> {
        QScreen* s = application() ? QGuiApplication::primaryScreen() : nullptr;
        if (!s) return {0, 0};
        return {s->geometry().width(), s->geometry().height()};
    };

    const StartResult result = startPromotion(args, [](const std::string& a) { return httpGetText(a); }, screen);
    switch (result.kind) {
        case StartResult::Nothing:
            std::fprintf(stderr, "promoview: %s\n", result.message.c_str());
            return 0;
        case StartResult::ErrorBox: {
            // A carriage return breaks the line, in the box as it always has.
            std::string text = result.message;
            for (char& c : text)
                if (c == '\r') c = '\n';
            std::fprintf(stderr, "promoview: %s\n", text.c_str());
            if (!application()) return 1;
            QMessageBox::critical(nullptr, "promoview", QString::fromUtf8(text));
            return 1;
        }
        case StartResult::Show:
            break;
    }
    PromoWindow window(result.plan, [](const std::string& address) {
        const hv::platform::ProcessResult r = hv::platform::openUrl("", address);
        if (!r.started) std::fprintf(stderr, "promoview: %s\n", r.error.c_str());
    });
    window.show();
    window.exec();
    return 0;
}
