#include "app/ui/ErrorBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>
#include <filesystem>

#include "app/ErrorReport.h"
#include "foundation/Messages.h"
#include "foundation/ui/InternalFrameBase.h"
#include "foundation/ui/QtMessageSink.h"
#include "platform/system/capture/GifWriter.h"

namespace hv::ui {

namespace {

const QColor kFace(245, 245, 245);

// The largest visible top-level window of ours that is no dialog: the program's frame.
QWidget* ownFrame(const QWidget* except) {
    QWidget* best = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == except || !w->isVisible() || qobject_cast<QDialog*>(w)) continue;
        if (!best || w->width() * w->height() > best->width() * best->height()) best = w;
    }
    return best;
}

}  // namespace

ErrorBox::ErrorBox(QWidget* owner, bool modal) : QDialog(owner) {
    setModal(modal);
    setWindowTitle(QStringLiteral("Unexpected Error"));
    initComponents();
    setFixedSize(447, 181);
    clearFormTitle();
}

void ErrorBox::initComponents() {
    QPalette p = palette();
    p.setColor(QPalette::Window, kFace);
    setPalette(p);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    jLabel1 = new QLabel(QStringLiteral("Unexpected Error") + QString(79, QLatin1Char(' ')));
    const QPixmap icon(QStringLiteral(":/images/Error.gif"));
    auto* heading = new QWidget;
    heading->setAutoFillBackground(true);
    QPalette hp = heading->palette();
    hp.setColor(QPalette::Window, Qt::white);
    heading->setPalette(hp);
    auto* headRow = new QHBoxLayout(heading);
    headRow->setContentsMargins(8, 4, 8, 4);
    auto* picture = new QLabel;
    picture->setPixmap(icon);
    headRow->addWidget(picture);
    jLabel1->setStyleSheet(QStringLiteral("color: rgb(0, 102, 204); font-family: Arial; font-weight: bold; font-size: 12pt;"));
    headRow->addWidget(jLabel1, 1);
    column->addWidget(heading);
    jErrorPane = new QTextEdit;
    jErrorPane->setReadOnly(true);
    jErrorPane->setFrameShape(QFrame::NoFrame);
    jErrorPane->document()->setDocumentMargin(10);
    jErrorPane->setStyleSheet(QStringLiteral("background: rgb(245, 245, 245);"));
    column->addWidget(jErrorPane, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 0, 10, 0);
    jButton1 = new QPushButton(QStringLiteral("Send Error report to Orvantis"));
    jButton2 = new QPushButton(QStringLiteral("Don't Send"));
    buttons->addStretch();
    buttons->addWidget(jButton1);
    buttons->addWidget(jButton2);
    column->addLayout(buttons);
    connect(jButton1, &QPushButton::clicked, this, [this] {
        getScreen();
        callSendErrorPage();
        hide();
    });
    connect(jButton2, &QPushButton::clicked, this, &QWidget::hide);
}

void ErrorBox::clearFormTitle() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(InternalFrameBase::centredPosition(screen ? screen->size() : QSize(1024, 768), width(), height()));
}

void ErrorBox::load(const std::vector<std::string>& texts) {
    strMessage = texts.empty() ? std::string() : texts[0];
    jErrorPane->setPlainText(QString::fromLatin1(kRequest));
    if (isModal()) exec();
    else show();
}

bool ErrorBox::getScreen() {
    const std::string path = ErrorReport::picturePath();
    std::error_code ec;
    std::filesystem::remove(path, ec);
    QWidget* frame = ownFrame(this);
    std::string reason = "there is no window of the program to capture";
    if (frame && platform::writeGif(frame->grab().toImage(), path, &reason)) return true;
    Messages::showCriticalErrorMessage("The screen picture could not be written: " + reason);
    return false;
}

void ErrorBox::callSendErrorPage() {
    UploadImage upload;
    ErrorReport::send(strMessage, upload);
}

void ErrorBox::install() {
    QtMessageSink::setCriticalHandler([](const std::string& details) {
        ErrorBox box(nullptr, true);
        box.load({details});
    });
}

}  // namespace hv::ui
