/*
 * Runs the start-up display as a chain of single-shot timers: showSplash starts it, step calls
 * itself for the next text, and the last text leads to openFrame and the closing pause. The timers
 * are bound to the splash, so deleting it breaks the chain. A frame that can't be built is
 * reported, yet the chain still runs to its end and finished is emitted. noUpdate is static and
 * read only when the frame is opened, so it must be set before then.
 */
#include "app/ui/SplashScreen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <iostream>

#include "app/StartupTexts.h"
#include "app/ui/HoravelForm.h"
#include "app/ui/UiLook.h"
#include "foundation/Messages.h"

namespace hv::ui {

namespace {
constexpr const char* kSplash = ":/images/splash.png";
// The pane's size when the picture is missing, so the texts still have their places.
constexpr QSize kFallbackSize(440, 290);

QStringList statusTexts() {
    QStringList out;
    for (const char* s : StartupTexts::kStatus) out << QString::fromLatin1(s);
    return out;
}
}  // namespace

bool SplashScreen::noUpdate = false;

SplashInt::SplashInt(QWidget* parent) : QWidget(parent) { img.load(QString::fromLatin1(kSplash)); }

void SplashInt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (img.isNull()) p.drawText(50, 50, QStringLiteral("Image not found"));
    else p.drawImage(0, 0, img);
}

// The labels have fixed pixel places on the picture, which is why the pane isn't laid out or
// scaled. lblUrl stays empty until step puts the first status text into it.
SplashScreen::SplashScreen(int pause, FrameFactory makeFrame)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      arrLoad(statusTexts()),
      duration(pause),
      makeFrame_(std::move(makeFrame)) {
    setAttribute(Qt::WA_DeleteOnClose);
    desktopPane = new SplashInt(this);
    lblUrl = new QLabel(desktopPane);
    lblVersion = new QLabel(QStringLiteral(":") + QString::fromStdString(StartupTexts::version()), desktopPane);
    lblNotice = new QLabel(QString::fromUtf8(StartupTexts::kNotice), desktopPane);
    struct Place {
        QLabel* label;
        QRect place;
        int pixels;
        bool bold;
        QColor colour;
    };
    for (const Place& p : {Place{lblUrl, {36, 10, 300, 20}, 11, false, {255, 255, 255}},
                           Place{lblVersion, {85, 222, 300, 20}, 12, false, {213, 234, 255}},
                           Place{lblNotice, {10, 250, 400, 20}, 12, true, {213, 234, 255}}}) {
        p.label->setGeometry(p.place);
        p.label->setFont(ui::font(QStringLiteral("Arial"), p.pixels, p.bold));
        p.label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(rgb(p.colour)));
    }
}

// The empty list is ruled out before front() is called. "noupdate" as the first argument gives
// true; the same word in second place gives false.
bool SplashScreen::noUpdateArgument(const QStringList& arguments) {
    return !arguments.isEmpty() && arguments.front().toUpper() == QLatin1String("NOUPDATE");
}

void SplashScreen::showSplash() {
    // A missing picture leaves the pane to say so; the start-up goes on.
    if (desktopPane->img.isNull()) std::cerr << kSplash << " cannot be read\n";
    const QSize size = desktopPane->img.isNull() ? kFallbackSize : desktopPane->img.size();
    desktopPane->setGeometry(QRect(QPoint(0, 0), size));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize s = screen ? screen->size() : QSize(1024, 768);
    // Centres the splash on the primary screen: at the fallback size of 440 x 290 on 1920 x 1080
    // it goes to (1920 - 440) / 2 = 740 and (1080 - 290) / 2 = 395.
    setGeometry((s.width() - size.width()) / 2, (s.height() - size.height()) / 2, size.width(), size.height());
    show();
    QTimer::singleShot(duration, this, [this] { step(0); });
}

// Needs a valid index, so the list must hold at least one text. With a pause of 200 ms and five
// texts, they appear at about 200, 400, 600, 800 and 1000 ms.
void SplashScreen::step(int index) {
    lblUrl->setText(arrLoad[index]);
    emit statusShown(arrLoad[index]);
    if (index + 1 < arrLoad.size()) {
        QTimer::singleShot(duration, this, [this, index] { step(index + 1); });
        return;
    }
    // The frame comes after the last status text has painted.
    QTimer::singleShot(0, this, [this] {
        openFrame();
        // Started only after openFrame has returned, so the time spent building the frame doesn't
        // shorten the closing pause.
        QTimer::singleShot(duration * 5, this, [this] {
            hide();
            emit finished();
            // hide() isn't a close, so WA_DeleteOnClose doesn't act and the splash must be deleted
            // here. deleteLater puts that off until this callback has returned.
            deleteLater();
        });
    });
}

void SplashScreen::openFrame() {
    HoravelForm* frame = nullptr;
    try {
        frame = makeFrame_ ? makeFrame_() : new HoravelForm();
        // Set after the frame's constructor has run with the default true, but before show(),
        // which sets off the building of the entry window.
        frame->isChkUpdate = !noUpdate;
        frame->show();
        frame->activateWindow();
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(std::string("Error:\r\n") + e.what());
    }
    // Emitted after a failure too. The pointer is null if the frame couldn't be made, so receivers
    // must test it.
    emit frameShown(frame);
}

}  // namespace hv::ui
