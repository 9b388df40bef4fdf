#include "foundation/UploadImage.h"

#include <cstdio>

#include "foundation/FileBytes.h"
#include "foundation/HttpClient.h"

namespace hv {

namespace {

// The name after the last "/" or "\" of a path.
std::string lastPathElement(const std::string& path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

bool UploadImage::httpConn(const std::string& filePath, const std::string& url) {
    std::string file;
    try {
        file = files::readAll(filePath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "UploadImage: %s\n", e.what());
        return false;
    }
    const std::string boundary = kBoundary;
    const std::string head = "--" + boundary + "\r\n" +
                             "Content-Disposition: form-data; name=\"uploadedfile\"; filename=\"" +
                             lastPathElement(filePath) + "\"\r\n" + "Content-Type: image/gif\r\n" + "\r\n";
    const std::string tail = "\r\n--" + boundary + "--\r\n";
    HttpReply reply = HttpClient::post(url, head + file + tail,
                                       {"Content-Type: multipart/form-data; boundary=" + boundary, "Expect:"});
    if (!reply.body.empty()) std::fprintf(stderr, "%s\n", reply.body.c_str());
    if (!reply.ok()) {
        std::fprintf(stderr, "UploadImage: %s: %s\n", url.c_str(), reply.error.c_str());
        return false;
    }
    return true;
}

}  // namespace hv
