#include "foundation/UKXC.h"

#include <gtest/gtest.h>

#include <csignal>

#include "foundation/Messages.h"
#include "tests/platform/system/ScriptFixture.h"
#include "tests/support/Sandbox.h"

using namespace hv;
using hv::test::ScriptFolder;

namespace {

// A stand-in ukxc in the sandbox's program folder that records its arguments and ends with status.
std::string installUkxc(const hv::test::Sandbox& sandbox, int status) {
    const std::string log = sandbox.root() + "/ukxc.log";
    sandbox.write("program/ukxc",
                  "#!/bin/sh\n{ echo \"cwd=$(pwd)\"; for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done; } > '" + log +
                      "'\nexit " + std::to_string(status) + "\n");
    std::filesystem::permissions(sandbox.program() + "ukxc", std::filesystem::perms::owner_all);
    return log;
}

}  // namespace

TEST(UKXC, EachCommandSendsItsWordAndArgumentsAndReturnsTheExitStatus) {
    hv::test::Sandbox sandbox;
    ScopedRecordingSink sink;
    const std::string log = installUkxc(sandbox, 0);
    const std::string cwd = "cwd=" + sandbox.program().substr(0, sandbox.program().size() - 1) + "\n";
    struct Case {
        std::function<int()> call;
        std::string args;
    } cases[] = {
        {[] { return UKXC::pCallUMElevate(); }, "arg=cum\n"},
        {[] { return UKXC::pCallKXToolbarElevate(); }, "arg=KXT\n"},
        {[] { return UKXC::pCallElevate("/opt/my app/Renovex", "12 & x"); }, "arg=eef\narg=/opt/my app/Renovex\narg=12 & x\n"},
        {[] { return UKXC::pCopyElevate("/a b", "/c"); }, "arg=emf\narg=/a b\narg=/c\n"},
        {[] { return UKXC::pMoveElevate("/a", "/c d"); }, "arg=emf\narg=/a\narg=/c d\n"},
        {[] { return UKXC::pMoveDirectory("/x", "/y"); }, "arg=emd\narg=/x\narg=/y\n"},
        {[] { return UKXC::pAddKeyInRegistry(UKXC::HKEY_LOCAL_USER, "Software\\Orv", "Path", "C:\\a b"); },
         "arg=ear\narg=1\narg=Software\\Orv\narg=Path\narg=C:\\a b\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(log);
        EXPECT_EQ(c.call(), 0);
        EXPECT_EQ(sandbox.read("ukxc.log"), cwd + c.args);
    }
    EXPECT_TRUE(sink->entries().empty());
}

// A value is one argument as it stands; one holding a double quote, which the logged command text
// cannot quote, is refused: it never reaches the helper split into more arguments.
TEST(UKXC, ValuesAreArgumentsAndAQuoteIsRefused) {
    hv::test::Sandbox sandbox;
    ScopedRecordingSink sink;
    const std::string log = installUkxc(sandbox, 0);
    EXPECT_EQ(UKXC::pCopyElevate("/a  'b' $(c) \\", "--x"), 0);
    EXPECT_NE(sandbox.read("ukxc.log").find("arg=emf\narg=/a  'b' $(c) \\\narg=--x\n"), std::string::npos);
    std::filesystem::remove(log);
    testing::internal::CaptureStderr();
    EXPECT_EQ(UKXC::pCallElevate("/opt/x", "v\" \"--evil"), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(UKXC::pAddKeyInRegistry(1, "Software", "Path", "C:\\a\"b"), -1);
    EXPECT_EQ(UKXC::pMoveDirectory(std::string("/a\0b", 4), "/c"), -1);
    EXPECT_FALSE(std::filesystem::exists(log));
    ASSERT_EQ(sink->criticals().size(), 3u);
    EXPECT_EQ(sink->criticals()[0].rfind("UKXC failed!: ", 0), 0u);
}

TEST(UKXC, TheHelpersStatusReachesTheCaller) {
    hv::test::Sandbox sandbox;
    ScopedRecordingSink sink;
    installUkxc(sandbox, 3);  // the documented status of a refused elevation prompt
    EXPECT_EQ(UKXC::pCallUMElevate(), 3);
    EXPECT_TRUE(sink->entries().empty());
}

TEST(UKXC, AMissingHelperIsReported) {
    hv::test::Sandbox sandbox;
    ScopedRecordingSink sink;
    EXPECT_EQ(UKXC::pCallUMElevate(), -1);
    ASSERT_EQ(sink->criticals().size(), 1u);
    EXPECT_EQ(sink->criticals()[0].rfind("UKXC failed!: ", 0), 0u);
}

TEST(UKXC, AWaitThatFailsIsReported) {
    hv::test::Sandbox sandbox;
    ScopedRecordingSink sink;
    installUkxc(sandbox, 0);
    // With SIGCHLD ignored the helper is reaped by the system, so waiting for it fails.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGCHLD, &ignore, &previous);
    const int status = UKXC::pCallUMElevate();
    ::sigaction(SIGCHLD, &previous, nullptr);
    EXPECT_EQ(status, -1);
    ASSERT_EQ(sink->criticals().size(), 1u);
    EXPECT_EQ(sink->criticals()[0].rfind("UKXC failed!: ", 0), 0u);
}
