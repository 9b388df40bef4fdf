/*
 * Sits as an event filter on the place field and catches the ways in which text arrives in bulk.
 * Each caught event is consumed, because the field would otherwise insert the unfiltered text as
 * well; other events pass through. The pasted or dropped text goes through insert, which drops
 * characters that isValidTextFieldKey refuses. Text set with setText raises none of these events
 * and so stays as it is.
 */
#include "app/ui/PlaceFieldFilter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "app/EntryWiring.h"

namespace hv::ui {

// The field is also the parent, so the filter is deleted together with it and field_ needs no
// further care.
PlaceFieldFilter::PlaceFieldFilter(QLineEdit* field) : QObject(field), field_(field) {
    field->installEventFilter(this);
}

QString PlaceFieldFilter::kept(const QString& text) {
    QString out;
    for (QChar c : text)
        if (isValidTextFieldKey(c.unicode())) out += c;
    return out;
}

// QLineEdit::insert also works on a read-only field, hence the check. It replaces the selection,
// so a paste with no permitted character still removes the selected text.
void PlaceFieldFilter::insert(const QString& text) {
    if (!field_->isReadOnly()) field_->insert(kept(text));
}

bool PlaceFieldFilter::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
                insert(QApplication::clipboard()->text());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // Where the platform has no mouse selection, the release goes on to the field
            // untouched.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton &&
                QApplication::clipboard()->supportsSelection()) {
                insert(QApplication::clipboard()->text(QClipboard::Selection));
                return true;
            }
            break;
        case QEvent::ContextMenu: {
            // The field's own menu, with its Paste taking the filtered text.
            QMenu* menu = field_->createStandardContextMenu();
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String("edit-paste")) {
                    // Drops the field's own paste connection; if it stayed, the raw text would be
                    // inserted besides the filtered one. The action is found by object name
                    // because its label is translated.
                    a->disconnect();
                    connect(a, &QAction::triggered, this, [this] { insert(QApplication::clipboard()->text()); });
                }
            // popup() returns at once, so the menu has to delete itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            if (drop->mimeData()->hasText()) {
                // insert works at the cursor, so the cursor is first moved to the point of the
                // drop.
                field_->setCursorPosition(field_->cursorPositionAt(drop->position().toPoint()));
                insert(drop->mimeData()->text());
                drop->acceptProposedAction();
            }
            return true;
        }
        default:
            break;
    }
    return false;
}

}  // namespace hv::ui
