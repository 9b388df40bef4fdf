#include "app/UpdateStart.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/UKXC.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace fs = std::filesystem;

void UpdateStart::copyVerified(const std::string& source, const std::string& target) {
    const std::string bytes = files::readAll(source);
    const std::string part = target + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(part.c_str());
            throw IoError(target + " (" + std::strerror(errno) + ")");
        }
    }
    std::string written;
    try {
        written = files::readAll(part);
    } catch (const std::exception&) {
    }
    if (written != bytes) {
        std::remove(part.c_str());
        throw IoError(target + " (the copy differs from " + source + ")");
    }
    struct stat st {};
    if (::stat(source.c_str(), &st) == 0) ::chmod(part.c_str(), st.st_mode & 07777);
    std::error_code ec;
    fs::rename(part, target, ec);
    if (ec) {
        std::remove(part.c_str());
        throw IoError(target + " (" + ec.message() + ")");
    }
}

bool UpdateStart::run(const std::function<void(int)>& endProgram) {
    if (!Messages::showQuestionMessage(kQuestion)) return false;
    const std::string program = kxConstants::kxRootPath();
    const std::string user = kxConstants::kxAppDataPath();
    KxTextFiles::writeFileFromStringOS("\"" + program + "\"", user + "~installed@", false, false);
    const std::string source = program + "Renovex";
    try {
        if (!fs::exists(source)) throw IoError(source + " (No such file or directory)");
        copyVerified(source, user + "Renovex");
    } catch (const std::exception& e) {
        // Without a sound copy there is nothing for ukxc to start.
        Messages::showCriticalErrorMessage(std::string(e.what()) + " in the specified directory.");
        endProgram(0);
        return true;
    }
    const int status = UKXC::pCallUMElevate();  // a failed start is reported inside
    if (status > 0) Messages::showCriticalErrorMessage("UKXC failed!: exit status " + std::to_string(status));
    endProgram(0);
    return true;
}

}  // namespace hv
