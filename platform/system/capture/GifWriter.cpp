#include "platform/system/capture/GifWriter.h"

#include <gif_lib.h>

#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace hv::platform {

namespace {

bool fail(std::string* error, const std::string& what, int code) {
    if (error) *error = what + ": " + (GifErrorString(code) ? GifErrorString(code) : "GIF error");
    return false;
}

}  // namespace

bool writeGif(const QImage& image, const std::string& path, std::string* error) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (error) *error = "empty picture";
        return false;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    const size_t n = static_cast<size_t>(w) * h;
    std::vector<GifByteType> red(n), green(n), blue(n), indices(n);
    for (int y = 0; y < h; ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    // A picture of at most 256 colours keeps them exactly; others go through the quantizer.
    std::vector<GifColorType> palette(256);
    std::unordered_map<uint32_t, int> exact;
    for (size_t i = 0; i < n && exact.size() <= 256; ++i) {
        const uint32_t key = (uint32_t(red[i]) << 16) | (uint32_t(green[i]) << 8) | blue[i];
        auto [it, added] = exact.emplace(key, static_cast<int>(exact.size()));
        if (added && it->second < 256) palette[it->second] = {red[i], green[i], blue[i]};
        indices[i] = static_cast<GifByteType>(it->second);
    }
    if (exact.size() > 256) {
        int colours = 256;
        if (GifQuantizeBuffer(w, h, &colours, red.data(), green.data(), blue.data(), indices.data(),
                              palette.data()) == GIF_ERROR)
            return fail(error, path, D_GIF_ERR_NOT_ENOUGH_MEM);
    }

    int code = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &code);
    if (!gif) return fail(error, path, code);
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    bool ok = map && EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * w, w) == GIF_OK;
    const int writeError = gif->Error;
    GifFreeMapObject(map);
    int closeCode = 0;
    const bool closed = EGifCloseFile(gif, &closeCode) == GIF_OK;
    if (!ok || !closed) {
        std::remove(path.c_str());
        return fail(error, path, ok ? closeCode : writeError);
    }
    return true;
}

}  // namespace hv::platform
