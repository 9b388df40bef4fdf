/*
 * Runs the programs of HV_TEST_PROGRAM_DIR through runAndWait and judges them by their exit status
 * and by the files they leave. Each test works in a ScriptFolder of its own, which is removed with
 * its content when the test ends. Two programs find that folder through HORAVEL_USER_DIR; the
 * third is given its paths as arguments.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/system/ProcessLauncher.h"
#include "tests/platform/system/ScriptFixture.h"
#include "tests/support/ScopedEnv.h"

using hv::platform::runAndWait;
using hv::test::ScopedEnv;
using hv::test::ScriptFolder;

namespace {

std::string program(const std::string& name) { return std::string(HV_TEST_PROGRAM_DIR) + "/" + name; }

}  // namespace

TEST(StandinPrograms, TheUpdateManagerAndTheToolbarRecordHowTheyWereStarted) {
    ScriptFolder dir;
    ScopedEnv env{{"HORAVEL_USER_DIR", dir.root().c_str()}};
    for (const char* name : {"Renovex", "KxToolbar"}) {
        auto r = runAndWait(program(name), {"10256", "two words", ""}, dir.root());
        EXPECT_EQ(r.exitStatus, 0) << name;
        // The empty third argument must still give an "arg=" line of its own.
        EXPECT_EQ(ScriptFolder::awaitFile(dir.root() + "/" + name + ".args"),
                  "cwd=" + dir.root() + "\narg=10256\narg=two words\narg=\n")
            << name;
    }
    // A record that cannot be written is a failure.
    ScopedEnv nowhere{{"HORAVEL_USER_DIR", "/proc/no-such-folder"}};
    EXPECT_EQ(runAndWait(program("Renovex"), {"10256"}).exitStatus, 1);
}

TEST(StandinPrograms, TheFileWorkerRefusesWhatItCannotRead) {
    ScriptFolder dir;
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 22 answers a malformed command: no verb, an unknown one, too few arguments, or "x"
    // where the call below passes "0". Status 2 answers a well-formed command whose source is
    // absent.
    const std::vector<Case> cases{
        {{}, 22},
        {{"erase", "a"}, 22},
        {{"copy", "only-one"}, 22},
        {{"regadd", "x", "k", "n", "v", dir.root() + "/registry.ini"}, 22},
        {{"regadd", "1", "k", "n", "v"}, 22},
        {{"start"}, 22},
        {{"copy", dir.root() + "/absent", dir.root() + "/to"}, 2},
        {{"start", dir.root() + "/absent"}, 2},
    };
    for (const Case& c : cases) {
        auto r = runAndWait(program("kxc"), c.args);
        EXPECT_EQ(r.exitStatus, c.status) << (c.args.empty() ? "" : c.args[0]);
    }
    auto r = runAndWait(program("kxc"), {"regadd", "0", "Software\\K", "Name", "v", dir.root() + "/registry.ini"});
    EXPECT_EQ(r.exitStatus, 0);
    std::ifstream in(dir.root() + "/registry.ini");
    const std::string store((std::istreambuf_iterator<char>(in)), {});
    // With "0" as its first argument, regadd files the key under HKEY_LOCAL_MACHINE.
    EXPECT_NE(store.find("[HKEY_LOCAL_MACHINE\\Software\\K]"), std::string::npos) << store;
}
