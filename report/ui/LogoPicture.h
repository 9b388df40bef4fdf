#pragma once
// The logo picture that the report pages show, written beside the report files.
#include <QString>
#include <string>

namespace hv {

class LogoPicture {
public:
    static constexpr const char* kResource = ":/images/logo.bmp";

    // Reads the picture and writes it in BMP format as folder + "logo.bmp", replacing an older
    // copy; returns the path written. Raises IoError when the picture cannot be read or written.
    static std::string write(const std::string& folder, const QString& picture = QString::fromLatin1(kResource));
};

}  // namespace hv
