// The entry window's listeners: every row of the wiring table bound to its control's event, and
// the handlers of this window's own reactions registered by name. Handlers that later commands
// supply stay unregistered and do nothing until then.
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

#include "app/ui/DataEntryForm.h"
#include "app/ui/PlaceFieldFilter.h"
#include "app/ui/PreferencesCommand.h"

namespace hv::ui {

namespace {

// A character the user types (no control keys, no shortcut chords).
bool typedText(const QKeyEvent* e) {
    if (e->text().isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    for (QChar c : e->text())
        if (c.unicode() < 32 || c.unicode() == 127) return false;
    return true;
}

// The mouse, key and focus rows of one control.
class WiringFilter : public QObject {
public:
    WiringFilter(QWidget* control, std::map<std::string, std::string> handlers, HandlerSet& set)
        : QObject(control), handlers_(std::move(handlers)), set_(set) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        HandlerEvent ev;
        switch (e->type()) {
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(e);
                auto* w = static_cast<QWidget*>(watched);
                if (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint())) {
                    run("mouseReleased", ev);
                    run("mouseClicked", ev);
                }
                break;
            }
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                ev.key = k->key();
                run("keyPressed", ev);
                if (typedText(k)) {
                    ev.text = k->text().toStdU32String();
                    run("keyTyped", ev);
                    if (ev.consume) return true;
                }
                break;
            }
            case QEvent::KeyRelease:
                ev.key = static_cast<QKeyEvent*>(e)->key();
                run("keyReleased", ev);
                break;
            case QEvent::FocusIn:
                run("focusGained", ev);
                break;
            case QEvent::FocusOut:
                run("focusLost", ev);
                break;
            default:
                break;
        }
        return false;
    }

private:
    void run(const char* event, HandlerEvent& ev) {
        auto it = handlers_.find(event);
        if (it != handlers_.end()) set_.run(it->second, ev);
    }
    std::map<std::string, std::string> handlers_;
    HandlerSet& set_;
};

}  // namespace

void DataEntryForm::bindWiring() {
    std::map<std::string, std::map<std::string, std::string>> filtered;
    for (const WiringRow& row : EntryWiring::rows()) {
        QObject* target = control(row.control);
        if (!target) continue;  // the window's own events: showEvent and closeEvent
        const std::string event = row.event, handler = row.handler;
        HandlerSet* set = &handlers;
        if (event == "action" || event == "itemStateChanged") {
            if (auto* action = qobject_cast<QAction*>(target)) {
                if (*row.accelerator) action->setShortcut(QKeySequence(QString::fromLatin1(row.accelerator)));
                // Under a modal frame the accelerators stay inert: a command must not run inside
                // another window's modal loop.
                connect(action, &QAction::triggered, this, [this, handler] {
                    if (!modalFrameOpen()) handlers.run(handler);
                });
            } else if (auto* menu = qobject_cast<QMenu*>(target)) {
                connect(menu, &QMenu::aboutToShow, this, [set, handler] { set->run(handler); });
            } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
                connect(button, &QAbstractButton::clicked, this, [set, handler] { set->run(handler); });
            } else if (auto* box = qobject_cast<QComboBox*>(target)) {
                if (event == "action") {
                    connect(box, &QComboBox::activated, this, [set, handler] { set->run(handler); });
                } else {
                    connect(box, &QComboBox::currentIndexChanged, this, [set, handler](int index) {
                        HandlerEvent ev;
                        ev.selected = index >= 0;
                        set->run(handler, ev);
                    });
                }
            }
        } else if (auto* menu = qobject_cast<QMenu*>(target)) {
            connect(menu, &QMenu::aboutToShow, this, [set, handler] { set->run(handler); });  // the title clicked
        } else {
            filtered[row.control][event] = handler;
        }
    }
    for (auto& [name, events] : filtered)
        if (auto* w = qobject_cast<QWidget*>(control(name))) new WiringFilter(w, events, handlers);
    new PlaceFieldFilter(txtPlaceName);
}

void DataEntryForm::registerHandlers() {
    handlers.set("formInternalFrameOpened", [this] { formInternalFrameOpened(); });
    handlers.set("formAncestorAdded", [this] { formAncestorAdded(); });
    handlers.set("cmbLanguageItemStateChanged", [this](HandlerEvent& e) { cmbLanguageItemStateChanged(e.selected); });
    handlers.set("cmbDOBMonthItemStateChanged", [this] { updateDateofBirth(); });
    handlers.set("cmbDOBYearItemStateChanged", [this] { updateDateofBirth(); });
    handlers.set("CmbHoroscopestyleItemStateChanged", [this] { jlblHoroStyle->setStyleSheet(QStringLiteral("color: black;")); });
    handlers.set("txtPlaceNameFocusGained", [this] { txtPlaceNameFocusGained(); });
    handlers.set("txtPlaceNameKeyTyped", [](HandlerEvent& e) {
        for (char32_t c : e.text)
            if (!isValidTextFieldKey(c)) e.consume = true;
    });
    // Enter opens the place search only when it was pressed in the field too: the Enter that picks
    // a place in the search dialog is released here, once the pick has given the field the focus.
    auto enterPressed = std::make_shared<bool>(false);
    handlers.set("txtPlaceNameKeyPressed", [enterPressed](HandlerEvent& e) {
        *enterPressed = e.key == Qt::Key_Return || e.key == Qt::Key_Enter;
    });
    handlers.set("txtPlaceNameKeyReleased", [this, enterPressed](HandlerEvent& e) {
        if ((e.key == Qt::Key_Return || e.key == Qt::Key_Enter) && *enterPressed) {
            *enterPressed = false;
            handlers.run("btnSearchActionPerformed");
        }
    });
    handlers.set("jLabel1MouseReleased", [this] { handlers.run("btnGenerateActionPerformed"); });
    handlers.set("jMenuItem13ActionPerformed", [this] { exitProgram(0); });
    handlers.set("jButton8ActionPerformed", [this] { exitProgram(0); });
    registerPreferencesCommand(*this);
}

void DataEntryForm::txtPlaceNameFocusGained() {
    // The hint shows at once, without the pointer resting on the field: right after the focus
    // change, since focus events close any tool tip shown.
    QTimer::singleShot(0, txtPlaceName, [field = txtPlaceName] {
        if (field->hasFocus()) QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), field->toolTip(), field);
    });
}

}  // namespace hv::ui
