/*
 * Moves the keyboard focus along explicitly linked controls inside one container.
 * setNextFocusableComponent fills forwardMap and backwardMap together; after install, eventFilter
 * catches Tab and Shift+Tab, finds the linked control around the focus widget and lets follow pick
 * the next usable one. When no link applies, the key press goes on to Qt's own tab handling.
 */
#include "foundation/ui/ManualFocusPolicy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <set>

namespace hv {

ManualFocusPolicy::ManualFocusPolicy(QObject* parent) : QObject(parent) {}

void ManualFocusPolicy::track(QWidget* w) {
    if (!w) return;
    // A deleted control leaves every map, so no stale pointer is ever followed.
    connect(w, &QObject::destroyed, this,
            [this, w] {
                firstComponents.erase(w);
                forwardMap.erase(w);
                backwardMap.erase(w);
            },
            Qt::UniqueConnection);
}

// A control has at most one entry per direction, and a later link replaces it: after A to B and
// then A to C, Tab leads from A to C.
void ManualFocusPolicy::setNextFocusableComponent(QWidget* from, QWidget* to) {
    track(from);
    track(to);
    forwardMap[from] = to;
    backwardMap[to] = from;
}

// Erases by from and by to separately, so pass the same pair that was linked.
void ManualFocusPolicy::unsetNextFocusableComponent(QWidget* from, QWidget* to) {
    forwardMap.erase(from);
    backwardMap.erase(to);
}

void ManualFocusPolicy::setFirstComponent(QWidget* container, QWidget* component) {
    track(container);
    firstComponents[container] = component;
}

QWidget* ManualFocusPolicy::getFirstComponent(QWidget* container) const {
    auto it = firstComponents.find(container);
    return it == firstComponents.end() ? nullptr : it->second.data();
}

// w must not be null. A composite that takes no Tab focus itself passes it to a visible, enabled
// descendant.
QWidget* ManualFocusPolicy::focusTarget(QWidget* w) {
    if (w->focusPolicy() & Qt::TabFocus) return w;
    for (QWidget* child : w->findChildren<QWidget*>())
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisible() && child->isEnabled()) return child;
    return nullptr;
}

bool ManualFocusPolicy::isAcceptable(QWidget* w) {
    // isVisible and isEnabled already require every parent up to the window to be so.
    return w && w->isVisible() && w->isEnabled() && focusTarget(w);
}

// With A to B to C and B disabled, the result from A is C. With A to B to A and B disabled it is
// null, because the start counts as visited. A deleted target reads as null and ends the chain.
QWidget* ManualFocusPolicy::follow(const Links& links, QWidget* component) const {
    std::set<QWidget*> visited{component};
    QWidget* current = component;
    while (true) {
        auto it = links.find(current);
        if (it == links.end() || !it->second) return nullptr;
        current = it->second.data();
        if (!visited.insert(current).second) return nullptr;  // came round again
        if (isAcceptable(current)) return current;
    }
}

QWidget* ManualFocusPolicy::getComponentAfter(QWidget*, QWidget* component) const {
    return follow(forwardMap, component);
}

QWidget* ManualFocusPolicy::getComponentBefore(QWidget*, QWidget* component) const {
    return follow(backwardMap, component);
}

void ManualFocusPolicy::install(QWidget* container) {
    if (container_) container_->removeEventFilter(this);
    container_ = container;
    if (!container) return;
    container->installEventFilter(this);
    // Key presses go to the focused control, not to the container, so they are only seen by a
    // filter on the application. The QApplication must therefore exist before install is called
    // with a container.
    qApp->installEventFilter(this);
}

bool ManualFocusPolicy::eventFilter(QObject* watched, QEvent* event) {
    if (!container_) return false;
    if (watched == container_ && event->type() == QEvent::Show) {
        if (QWidget* first = getFirstComponent(container_); isAcceptable(first))
            focusTarget(first)->setFocus(Qt::TabFocusReason);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Tab usually arrives as Key_Backtab, but Key_Tab with Shift is accepted as well.
    // Ctrl+Tab counts as neither direction.
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!forward && !backward) return false;
    QWidget* focused = static_cast<QWidget*>(watched);
    // Qt offers an unhandled key press to the parent widgets in turn, and the application filter
    // sees each offer; acting only on the focus widget's own keeps one press from moving the focus
    // twice.
    if (focused != QApplication::focusWidget() || !container_->isAncestorOf(focused)) return false;
    // The linked control that holds the focus: the focused one or the nearest linked parent.
    const Links& links = forward ? forwardMap : backwardMap;
    // The focus may sit on an inner child that has no link itself, so the search climbs until a
    // linked parent or the container is met.
    for (QWidget* w = focused; w && w != container_; w = w->parentWidget()) {
        if (links.count(w)) {
            QWidget* next = forward ? getComponentAfter(container_, w) : getComponentBefore(container_, w);
            if (!next) return false;
            focusTarget(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // Consumes the key; otherwise Qt would move the focus once more from the new control.
            return true;
        }
    }
    return false;
}

}  // namespace hv
