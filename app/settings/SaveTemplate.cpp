/*
 * Takes a template name and stores the owner's current ticks under it. Forbidden characters are
 * stopped twice: the event filter swallows the key press, and ok() checks the whole trimmed text
 * again, which also covers pasted text. A refused name leaves the dialog open with its text
 * intact.
 */
#include "app/settings/SaveTemplate.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/settings/ReportSetup.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"

namespace hv::settings {

SaveTemplate::SaveTemplate(ReportSetup* owner) : myParent(owner) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(new QLabel(QStringLiteral("Save this report template as:")));
    jTextFieldTemplName = new QLineEdit;
    jTextFieldTemplName->setMinimumWidth(314);
    column->addWidget(jTextFieldTemplName);
    auto* buttons = new QHBoxLayout;
    jButtonOk = new QPushButton(QStringLiteral("OK"));
    jButtonCancel = new QPushButton(QStringLiteral("Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(jButtonOk);
    buttons->addWidget(jButtonCancel);
    column->addLayout(buttons);
    setWidget(body);
    adjustSize();
    setTitle(QStringLiteral("Save Template"));
    clearFormTitle(width(), height());
    if (!owner) setModal(true);
    jTextFieldTemplName->installEventFilter(this);
    connect(jButtonOk, &QPushButton::clicked, this, &SaveTemplate::ok);
    connect(jButtonCancel, &QPushButton::clicked, this, [this] { dispose(); });
}

bool SaveTemplate::eventFilter(QObject* watched, QEvent* event) {
    // One key event can carry several characters, so each is tested. Returning true keeps the
    // whole event from the line edit.
    if (watched == jTextFieldTemplName && event->type() == QEvent::KeyPress) {
        // A separator character never enters the name: refused where it is typed.
        for (QChar c : static_cast<QKeyEvent*>(event)->text())
            if (TemplateSetup::forbiddenNameCharacter(c.unicode())) {
                Messages::showErrorMessage("Characters , / \\ are not allowed");
                return true;
            }
    }
    return ImmovableJInternalFrame::eventFilter(watched, event);
}

void SaveTemplate::ok() {
    const std::string name = trim(jTextFieldTemplName->text().toStdString());
    if (const std::string e = TemplateSetup::saveNameError(name); !e.empty()) {
        Messages::showErrorMessage(e);
        return;
    }
    // The order matters: the template has to be in the file before the owner refills its list, and
    // in the list before it can be selected there. Without an owner there are no ticks to store,
    // and the dialog just closes.
    if (myParent) {
        TemplateSetup::saveTemplate(myParent->model.fields(name));
        myParent->loadTemplates();
        myParent->selectTemplate(name);
    }
    dispose();
}

}  // namespace hv::settings
