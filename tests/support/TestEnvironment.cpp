// Linked into every test executable: before any test runs, points the folder variables at the
// executable's own sandbox under the build tree (unless the caller set them), so that no test
// touches the real per-user folder, and lets Qt run without a display. In the executables that host
// Qt WebEngine it also ends, at exit, every process the tests left below it (endStrayProcesses).
#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

#ifdef HV_TEST_ENDS_STRAY_PROCESSES
// The parent of every process on the machine, from /proc/<pid>/stat.
std::map<pid_t, pid_t> parents() {
    std::map<pid_t, pid_t> out;
    DIR* proc = ::opendir("/proc");
    if (!proc) return out;
    while (dirent* e = ::readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
        if (pid <= 0) continue;
        std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The command name in brackets may hold blanks: the parent is the second field after it.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2) out[pid] = ppid;
    }
    ::closedir(proc);
    return out;
}

std::set<pid_t> descendants(pid_t root) {
    const std::map<pid_t, pid_t> up = parents();
    std::set<pid_t> found{root};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [pid, ppid] : up)
            if (found.count(ppid) && found.insert(pid).second) grew = true;
    }
    found.erase(root);
    return found;
}

// Qt WebEngine can leave a renderer behind when a page goes before its renderer has started: it
// never ends, and it holds this executable's standard output open, so ctest would wait for ever.
// As the subreaper of everything it starts, the test executable inherits such orphans and ends
// them (and anything else still running below it) when it exits. Only there: elsewhere the tests
// check that a detached program is left to the system, as the programs leave it.
void endStrayProcesses() {
    const pid_t self = ::getpid();
    for (int round = 0; round < 50; ++round) {
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        const std::set<pid_t> left = descendants(self);
        if (left.empty()) return;
        for (pid_t pid : left) ::kill(pid, SIGKILL);
        ::usleep(20000);
    }
}
#endif

struct TestEnvironment {
    TestEnvironment() {
        setenv("HORAVEL_USER_DIR", HV_TEST_SANDBOX "/user/", 0);
        setenv("HORAVEL_TEMP_DIR", HV_TEST_SANDBOX "/tmp/", 0);
        setenv("HORAVEL_PROGRAM_DIR", HV_TEST_PROGRAM_DIR, 0);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The web engine refuses its sandbox as root; only tests relax it, never the program.
        if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
#ifdef HV_TEST_ENDS_STRAY_PROCESSES
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        std::atexit(endStrayProcesses);
#endif
    }
} environment;

}  // namespace
