/*
 * Starts real shell scripts and checks what the launcher hands them and what it reports back. A
 * recorder script logs its folder and arguments, and the log is compared with a text built from
 * the same list, so any splitting or shell expansion on the way shows as a difference. The last
 * test covers splitCommandLine, which makes such a list from one line and starts nothing.
 */
#include "platform/system/ProcessLauncher.h"

#include <errno.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/platform/system/ScriptFixture.h"

using namespace hv::platform;
using hv::test::ScriptFolder;

namespace {

// A shell would split, unquote or run parts of these; the empty last entry would be easy to drop.
const std::vector<std::string> kHostileArgs = {
    "https://example.invalid/a?x=1&y=2;rm -rf /", "it's \"quoted\"", "$(touch pwned) `id`", "two  blanks", ""};

std::string expectedArgs(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) out += "arg=" + a + "\n";
    return out;
}

}  // namespace

TEST(ProcessLauncher, DetachedStartPassesEveryArgumentUnchangedAndLeavesNoZombie) {
    ScriptFolder dir;
    std::string log = dir.root() + "/log";
    std::string prog = dir.recorder("prog", log);
    ProcessResult r = startDetached(prog, kHostileArgs, dir.root());
    ASSERT_TRUE(r.started) << r.error;
    // The start does not wait for the program, so the log must be awaited; the recorder renames it
    // into place when complete.
    std::string content = ScriptFolder::awaitFile(log);
    EXPECT_EQ(content, "cwd=" + dir.root() + "\n" + expectedArgs(kHostileArgs));
    // The program ran in this folder, so an executed `touch pwned` would have left its file here.
    EXPECT_FALSE(std::filesystem::exists(dir.root() + "/pwned"));
    // The program was reparented: this process has no child left to reap.
    errno = 0;
    // A result of 0 would mean a child still running, and a process id one that had ended
    // unreaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(ProcessLauncher, FailuresToStartAreReported) {
    ScriptFolder dir;
    std::string notExecutable = dir.root() + "/plain";
    std::ofstream(notExecutable) << "data";
    for (const std::string& prog : {dir.root() + "/missing", notExecutable, std::string("no-such-program-hv")}) {
        ProcessResult detached = startDetached(prog, {});
        EXPECT_FALSE(detached.started) << prog;
        EXPECT_FALSE(detached.error.empty()) << prog;
        ProcessResult waited = runAndWait(prog, {});
        EXPECT_FALSE(waited.started) << prog;
        EXPECT_FALSE(waited.error.empty()) << prog;
    }
    // A working folder that does not exist stops the start too.
    ProcessResult r = startDetached(dir.recorder("prog", dir.root() + "/log"), {}, dir.root() + "/nowhere");
    // The recorder itself can be run, so the absent folder is the sole reason to fail.
    EXPECT_FALSE(r.started);
}

TEST(ProcessLauncher, RunAndWaitHandsBackTheExitStatus) {
    ScriptFolder dir;
    std::string log = dir.root() + "/log";
    ProcessResult r = runAndWait(dir.recorder("prog", log, 3), kHostileArgs, dir.root());
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_EQ(ScriptFolder::awaitFile(log), "cwd=" + dir.root() + "\n" + expectedArgs(kHostileArgs));

    ProcessResult killed = runAndWait(dir.script("killer", "kill -9 $$\n"), {});
    // A program ended by a signal did start; it has no exit status, hence -1 beside the signal
    // number.
    ASSERT_TRUE(killed.started);
    EXPECT_EQ(killed.exitStatus, -1);
    EXPECT_EQ(killed.signal, 9);
}

TEST(ProcessLauncher, BareNamesAreFoundInPath) {
    EXPECT_EQ(findProgram("sh").front(), '/');
    EXPECT_EQ(findProgram("no-such-program-hv"), "");
    EXPECT_EQ(findProgram(""), "");
    ProcessResult r = runAndWait("sh", {"-c", "exit 7"});
    EXPECT_EQ(r.exitStatus, 7);
}

#include "platform/system/CommandLine.h"

// Quoted text joins what touches it, so a"b c"d is the one word `ab cd`, and "" is an empty word.
TEST(CommandLine, QuotedFieldsBecomeOneArgumentEach) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"ukxc cum", {"ukxc", "cum"}},
        {"ukxc eef \"/a b/c  d.exe\" \"x&y;z\"", {"ukxc", "eef", "/a b/c  d.exe", "x&y;z"}},
        {"  KXVIEW.EXE \"\"  \"it's\"\t", {"KXVIEW.EXE", "", "it's"}},
        {"a\"b c\"d", {"ab cd"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitCommandLine(c.line), c.words) << c.line;
}
