/*
 * The source is decoded before the target is opened, so an unreadable picture raises IoError while
 * an older logo.bmp is still in place.
 */
#include "report/ui/LogoPicture.h"

#include <QImage>

#include "foundation/Errors.h"
#include "foundation/Paths.h"

namespace hv {

std::string LogoPicture::write(const std::string& folder, const QString& picture) {
    const QImage image(picture);
    if (image.isNull()) throw IoError("The picture " + picture.toStdString() + " cannot be read");
    const std::string path = paths::join(folder, "logo.bmp");
    if (!image.save(QString::fromStdString(path), "BMP")) throw IoError(path + " cannot be written");
    return path;
}

}  // namespace hv
