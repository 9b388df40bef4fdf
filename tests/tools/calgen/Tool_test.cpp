// The calgen program itself: the files it writes are the ones the build laid out.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "foundation/FileBytes.h"
#include "tests/support/Sandbox.h"
#include "tests/tools/calgen/CalendarSupport.h"

// POSIX leaves this declaration to the program; runTool passes it on so that the tool runs in the
// test's own environment.
extern char** environ;

using namespace hv;

namespace {

// A failed start or an end by signal gives -1, which no exit status (0 to 255) can equal.
int runTool(std::vector<std::string> args) {
    args.insert(args.begin(), CALGEN_EXE);
    std::vector<char*> argv;
    // The pointers are taken after the insert above, which may move the strings; args must then
    // stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, CALGEN_EXE, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST(CalgenTool, WritesTheLaidOutFiles) {
    test::Sandbox box;
    const std::string out = box.temp() + "CALENDARS";
    ASSERT_EQ(runTool({out}), 0);
    for (const char* name : {"KxmalMethod1Calendar.dat", "KxtamMethod1Calendar.dat", "KxtelMethod1Calendar.dat"})
        EXPECT_EQ(files::readAll(out + "/" + name), files::readAll(test::builtCalendar(name))) << name;
    EXPECT_EQ(runTool({}), 2);
}
