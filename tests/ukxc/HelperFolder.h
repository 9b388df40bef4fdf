#pragma once
// A program folder of its own for each ukxc test: copies of ukxc, kxc and the stand-ins under the
// build tree (whose folders only root can change, unlike the shared temporary folder), a per-user
// folder, and a runner that starts a program there, optionally as another user, and collects its
// standard output and exit status.
#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace hv::test {

struct RunResult {
    int status = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

class HelperFolder {
public:
    static constexpr uid_t kNobody = 65534;

    HelperFolder() {
        std::filesystem::create_directories(HV_TEST_SANDBOX);
        std::string templ = std::string(HV_TEST_SANDBOX) + "/helper-XXXXXX";
        root_ = ::mkdtemp(templ.data());
        ::chmod(root_.c_str(), 0755);
        for (const char* name : {"ukxc", "kxc", "Renovex", "KxToolbar"})
            std::filesystem::copy_file(std::string(HV_TEST_PROGRAM_DIR) + "/" + name, program(name));
        std::filesystem::create_directories(user());
        std::filesystem::create_directories(work());
    }
    ~HelperFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    HelperFolder(const HelperFolder&) = delete;
    HelperFolder& operator=(const HelperFolder&) = delete;

    const std::string& root() const { return root_; }
    std::string program(const std::string& name = "") const { return root_ + "/" + name; }
    std::string user() const { return root_ + "/user/"; }
    std::string work() const { return root_ + "/work/"; }

    // A shell script in the program folder (mode 0755).
    std::string script(const std::string& name, const std::string& body) const {
        const std::string path = program(name);
        std::filesystem::remove(path);
        std::ofstream(path) << "#!/bin/sh\n" << body;
        ::chmod(path.c_str(), 0755);
        return path;
    }
    // A fake pkexec that records its arguments, one "arg=" line each, into `log`, then ends with
    // `status`.
    std::string fakePkexec(const std::string& log, int status) const {
        return script("fake-pkexec", "for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done > '" + log + "'\nexit " +
                                         std::to_string(status) + "\n");
    }
    // A fake pkexec that runs the program it is given, as a real one does after a granted prompt.
    std::string passingPkexec(const std::string& log) const {
        return script("passing-pkexec", "echo granted > '" + log + "'\nexec \"$@\"\n");
    }

    void write(const std::string& path, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    static std::string await(const std::string& path) {
        for (int i = 0; i < 1000 && !exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return read(path);
    }

    // Runs ukxc of this folder with `args`; the per-user folder is this folder's; `env` adds or
    // replaces variables ("" removes one). `uid` other than 0 runs it as that user.
    RunResult ukxc(const std::vector<std::string>& args, std::map<std::string, std::string> env = {},
                   uid_t uid = 0) const {
        env.emplace("HORAVEL_USER_DIR", user());
        env.emplace("HORAVEL_PKEXEC", "");
        return run(program("ukxc"), args, env, uid);
    }

    static RunResult run(const std::string& exe, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env, uid_t uid) {
        std::map<std::string, std::string> vars;
        for (char** e = environ; *e; ++e) {
            std::string kv = *e;
            size_t eq = kv.find('=');
            if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
        }
        for (const auto& [k, v] : env) {
            if (v.empty()) vars.erase(k);
            else vars[k] = v;
        }
        std::vector<std::string> envStrings, argStrings{exe};
        for (const auto& [k, v] : vars) envStrings.push_back(k + "=" + v);
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<char*> envp, argv;
        for (auto& s : envStrings) envp.push_back(s.data());
        for (auto& s : argStrings) argv.push_back(s.data());
        envp.push_back(nullptr);
        argv.push_back(nullptr);

        std::string outFile = std::filesystem::temp_directory_path() / ("ukxc-out-" + std::to_string(::getpid()));
        std::string errFile = outFile + ".err";
        RunResult result;
        pid_t pid = ::fork();
        if (pid == 0) {
            int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            ::dup2(out, 1);
            ::dup2(err, 2);
            if (uid != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(99);
            ::execve(exe.c_str(), argv.data(), envp.data());
            ::_exit(98);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = read(outFile);
        result.err = read(errFile);
        std::filesystem::remove(outFile);
        std::filesystem::remove(errFile);
        return result;
    }

private:
    std::string root_;
};

// The tests that give root need a folder chain that only root can change, and root itself.
#define HV_REQUIRE_ROOT_FOLDER(folder)                                                          \
    do {                                                                                      \
        if (::geteuid() != 0) GTEST_SKIP() << "needs root";                                   \
        for (std::filesystem::path p = (folder).root(); !p.empty() && p != p.root_path();     \
             p = p.parent_path()) {                                                           \
            struct stat st {};                                                                \
            if (::stat(p.c_str(), &st) != 0 || st.st_uid != 0 || (st.st_mode & 022) != 0)    \
                GTEST_SKIP() << p << " can be changed by others than root";                   \
        }                                                                                     \
    } while (0)

}  // namespace hv::test
