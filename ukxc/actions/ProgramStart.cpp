#include "ukxc/actions/ProgramStart.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system/ProcessLauncher.h"

namespace hv::ukxc {

std::string ownFolder() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    std::string exe(buf, static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

std::string realPath(const std::string& path, int& error) {
    error = 0;
    if (path.empty()) {
        error = ENOENT;
        return "";
    }
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) {
        error = errno;
        return "";
    }
    std::string out(resolved);
    ::free(resolved);
    return out;
}

bool changeableByOthers(const std::string& realPath, std::string* why) {
    std::string entry = realPath;
    while (true) {
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || st.st_uid != 0 || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            if (why) *why = entry;
            return true;
        }
        if (entry == "/") return false;
        const size_t slash = entry.rfind('/');
        entry = slash == 0 || slash == std::string::npos ? "/" : entry.substr(0, slash);
    }
}

ActionResult startProgram(const std::string& program, const std::vector<std::string>& args) {
    int error = 0;
    const std::string real = realPath(program, error);
    if (real.empty()) return ActionResult::failure(error, "start " + program + ": " + std::strerror(error));
    std::string why;
    if (::geteuid() == 0 && changeableByOthers(real, &why))
        return ActionResult::failure(EACCES, "start " + program + ": refused as root, " + why +
                                                 " can be changed by others than root");
    if (::access(real.c_str(), X_OK) != 0) {
        error = errno;
        return ActionResult::failure(error, "start " + program + ": " + std::strerror(error));
    }
    const std::string folder = real.substr(0, real.rfind('/') + 1);
    platform::ProcessResult r = platform::startDetached(real, args, folder);
    if (!r.started) {
        // The launcher's text names the reason; an executable file that cannot be run is most
        // likely not a program of this system.
        return ActionResult::failure(ENOEXEC, "start " + program + ": " + r.error);
    }
    return ActionResult::success();
}

}  // namespace hv::ukxc
