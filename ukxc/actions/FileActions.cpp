#include "ukxc/actions/FileActions.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace hv::ukxc {

namespace {

ActionResult fail(int error, const std::string& what) {
    return ActionResult::failure(error, what + ": " + std::strerror(error));
}
ActionResult fail(const std::error_code& ec, const std::string& what) {
    return fail(ec.value() ? ec.value() : EIO, what);
}

// A name next to `target` that nothing uses yet, so the final rename stays on one file system.
std::string freshNameBeside(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    std::string name;
    do {
        name = target + ".kxc" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    } while (fs::symlink_status(name, ec).type() != fs::file_type::not_found);
    return name;
}

bool syncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::string absolutePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    return ec ? path : abs.string();
}

ActionResult copyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    const fs::file_status source = fs::status(from, ec);
    if (ec) return fail(ec, "copy " + from);
    if (!fs::is_regular_file(source)) return fail(fs::is_directory(source) ? EISDIR : EINVAL, "copy " + from);
    if (fs::is_directory(to, ec)) return fail(EISDIR, "copy to " + to);

    const std::string temp = freshNameBeside(to);
    fs::copy_file(from, temp, fs::copy_options::none, ec);
    if (!ec && !syncFile(temp)) ec = std::error_code(errno, std::generic_category());
    if (!ec) fs::rename(temp, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec, "copy " + from + " to " + to);
    }
    return ActionResult::success();
}

ActionResult moveFile(const std::string& from, const std::string& to) {
    ActionResult copied = copyFile(from, to);
    if (!copied.ok()) return copied;
    std::error_code ec;
    // The same file under two names is already where it should be.
    if (fs::equivalent(from, to, ec)) return ActionResult::success();
    if (!fs::remove(from, ec) || ec) return fail(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory),
                                                 "remove " + from);
    return ActionResult::success();
}

ActionResult makeParents(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return ActionResult::success();
    const std::string folder = path.substr(0, slash + 1);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail(ec, "make folder " + folder);
    return ActionResult::success();
}

ActionResult moveFolder(const std::string& from, const std::string& to) {
    ActionResult parents = makeParents(to);
    if (!parents.ok()) return parents;
    std::error_code ec;
    if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) return fail(ENOENT, "move " + from);

    // An existing folder takes the source inside it, as a file manager's move does.
    fs::path target = to;
    if (fs::is_directory(to, ec)) {
        fs::path name = fs::path(from).lexically_normal().filename();
        if (name.empty()) name = fs::path(from).lexically_normal().parent_path().filename();
        target = fs::path(to) / name;
    }
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found)
        return fail(EEXIST, "move to " + target.string());

    fs::rename(from, target, ec);
    if (!ec) return ActionResult::success();
    if (ec.value() != EXDEV) return fail(ec, "move " + from + " to " + target.string());

    // Another file system: a complete copy first, renamed into place, then the source goes.
    const std::string temp = freshNameBeside(target.string());
    fs::copy(from, temp, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (!ec) fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove_all(temp, ignored);
        return fail(ec, "copy " + from + " to " + target.string());
    }
    fs::remove_all(from, ec);
    if (ec) return fail(ec, "remove " + from);
    return ActionResult::success();
}

}  // namespace hv::ukxc
