#pragma once
// Writes a picture as a GIF file (Qt reads GIF but cannot write it): the colours are reduced to a
// palette of at most 256 entries with giflib's quantizer.
#include <QImage>
#include <string>

namespace hv::platform {

// True when the file was written; otherwise false with the reason in `error` (when given).
bool writeGif(const QImage& image, const std::string& path, std::string* error = nullptr);

}  // namespace hv::platform
