#pragma once
// The error report of the unexpected-error window: the address of the error-report page with the
// installation identifier and the error text, and its upload with the screen picture.
#include <string>

#include "foundation/UploadImage.h"

namespace hv {

class ErrorReport {
public:
    static constexpr const char* kFailed = "The error report could not be sent.";

    // kxErrorSubmitPage + "?serial=" + identifier + "&error=" + the text, both form-encoded.
    static std::string address(const std::string& serial, const std::string& error);
    // The picture's path in the private temporary folder ("screen.gif").
    static std::string picturePath();
    // Uploads the picture with the address of the error text; says when it failed.
    static bool send(const std::string& error, UploadImage& upload);
};

}  // namespace hv
