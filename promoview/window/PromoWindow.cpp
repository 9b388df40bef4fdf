#include "promoview/window/PromoWindow.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWebEngineView>

#include <cstdio>

#include "promoview/window/PromoPage.h"

namespace hv::promoview {

namespace {

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    QFont font = b->font();
    font.setPixelSize(13);
    b->setFont(font);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

PromoWindow::PromoWindow(const ShowPlan& plan, LinkHandler onLink, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), plan_(plan) {
    setWindowTitle("Orvantis Software");
    setModal(true);
    const int w = plan.width, h = plan.height;
    const int outerWidth = w + 2 * kBorder;
    setFixedSize(outerWidth, h + 2 * kBorder + kBarHeight);

    auto* pageArea = new QFrame(this);
    pageArea->setObjectName("pageArea");
    pageArea->setFrameShape(QFrame::Box);
    pageArea->setGeometry(0, 0, outerWidth, h + 2 * kBorder);
    view_ = new QWebEngineView(pageArea);
    view_->setObjectName("promotionView");
    view_->setGeometry(kBorder, kBorder, w, h);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    page_ = new PromoPage(std::move(onLink), view_);
    view_->setPage(page_);

    auto* bar = new QFrame(this);
    bar->setObjectName("buttonBar");
    bar->setFrameShape(QFrame::Box);
    bar->setGeometry(0, h + 2 * kBorder, outerWidth, kBarHeight);
    optOut_ = button("&Don't show this message again", "optOutButton", bar);
    optOut_->setGeometry(7, 7, 221, 30);
    optOut_->setVisible(plan.offersOptOut);
    close_ = button("&Close", "closeButton", bar);
    close_->setGeometry(outerWidth - 9 - 94, 7, 94, 30);
    connect(optOut_, &QPushButton::clicked, this, [this] {
        optedOut_ = true;
        reject();
    });
    connect(close_, &QPushButton::clicked, this, [this] {
        optedOut_ = false;
        reject();
    });

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    qApp->installEventFilter(this);
    page_->load(QUrl::fromEncoded(QByteArray::fromStdString(plan.pageUrl)));
}

PromoWindow::~PromoWindow() { qApp->removeEventFilter(this); }

void PromoWindow::done(int result) {
    // Every way of closing passes here: the buttons, Escape and the window manager.
    if (!recorded_) {
        recorded_ = true;
        std::string error;
        if (!recordClose(plan_, optedOut_, &error)) std::fprintf(stderr, "promoview: %s\n", error.c_str());
    }
    QDialog::done(result);
}

bool PromoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
            (target == view_ || view_->isAncestorOf(target)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace hv::promoview
