/*
 * Writes pictures and the screen as GIF files into temporary folders, reads them back with Qt and
 * compares size and colours. Two colours fit a palette and must return exactly; thousands do not,
 * so there a bounded error is allowed. The screen test shows a QWidget, which needs a QApplication
 * to exist before it runs.
 */
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/system/capture/GifWriter.h"
#include "platform/system/capture/ScreenCapture.h"

using namespace hv::platform;

TEST(GifWriter, WritesAGifThatReadsBackWithItsColours) {
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 255));
    // The unnamed painter is destroyed at the end of this statement, so the drawing is finished
    // before the picture is read. It covers x from 0 to 31.
    QPainter(&picture).fillRect(0, 0, 32, 40, QColor(200, 30, 40));
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/screen.gif").toStdString();
    std::string error;
    ASSERT_TRUE(writeGif(picture, path, &error)) << error;
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(3) == "GIF");
    QImage back(QString::fromStdString(path));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), picture.size());
    // x = 5 lies in the painted half, x = 60 in the white one.
    EXPECT_EQ(QColor(back.pixel(5, 5)), QColor(200, 30, 40));
    EXPECT_EQ(QColor(back.pixel(60, 30)), QColor(255, 255, 255));
}

TEST(GifWriter, FailuresAreReported) {
    std::string error;
    EXPECT_FALSE(writeGif(QImage(), "/tmp/never.gif", &error));
    EXPECT_FALSE(error.empty());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The picture is valid this time; the absent folder is what makes the write fail.
    EXPECT_FALSE(writeGif(picture, "/nonexistent-folder-hv/screen.gif", &error));
    EXPECT_FALSE(error.empty());
}

TEST(ScreenCapture, SavesTheScreenAsAGif) {
    QWidget window;
    window.resize(200, 100);
    window.show();
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/screen.gif").toStdString();
    std::string error;
    ASSERT_TRUE(saveScreenGif(path, &error)) << error;
    QImage back(QString::fromStdString(path));
    ASSERT_FALSE(back.isNull());
    // The screen is grabbed anew and may have changed since, so sizes alone are compared.
    EXPECT_EQ(back.size(), grabScreen().size());
}

TEST(GifWriter, APictureOfManyColoursIsReducedToAPalette) {
    QImage picture(128, 128, QImage::Format_RGB32);
    // Red is 2x and green 2y, so no two pixels share a colour; 127 gives 254, still a valid
    // channel value.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) picture.setPixelColor(x, y, QColor(2 * x, 2 * y, (x + y) % 256));
    QTemporaryDir dir;
    const QString path = dir.path() + "/many.gif";
    ASSERT_TRUE(writeGif(picture, path.toStdString()));
    QImage back(path);
    ASSERT_EQ(back.size(), picture.size());
    int worst = 0;
    for (int y = 0; y < 128; y += 7)
        for (int x = 0; x < 128; x += 7) {
            // Every seventh pixel each way is sampled, and the largest difference in a single
            // channel is kept.
            const QColor a = picture.pixelColor(x, y), b = back.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(worst, 64);  // 16384 colours in 256 entries; a broken palette is far off
}
