#pragma once
// The program's skin: the palette and style sheet of resources/Themes/T3/ over the Fusion style.
#include <QString>

class QApplication;

namespace hv::ui {

class Theme {
public:
    static constexpr const char* kStyleSheet = ":/Themes/T3/theme.qss";
    static constexpr const char* kPalette = ":/Themes/T3/palette.conf";
    // Installs the skin for the whole application; false (with the reason on the error output)
    // when a part of it cannot be read, and the program goes on without that part.
    static bool install(QApplication& app);
};

}  // namespace hv::ui
