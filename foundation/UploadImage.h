#pragma once
// The error-report upload: one HTTP POST of a picture file to the error-report page as a
// multipart form with the one file part "uploadedfile" (image/gif).
#include <string>

namespace hv {

class UploadImage {
public:
    UploadImage() = default;
    virtual ~UploadImage() = default;

    // Sends the file at filePath to url (whose query the caller has built and encoded). The part's
    // file name is the last element of the path. The reply goes to standard error. True only when
    // the file was read and the server answered with a status below 400; a missing file, a refused
    // connection, a timeout or an HTTP error give false, with the reason on standard error.
    virtual bool httpConn(const std::string& filePath, const std::string& url);

    std::string CrLf = "\r\n";

    static constexpr const char* kBoundary = "---------------------------4664151417711";
};

}  // namespace hv
