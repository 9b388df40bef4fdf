#include "platform/system/capture/ScreenCapture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "platform/system/capture/GifWriter.h"

namespace hv::platform {

QImage grabScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

bool saveScreenGif(const std::string& path, std::string* error) {
    const QImage picture = grabScreen();
    if (picture.isNull()) {
        if (error) *error = "no screen to capture";
        return false;
    }
    return writeGif(picture, path, error);
}

}  // namespace hv::platform
