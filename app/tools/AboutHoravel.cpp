/*
 * Builds the about box by placing labels, a read-only text and the button at fixed pixel positions
 * on the label that shows the picture. A missing picture or unreadable details text brings up a
 * message, and construction goes on. The site label becomes a link through the event filter, which
 * passes a mouse release on to openAboutLink().
 */
#include "app/tools/AboutHoravel.h"

#include <QEvent>
#include <QPixmap>

#include "app/ui/HoravelForm.h"
#include "foundation/FileBytes.h"
#include "foundation/KxStateFiles.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/kxConstants.h"

namespace hv::ui {

AboutHoravel::AboutHoravel() {
    auto* pane = new QLabel;
    const QPixmap img(QStringLiteral(":/images/aboutscreen.png"));
    if (img.isNull()) {
        pane->setText(QStringLiteral("Image not found"));
        Messages::showErrorMessage("The about picture could not be loaded.");
    } else {
        pane->setPixmap(img);
    }
    pane->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString white = QStringLiteral("color: white; background: transparent; font: %1 12px \"Arial\";");
    // The label drops the scheme for display only; linkAddress() builds the address to open from
    // the full site text.
    lblUrl = new QLabel(QString::fromStdString(kxConstants::kxWebsite()).remove(QStringLiteral("https://")).remove(QStringLiteral("http://")), pane);
    lblUrl->setGeometry(370, 10, 180, 14);
    lblUrl->setStyleSheet(QStringLiteral("color: rgb(213, 234, 255); background: transparent;"));
    lblUrl->setCursor(Qt::PointingHandCursor);
    lblUrl->installEventFilter(this);
    lblVersion = new QLabel(QString::fromStdString(HoravelForm::getIntVersion()), pane);
    lblVersion->setGeometry(100, 110, 130, 15);
    lblVersion->setStyleSheet(white.arg(QStringLiteral("normal")));
    jLabel1 = new QLabel(QStringLiteral("Customer Support by:"), pane);
    jLabel1->setGeometry(50, 140, 260, 15);
    jLabel1->setStyleSheet(white.arg(QStringLiteral("bold")));
    jTextPaneDetails = new QTextEdit(pane);
    jTextPaneDetails->setGeometry(50, 160, 490, 120);
    jTextPaneDetails->setReadOnly(true);
    jTextPaneDetails->setFrameShape(QFrame::NoFrame);
    jTextPaneDetails->setStyleSheet(white.arg(QStringLiteral("normal")));
    jTextPaneDetails->viewport()->setAutoFillBackground(false);
    // Catching here keeps a failed read from leaving the constructor, so the box still opens, with
    // the details empty.
    try {
        jTextPaneDetails->setPlainText(QString::fromLatin1(files::readAll(paths::programDir() + "Address.DAT").c_str()));
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    jButtonOk = new QPushButton(QStringLiteral("OK"), pane);
    jButtonOk->setGeometry(460, 300, 80, 23);
    connect(jButtonOk, &QPushButton::clicked, this, [this] { dispose(); });
    setWidget(pane);
    setWindowFlags(Qt::FramelessWindowHint);
    // Qt style sheets write the "::" of a namespace as "--". Naming the class keeps the border off
    // the child widgets.
    setStyleSheet(QStringLiteral("hv--ui--AboutHoravel { border: 1px solid rgb(55, 55, 55); }"));
    // Leaves one pixel of border on each side: a picture of 550 by 330 gives a box of 552 by 332.
    if (!img.isNull()) resize(img.width() + 2, img.height() + 2);
    setModal(true);
    clearFormTitle(width(), height());
}

std::string AboutHoravel::linkAddress() {
    return kxConstants::kxWebsite() + KxStateFiles::GetDownloadedClientCode("Single");
}

void AboutHoravel::lblUrlMouseReleased() {
    const std::string error = openAboutLink(linkAddress(), starter);
    if (!error.empty()) Messages::showCriticalErrorMessage(error);
}

bool AboutHoravel::eventFilter(QObject* watched, QEvent* event) {
    // The release is acted on but not consumed; the base class still sees the event.
    if (watched == lblUrl && event->type() == QEvent::MouseButtonRelease) lblUrlMouseReleased();
    return ImmovableJInternalFrame::eventFilter(watched, event);
}

}  // namespace hv::ui
