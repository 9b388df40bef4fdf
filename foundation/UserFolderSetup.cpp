#include "foundation/UserFolderSetup.h"

#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/InstallInfo.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace fs = std::filesystem;

namespace {

// Copies every regular file below `from` that is missing below `to`, keeping relative paths.
void copyMissing(const std::string& from, const std::string& to, UserFolderSetup::Result& result) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return;
    fs::recursive_directory_iterator it(from, ec), end;
    if (ec) {
        result.failures.push_back(from + " (" + ec.message() + ")");
        return;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            result.failures.push_back(from + " (" + ec.message() + ")");
            return;
        }
        if (!it->is_regular_file(ec)) continue;
        const std::string rel = fs::relative(it->path(), from, ec).generic_string();
        if (ec || rel.empty()) continue;
        const std::string target = paths::join(to, rel);
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        try {
            const std::string parent = fs::path(target).parent_path().string();
            if (!paths::makeDirs(parent)) throw IoError(parent + " (the folder cannot be made)");
            // Through a renamed new file, so a broken copy never passes for a present file.
            files::copy(it->path().string(), target);
            result.copied.push_back(target);
        } catch (const std::exception& e) {
            result.failures.push_back(e.what());
        }
    }
}

}  // namespace

UserFolderSetup::Result UserFolderSetup::run() {
    Result result;
    const std::string user = kxConstants::kxAppDataPath();
    if (!paths::makeDirs(user)) {
        result.failures.push_back(user + " (the per-user folder cannot be made)");
    } else {
        const std::string program = kxConstants::kxRootPath();
        copyMissing(program + "defaults/", user, result);
        copyMissing(program + "CALENDARS/", kxConstants::kxRootCalendarPath(), result);
        try {
            InstallInfo::ensure();
        } catch (const std::exception& e) {
            result.failures.push_back(e.what());
        }
    }
    if (!result.failures.empty()) Messages::showCriticalErrorMessage(join(result.failures, "\n"));
    return result;
}

}  // namespace hv
