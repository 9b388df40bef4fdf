#pragma once
// The picture of the whole primary screen, and its GIF file for the error report.
#include <QImage>
#include <string>

namespace hv::platform {

// The whole primary screen (QScreen::grabWindow); a null picture without a screen. GUI thread.
QImage grabScreen();
// grabScreen written as a GIF file; true when written, else false with the reason in `error`.
bool saveScreenGif(const std::string& path, std::string* error = nullptr);

}  // namespace hv::platform
