#pragma once
// Runs the bench program (HV_BENCH_EXE) as a child process in a temporary folder of its own: its
// standard output and error go to files there, and a report lands in <root>/report.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace hv::test {

// Real births of both genders and hemispheres, east and west of Greenwich, each with a chart style
// of its own.
struct RealBirth {
    const char *date, *time, *zone, *lat, *lon, *gender, *style;
};
inline constexpr RealBirth kRealBirths[] = {
    {"1990-05-17", "06:30:00", "+05:30", "10N01", "076E16", "M", "1"},
    {"1975-11-02", "23:50:00", "-05:00", "40N43", "074W00", "F", "2"},
    {"2003-01-09", "04:05:00", "+10:00", "33S52", "151E12", "F", "3"},
    {"1948-08-15", "00:10:00", "+05:30", "28N36", "077E12", "M", "4"},
    {"2015-12-31", "12:00:00", "+00:00", "51N30", "000W07", "M", "5"},
};

struct BenchResult {
    int status = -1;
    std::string out;
};

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class BenchFolder {
public:
    BenchFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "hvreport-XXXXXX").string();
        root = ::mkdtemp(templ.data());
        out = root + "/report";
    }
    ~BenchFolder() { std::filesystem::remove_all(root); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    BenchResult bench(std::vector<std::string> args) const {
        args.insert(args.begin(), HV_BENCH_EXE);
        const std::string stdoutPath = root + "/stdout", stderrPath = root + "/stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        BenchResult r;
        pid_t pid;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        r.out = slurp(stdoutPath);
        return r;
    }

    // The report files and the viewer index of the output folder.
    std::vector<std::string> reportFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(out)) {
            const std::string n = e.path().filename().string();
            if (n.rfind("HV", 0) == 0 || n.rfind("KxviewCall", 0) == 0) names.push_back(n);
        }
        return names;
    }

    std::string root, out;
};

}  // namespace hv::test
