#pragma once
// A panel that paints a picture of the resource archive with its top left corner at (0, 0).
#include <QImage>
#include <QWidget>

namespace hv {

class ImagePanel : public QWidget {
    Q_OBJECT
public:
    // ":/images/bg.png".
    explicit ImagePanel(QWidget* parent = nullptr);
    // ":/images/" + name.
    explicit ImagePanel(const QString& name, QWidget* parent = nullptr);
    // The picture itself; the panel takes its size (preferred, least, largest and current).
    explicit ImagePanel(const QImage& image, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    const QImage& image() const { return img; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage img;
    bool sizedToImage_ = false;
};

}  // namespace hv
