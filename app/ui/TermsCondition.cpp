/*
 * Lays out a modal window by absolute positions on a pane that paints the background picture. The
 * constructor places the controls first, then loads the picture's size and the terms text inside
 * one try, and sizes the frame after it, so a failed load still leaves a complete frame. The
 * button and the picture label both end in dispose(), the button through its signal and the label
 * through an event filter.
 */
#include "app/ui/TermsCondition.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/RtfReader.h"
#include "app/ui/HoravelForm.h"
#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"

namespace hv::ui {

namespace {

// Closes its frame on a click.
class CloseOnClick : public QObject {
public:
    // The picture is the parent, so the filter is deleted with it and the caller need not keep the
    // pointer.
    CloseOnClick(QWidget* picture, InternalFrameBase* frame) : QObject(picture), frame_(frame) {
        picture->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            frame_->dispose();
        // False passes the event on, so the label still handles it.
        return false;
    }

private:
    InternalFrameBase* frame_;
};

}  // namespace

TCPane::TCPane() : img(QStringLiteral(":/images/terms.png")) {}

void TCPane::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    if (img.isNull()) p.drawText(50, 50, QStringLiteral("Image not found"));
    else p.drawPixmap(0, 0, img);
}

QString TermsCondition::versionText() { return QStringLiteral(" : ") + QString::fromStdString(HoravelForm::getIntVersion()); }

TermsCondition::TermsCondition() {
    setStyleSheet(QStringLiteral("hv--ui--TermsCondition { border: 1px solid black; }"));
    jDesktopPane1 = new TCPane;
    // This size holds only when the picture cannot be loaded; otherwise the try block replaces it
    // with the picture's own.
    jDesktopPane1->setFixedSize(672, 486);
    jTextPaneTerms = new QTextBrowser(jDesktopPane1);
    jTextPaneTerms->setGeometry(50, 160, 570, 240);
    jTextPaneTerms->setFrameShape(QFrame::NoFrame);
    jTextPaneTerms->setReadOnly(true);
    jTextPaneTerms->setOpenLinks(false);
    jTextPaneTerms->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Margins 3 above and below, 8 left and right.
    jTextPaneTerms->document()->setDocumentMargin(0);
    jTextPaneTerms->setStyleSheet(QStringLiteral("QTextBrowser { padding: 3px 8px 3px 8px; background: white; }"));
    lblVersion = new QLabel(versionText(), jDesktopPane1);
    lblVersion->setGeometry(140, 109, 130, 15);
    lblVersion->setStyleSheet(QStringLiteral("color: white; font-family: 'Liberation Sans'; font-size: 12px;"));
    jButton1 = new QPushButton(QStringLiteral("Close Window"), jDesktopPane1);
    jButton1->setGeometry(270, 430, 120, 21);
    jButton1->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid rgb(110, 110, 110); background: rgb(236, 236, 236); }"));
    jLabel1 = new QLabel(jDesktopPane1);
    jLabel1->setPixmap(QPixmap(QStringLiteral(":/images/close.png")));
    // Starting at -10 with a height of 30, the label shows its lower 20 pixels; the pane clips the
    // rest.
    jLabel1->setGeometry(644, -10, 20, 30);
    jLabel1->setCursor(Qt::PointingHandCursor);
    connect(jButton1, &QPushButton::clicked, this, &InternalFrameBase::dispose);
    new CloseOnClick(jLabel1, this);
    setWidget(jDesktopPane1);
    // The picture's size is the window's; the title bar goes.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    try {
        // The check comes before the read, so without the picture Terms.DAT is not opened and the
        // text pane stays empty.
        if (jDesktopPane1->img.isNull()) throw IoError(":/images/terms.png (the picture cannot be loaded)");
        jDesktopPane1->setFixedSize(jDesktopPane1->img.size());
        const std::string rtf = files::readAll(paths::join(paths::programDir(), "Terms.DAT"));
        jTextPaneTerms->setHtml(QString::fromStdString(RtfReader::toHtml(rtf)));
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    // Taken after the try block, since the pane's size may have changed there.
    resize(jDesktopPane1->size());
    setModal(true);
    clearFormTitle(width(), height());
}

}  // namespace hv::ui
