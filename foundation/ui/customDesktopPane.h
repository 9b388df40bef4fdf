#pragma once
// A desktop pane that can switch the internal frames of a container on and off.
#include <QMdiArea>

namespace hv {

class customDesktopPane : public QMdiArea {
    Q_OBJECT
public:
    explicit customDesktopPane(QWidget* parent = nullptr);
    // Sets the enabled state of every internal frame among the container's direct children (for a
    // desktop pane: its internal frames).
    static void disableFrames(QWidget* container, bool enabled);
};

}  // namespace hv
