/*
 * Paints one image at the panel's origin without stretching it; the constructor that takes a
 * QImage also fixes the widget's size to the picture, while those that load by name leave sizing
 * to QWidget.
 */
#include "foundation/ui/ImagePanel.h"

#include <QPainter>

namespace hv {

ImagePanel::ImagePanel(QWidget* parent) : ImagePanel(QStringLiteral("bg.png"), parent) {}

ImagePanel::ImagePanel(const QString& name, QWidget* parent)
    : QWidget(parent), img(QStringLiteral(":/images/") + name) {}

ImagePanel::ImagePanel(const QImage& image, QWidget* parent) : QWidget(parent), img(image), sizedToImage_(true) {
    setFixedSize(img.size());
}

QSize ImagePanel::sizeHint() const { return sizedToImage_ ? img.size() : QWidget::sizeHint(); }

void ImagePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), img);
}

}  // namespace hv
