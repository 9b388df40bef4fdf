/*
 * Shows a short message with two buttons, both of which end by hiding the dialog. Hiding also ends
 * a running exec(), so a caller that waits there goes on, but it doesn't delete the dialog; that
 * is left to its creator or owner. The address is only stored at construction and is turned into
 * the final link when the button is clicked.
 */
#include "app/ui/OfferDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "app/WebLinks.h"
#include "app/ui/UiLook.h"
#include "foundation/KxWeb.h"
#include "foundation/Messages.h"

namespace hv::ui {

OfferDialog::OfferDialog(QWidget* owner, const QString& title, const QString& message, const std::string& address)
    : QDialog(owner), KNurl(address) {
    setModal(true);
    setWindowTitle(title);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setStyleSheet(QStringLiteral("QFrame { background: rgb(235, 235, 235); }"));
    jTextPane1 = new QTextEdit(panel);
    jTextPane1->setReadOnly(true);
    jTextPane1->setFrameShape(QFrame::NoFrame);
    // The panel's QFrame rule also matches the text box, since QTextEdit derives from QFrame; its
    // own sheet overrides the grey.
    jTextPane1->setStyleSheet(QStringLiteral("background: transparent;"));
    jTextPane1->setFont(ui::font(QStringLiteral("Tahoma"), 12, false));
    jTextPane1->setPlainText(message);
    jTextPane1->setFixedSize(341, 44);
    btnKnowMore = new QPushButton(QStringLiteral("Know More.."), panel);
    btnKnowMore->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    btnClose = new QPushButton(QStringLiteral("Close"), panel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnKnowMore);
    buttons->addWidget(btnClose);
    auto* inner = new QVBoxLayout(panel);
    inner->addWidget(jTextPane1);
    inner->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(panel);
    connect(btnKnowMore, &QPushButton::clicked, this, &OfferDialog::btnKnowMoreActionPerformed);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::hide);
    adjustSize();
    // The position is worked out from these two fixed numbers, not from the size adjustSize has
    // just set. On a 1920 x 1080 screen it is x = 960 - 180 = 780 and y = 540 - 25 - 46 = 469.
    clearFormTitle(361, 93);
}

void OfferDialog::clearFormTitle(int width, int height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize s = screen ? screen->size() : QSize(1024, 768);
    move(s.width() / 2 - width / 2, s.height() / 2 - 25 - height / 2);
}

// A failure to open the page is shown to the user first; hide() stands after the catch, so the
// dialog goes away in that case too.
void OfferDialog::btnKnowMoreActionPerformed() {
    try {
        KxWeb::browseUrl(WebLinks::knowMoreAddress(KNurl));
    } catch (const std::exception& e) {
        Messages::showErrorMessage(e.what());
    }
    hide();
}

}  // namespace hv::ui
