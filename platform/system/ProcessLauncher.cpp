#include "platform/system/ProcessLauncher.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace hv::platform {

namespace {

bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// argv as the C interface wants it; the strings stay owned by the caller's vectors.
std::vector<char*> makeArgv(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

std::string describe(const std::string& program, int err) { return program + ": " + ::strerror(err); }

// The program folder (HORAVEL_PROGRAM_DIR, else the running executable's folder), with "/".
std::string programFolder() {
    const char* env = std::getenv("HORAVEL_PROGRAM_DIR");
    if (env && *env) return std::string(env) + "/";
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    std::string exe(buf, static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

}  // namespace

std::string findProgram(const std::string& name) {
    if (name.empty()) return "";
    // The report run names the report viewer as the Windows program; ours is kxview in the program folder.
    if (name == "KXVIEW.EXE") return findProgram(programFolder() + "kxview");
    if (name.find('/') != std::string::npos) return isExecutableFile(name) ? name : "";
    const char* pathEnv = std::getenv("PATH");
    std::string path = pathEnv ? pathEnv : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string dir = end > start ? path.substr(start, end - start) : std::string(".");
        std::string candidate = dir + "/" + name;
        if (isExecutableFile(candidate)) return candidate;
        start = end + 1;
    }
    return "";
}

ProcessResult startDetached(const std::string& program, const std::vector<std::string>& args,
                            const std::string& workDir) {
    ProcessResult result;
    const std::string resolved = findProgram(program);
    if (resolved.empty()) {
        result.error = describe(program, ENOENT);
        return result;
    }
    // Everything the children use is prepared here: after fork only async-signal-safe calls.
    std::vector<char*> argv = makeArgv(resolved, args);
    const char* dir = workDir.empty() ? nullptr : workDir.c_str();

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        result.error = describe(program, errno);
        return result;
    }
    pid_t child = ::fork();
    if (child < 0) {
        int err = errno;
        ::close(report[0]);
        ::close(report[1]);
        result.error = describe(program, err);
        return result;
    }
    if (child == 0) {
        // The intermediate child ends at once, so the program is reparented and never a zombie.
        ::close(report[0]);
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            int err = 0;
            if (dir && ::chdir(dir) != 0) err = errno;
            if (err == 0) {
                ::execve(argv[0], argv.data(), environ);
                err = errno;
            }
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
            ::_exit(127);
        }
        if (grandchild < 0) {
            int err = errno;
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The write end closes on a successful exec, so end of file means the program runs.
    int err = 0;
    ssize_t n;
    do {
        n = ::read(report[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n == static_cast<ssize_t>(sizeof err)) {
        result.error = describe(program, err);
        return result;
    }
    result.started = true;
    return result;
}

ProcessResult runAndWait(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir) {
    ProcessResult result;
    const std::string resolved = findProgram(program);
    if (resolved.empty()) {
        result.error = describe(program, ENOENT);
        return result;
    }
    std::vector<char*> argv = makeArgv(resolved, args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    pid_t pid = 0;
    int err = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        result.error = describe(program, err);
        return result;
    }
    result.started = true;
    int status = 0;
    pid_t r;
    while ((r = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (r < 0) {
        result.error = describe(program, errno);
        return result;
    }
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

}  // namespace hv::platform
