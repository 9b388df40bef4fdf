#include "foundation/ui/ModalMouseFilter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace hv {

ModalMouseFilter& ModalMouseFilter::instance() {
    static ModalMouseFilter* filter = new ModalMouseFilter;
    return *filter;
}

void ModalMouseFilter::push(QWidget* frame) {
    ModalMouseFilter& f = instance();
    if (f.frames_.empty() && qApp) qApp->installEventFilter(&f);
    f.frames_.push_back(frame);
    f.pressInside_ = false;
}

void ModalMouseFilter::remove(QWidget* frame) {
    ModalMouseFilter& f = instance();
    auto it = std::find(f.frames_.rbegin(), f.frames_.rend(), frame);
    if (it == f.frames_.rend()) return;
    f.frames_.erase(std::next(it).base());
    if (f.frames_.empty() && qApp) qApp->removeEventFilter(&f);
}

bool ModalMouseFilter::eventFilter(QObject* watched, QEvent* event) {
    if (frames_.empty() || !watched->isWidgetType()) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return drop(frames_.back(), static_cast<QWidget*>(watched), event);
        default:
            return false;
    }
}

bool ModalMouseFilter::drop(QWidget* frame, QWidget* target, QEvent* event) {
    // Message boxes, dialogs and popups are windows of their own: they stay usable.
    if (target->window() != frame->window()) return false;
    QPointF global;
    Qt::MouseButtons buttons = Qt::NoButton;
    if (event->type() == QEvent::Wheel) {
        global = static_cast<QWheelEvent*>(event)->globalPosition();
    } else {
        auto* me = static_cast<QMouseEvent*>(event);
        global = me->globalPosition();
        buttons = me->buttons();
    }
    const bool inside = frame->rect().contains(frame->mapFromGlobal(global.toPoint()));
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (inside) pressInside_ = true;
            return !inside;
        case QEvent::MouseMove:
            return !inside && buttons == Qt::NoButton;
        case QEvent::MouseButtonRelease: {
            // The release that ends a press made inside is part of that drag.
            const bool ends = pressInside_;
            if (buttons == Qt::NoButton) pressInside_ = false;
            return !inside && !ends;
        }
        default:
            return !inside;
    }
}

}  // namespace hv
