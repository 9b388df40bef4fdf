/*
 * Shows a frameless picture with transparent labels laid over its drawn choices, so that a click
 * on part of the picture acts as a button. Each label runs a small function that sets the result
 * flags and then disposes of the window. The flags start false, so closing without a choice reads
 * as "do not continue".
 */
#include "app/settings/ReportSelectionPopup.h"

#include <QMouseEvent>
#include <QPainter>

#include "foundation/Messages.h"

namespace hv::settings {

namespace {

const QString kPicture = QStringLiteral(":/images/SelectReport.png");

// The pane that paints the picture, or "Image not found" without one.
class TCPane : public QWidget {
public:
    // A failed load leaves img null; paintEvent and the pop-up's constructor both test for that.
    TCPane() { img.load(kPicture); }
    QPixmap img;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (img.isNull()) p.drawText(50, 50, QStringLiteral("Image not found"));
        else p.drawPixmap(0, 0, img);
    }
};

// A label that runs `clicked` on a mouse click.
class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> clicked)
        : QLabel(text, parent), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Acts on release, and only inside the label, so dragging off before letting go cancels
        // the click. The callback comes last because it may close the window that holds this
        // label.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clicked_();
    }

private:
    std::function<void()> clicked_;
};

}  // namespace

ReportSelectionPopup::ReportSelectionPopup(QWidget* owner) : parentForm(owner) {
    auto* pane = new TCPane;
    auto label = [&](const QString& text, int x, int y, int w, int h, const QColor& colour, std::function<void()> f) {
        auto* l = new ClickLabel(text, pane, std::move(f));
        l->setGeometry(x, y, w, h);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        return l;
    };
    // The two choices have no text, since the picture shows it. The sample report sets both flags,
    // the free report only boolContinue.
    jlblSampleHoroScope = label({}, 40, 18, 350, 50, Qt::black, [this] {
        boolContinue = true;
        boolSampleReport = true;
        dispose();
    });
    jlblFreeHoroScope = label({}, 40, 105, 360, 50, Qt::black, [this] {
        boolContinue = true;
        dispose();
    });
    jLabelClose = label(QStringLiteral("[Close x]"), 380, 3, 43, 14, QColor(0, 0, 102), [this] {
        boolContinue = false;
        dispose();
    });
    lblClose = label(QStringLiteral("close [x]"), 600, 10, 50, 14, Qt::white, [this] { dispose(); });
    lblClose1 = label(QStringLiteral("close [x]"), 600, 10, 50, 14, Qt::white, [this] { dispose(); });
    QFont small = jLabelClose->font();
    small.setPixelSize(10);
    jLabelClose->setFont(small);
    setWidget(pane);
    // No title bar and no border: the picture is the whole window.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("QMdiSubWindow { border: none; }"));
    setContentsMargins(0, 0, 0, 0);
    // The pop-up is still built without its picture, and its labels still answer clicks.
    if (pane->img.isNull()) Messages::showCriticalErrorMessage("/images/SelectReport.png cannot be read");
    setMinimumSize(38, 40);
    setModal(true);
    resize(431, 179);
}

}  // namespace hv::settings
