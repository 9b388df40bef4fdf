#include "foundation/ui/customDesktopPane.h"

#include <QMdiSubWindow>

namespace hv {

customDesktopPane::customDesktopPane(QWidget* parent) : QMdiArea(parent) {}

void customDesktopPane::disableFrames(QWidget* container, bool enabled) {
    if (!container) return;
    if (auto* area = qobject_cast<QMdiArea*>(container)) {
        for (QMdiSubWindow* frame : area->subWindowList()) frame->setEnabled(enabled);
        return;
    }
    for (QMdiSubWindow* frame : container->findChildren<QMdiSubWindow*>(Qt::FindDirectChildrenOnly))
        frame->setEnabled(enabled);
}

}  // namespace hv
