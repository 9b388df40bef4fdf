#include "foundation/FileBytes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "foundation/Errors.h"

namespace hv::files {

namespace {

[[noreturn]] void fail(const std::string& path, int err) {
    throw IoError(path + " (" + std::strerror(err) + ")");
}

// Closes the descriptor and removes the unfinished file unless released.
class PendingFile {
public:
    PendingFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PendingFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void release() { path_.clear(); }

private:
    int fd_;
    std::string path_;
};

bool writeFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The file that is really written: the target of a symbolic link, else the path itself.
std::string targetOf(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec)) {
        auto target = std::filesystem::weakly_canonical(path, ec);
        if (!ec) return target.string();
    }
    return path;
}

// Removes what killed rewrites of `target` left: "<name>.tmp<pid>-<n>" beside it, of a process that
// no longer runs (a live one may be writing it now). Runs after every write, so the folder is read
// with the plain directory calls.
void removeStaleTemps(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view rest = name.substr(prefix.size());
        const size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size() || dash > 10 ||
            rest.find_first_not_of("0123456789-") != std::string_view::npos ||
            rest.find('-', dash + 1) != std::string_view::npos)
            continue;
        const long pid = std::stol(std::string(rest.substr(0, dash)));
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Copies the rest of the open file in to out, inside the kernel where it can; false with errno
// set on failure.
bool copyFully(int in, int out) {
    bool kernel = true;
    char buf[65536];
    while (true) {
        if (kernel) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t{1} << 30, 0);
            if (n > 0) continue;
            if (n == 0) return true;
            if (errno == EINTR) continue;
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EPERM)
                return false;
            kernel = false;  // a file system pair the call does not serve: through user space
        }
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        if (!writeFully(out, std::string_view(buf, static_cast<size_t>(n)))) return false;
    }
}

// Replaces the file at path with what fill writes into a fresh file beside it (fill returns false
// with errno set on failure): the new file is synced and renamed over the old one, which keeps its
// owner and permissions.
template <typename Fill>
void replaceFile(const std::string& path, const std::string& target, const struct stat* old, Fill fill) {
    // A fresh name next to the target, so that the rename stays within one file system.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // A folder that takes no new file fails the write: rewriting the file in place could leave it
        // half written.
        if (fd < 0 && errno != EEXIST) fail(path, errno);
    }
    if (fd < 0) fail(path, EEXIST);
    PendingFile pending(fd, temp);
    if (old) {
        (void)::fchown(fd, old->st_uid, old->st_gid);
        (void)::fchmod(fd, old->st_mode & 07777);
    }
    if (!fill(fd) || ::fsync(fd) != 0) fail(path, errno);
    if (pending.close() != 0) fail(path, errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) fail(path, errno);
    pending.release();
    removeStaleTemps(target);
}

// The target's status; false when it does not exist. A folder, or a status that cannot be read,
// fails the write.
bool statTarget(const std::string& path, const std::string& target, struct stat& st) {
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT) fail(path, errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) fail(path, EISDIR);
    return true;
}

}  // namespace

std::string readAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        fail(path, err);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        fail(path, EISDIR);
    }
    // Straight into the string: as many bytes as the file holds, and on while it grows.
    std::string out(st.st_size > 0 ? static_cast<size_t>(st.st_size) : size_t{4096}, '\0');
    size_t have = 0;
    while (true) {
        if (have == out.size()) out.resize(out.size() * 2);
        ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            fail(path, err);
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(have);
    return out;
}

void writeAll(const std::string& path, std::string_view bytes, bool append) {
    const std::string target = targetOf(path);
    struct stat old {};
    const bool exists = statTarget(path, target, old);

    std::string content;
    // An old file that cannot be read is never replaced by its tail alone.
    if (append && exists) {
        content = readAll(target);
        content.append(bytes);
        bytes = content;
    }
    replaceFile(path, target, exists ? &old : nullptr, [&](int fd) { return writeFully(fd, bytes); });
}

void writeInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) fail(path, errno);
    struct stat st {};
    // Truncating only a file that holds bytes: emptying an empty file would make the file system
    // write the new content out at close (the replace-by-truncate safeguard), which costs the run.
    bool ok = ::fstat(fd, &st) == 0 && (st.st_size == 0 || ::ftruncate(fd, 0) == 0) && writeFully(fd, bytes);
    const int err = errno;
    if (::close(fd) != 0 && ok) fail(path, errno);
    if (!ok) fail(path, err);
}

void copy(const std::string& source, const std::string& path) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) fail(source, errno);
    struct CloseIn {
        int fd;
        ~CloseIn() { ::close(fd); }
    } closeIn{in};
    struct stat from {};
    if (::fstat(in, &from) != 0) fail(source, errno);
    if (S_ISDIR(from.st_mode)) fail(source, EISDIR);

    const std::string target = targetOf(path);
    struct stat old {};
    const bool exists = statTarget(path, target, old);
    replaceFile(path, target, exists ? &old : nullptr, [&](int fd) { return copyFully(in, fd); });
}

}  // namespace hv::files
