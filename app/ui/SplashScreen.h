#pragma once
// The borderless splash: the splash picture with the status line, the version and the notice,
// five status texts one pause apart, then the top-level frame, and one closing pause later the
// splash goes. The sequence runs on timers of the GUI thread, so every window paints meanwhile.
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace hv::ui {

class HoravelForm;

// The splash's picture pane; without a picture it draws "Image not found".
class SplashInt : public QWidget {
    Q_OBJECT
public:
    explicit SplashInt(QWidget* parent = nullptr);
    QImage img;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class SplashScreen : public QWidget {
    Q_OBJECT
public:
    using FrameFactory = std::function<HoravelForm*()>;

    // `duration`: the pause before each status text (200 at start-up, 0 in tests); the closing
    // pause is five of them. `makeFrame` builds the top-level frame (a plain HoravelForm unless
    // given).
    explicit SplashScreen(int duration, FrameFactory makeFrame = {});

    // True when the first argument, upper-cased, is "NOUPDATE"; later arguments are ignored.
    static bool noUpdateArgument(const QStringList& arguments);
    static bool noUpdate;

    // Shows the splash and starts the timed sequence; returns at once.
    void showSplash();

    QLabel* lblUrl;
    QLabel* lblVersion;
    QLabel* lblNotice;
    SplashInt* desktopPane;
    const QStringList arrLoad;
    const int duration;

signals:
    void statusShown(const QString& text);
    // The top-level frame has been made and shown (none when making it failed).
    void frameShown(hv::ui::HoravelForm* frame);
    // The splash is hidden; it deletes itself next.
    void finished();

private:
    void step(int index);
    void openFrame();

    FrameFactory makeFrame_;
};

}  // namespace hv::ui
