/*
 * Reports an error in one upload, the text travelling in the address and the screen picture as the
 * file. The picture is not made here, only its path is passed on.
 */
#include "app/ErrorReport.h"

#include "foundation/FormEncoding.h"
#include "foundation/InstallInfo.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/kxConstants.h"

namespace hv {

std::string ErrorReport::address(const std::string& serial, const std::string& error) {
    // Encoding keeps an & or = within the error text from being read as another parameter.
    return kxConstants::kxErrorSubmitPage() + "?serial=" + formEncode(serial) + "&error=" + formEncode(error);
}

std::string ErrorReport::picturePath() { return paths::join(paths::tempDir(), "screen.gif"); }

bool ErrorReport::send(const std::string& error, UploadImage& upload) {
    if (upload.httpConn(picturePath(), address(InstallInfo::installationId(), error))) return true;
    Messages::showErrorMessage(kFailed);
    return false;
}

}  // namespace hv
