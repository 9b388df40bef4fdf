// The bench program end to end: the chart as JSON on standard output, exit status 2 for bad
// options, the time per chart with --repeat.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

// Runs the bench executable as a child process and checks its exit status and both output streams.
// Each test passes its arguments to run, which hands back a BenchRun, and then searches the
// captured text for JSON fragments instead of parsing it. The tests share only the constant
// argument list kReadmeChart, which they copy before changing.
extern char** environ;

namespace {

// A status of -1 means that the child could not be started or did not exit normally, for instance
// when a signal ended it.
struct BenchRun {
    int status = -1;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sends the child's two streams to files in a fresh temporary folder, so a long output cannot
// block the child as a full pipe would. The files are read once waitpid has returned, then
// removed.
BenchRun run(std::vector<std::string> args) {
    args.insert(args.begin(), HV_BENCH_EXE);
    char dir[] = "/tmp/hvbench-XXXXXX";
    std::string folder = ::mkdtemp(dir);
    std::string outPath = folder + "/out", errPath = folder + "/err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // These pointers refer to the strings in args, which must stay unchanged until the spawn; the
    // list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    BenchRun r;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = slurp(outPath);
    r.err = slurp(errPath);
    ::unlink(outPath.c_str());
    ::unlink(errPath.c_str());
    ::rmdir(folder.c_str());
    return r;
}

// The search resumes one character after each hit, so overlapping matches count too.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

const std::vector<std::string> kReadmeChart = {"chart", "--date", "1990-05-17", "--time", "06:30:00", "--zone",
                                               "+05:30", "--tcorr", "0", "--lat", "10N01", "--lon", "076E16",
                                               "--gender", "M", "--ayanamsa", "0"};

TEST(HoravelBench, ChartAsOneJsonObject) {
    BenchRun r = run(kReadmeChart);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.front(), '{');
    EXPECT_EQ(r.out.substr(r.out.size() - 2), "}\n");
    EXPECT_EQ(count(r.out, "\"number\":"), 21);
    for (const char* key : {"\"bodies\":[", "\"ayanamsa\":23.7", "\"sunrise\":6.0", "\"sunset\":18.6"})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    // The Sun: sidereal Taurus, star 3 quarter 2, in the lagna's sign, direct.
    EXPECT_NE(r.out.find("{\"number\":2,\"sidereal\":32.1"), std::string::npos);
    // These follow from 32.1 degrees: 32.1 / 30 falls in the second sign; 32.1 / 13.333 falls in
    // the third star, 5.43 degrees into it, which is the second quarter of 3.333 degrees.
    EXPECT_NE(r.out.find("\"sign\":2,\"star\":3,\"quarter\":2,\"house\":1,\"retrograde\":false}"), std::string::npos);
    // Upagrahas have no house; the aprakasha points no tropical place.
    EXPECT_NE(r.out.find("\"house\":null,\"retrograde\":null}"), std::string::npos);
    EXPECT_NE(r.out.find("{\"number\":21,\"sidereal\":"), std::string::npos);
    EXPECT_NE(r.out.find("\"tropical\":null"), std::string::npos);
    // The traces stay off standard output; the panchanga fields compute charts of their own.
    EXPECT_EQ(count(r.out, "--retro-- "), 0);
    EXPECT_GE(count(r.err, "--retro-- "), 11);
}

TEST(HoravelBench, BadOptionsExitWithStatusTwo) {
    // In turn: no command, an unknown command, a chart lacking further options, and an unknown
    // option.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"nosuch"}, {"chart", "--date", "1990-05-17"}, {"chart", "--bogus", "1"}}) {
        BenchRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: horavel-bench"), std::string::npos) << r.err;
    }
    std::vector<std::string> args = kReadmeChart;
    // Index 4 is the value after "--time", so the order of kReadmeChart matters here.
    args[4] = "25:00:00";
    BenchRun r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--time must be HH:MM:SS"), std::string::npos) << r.err;
}

TEST(HoravelBench, RepeatPrintsTheTimePerChart) {
    std::vector<std::string> args = kReadmeChart;
    args.insert(args.end(), {"--repeat", "20"});
    BenchRun r = run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind from position 0 matches only at the start, making this a prefix test.
    EXPECT_EQ(r.out.rfind("{\"repeat\":20,\"microseconds_per_chart\":", 0), 0u) << r.out;
    // Unlike the single chart, a repeated run must leave no traces on standard error.
    EXPECT_EQ(r.err, "");
}

}  // namespace
