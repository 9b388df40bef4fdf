/*
 * Opens an address with recorder scripts in place of the browser and of xdg-open, then reads from
 * their logs what they were given. The browser is named by its full path, while xdg-open is looked
 * up by name, so its test puts the script's folder in front of PATH.
 */
#include "platform/system/UrlOpener.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "tests/platform/system/ScriptFixture.h"

using namespace hv::platform;
using hv::test::ScriptFolder;

namespace {

// Puts a folder in front of PATH for the lifetime of the object.
class PathPrefix {
public:
    explicit PathPrefix(const std::string& folder) {
        const char* old = ::getenv("PATH");
        // Copied, because the setenv below may invalidate the pointer from getenv.
        old_ = old ? old : "";
        ::setenv("PATH", (folder + ":" + old_).c_str(), 1);
    }
    ~PathPrefix() { ::setenv("PATH", old_.c_str(), 1); }

private:
    std::string old_;
};

const std::string kAddress = "https://example.invalid/q?a=1&b=\"two\";echo 'x' $(id)";

}  // namespace

TEST(UrlOpener, NamedBrowserGetsTheAddressAsOneArgument) {
    ScriptFolder dir;
    std::string browser = dir.recorder("my browser", dir.root() + "/browser.log");
    ProcessResult r = openUrl(browser, kAddress);
    ASSERT_TRUE(r.started) << r.error;
    std::string log = ScriptFolder::awaitFile(dir.root() + "/browser.log");
    EXPECT_NE(log.find("\narg=" + kAddress + "\n"), std::string::npos) << log;
    // One line end for the folder and one for the address; an address split in two would add a
    // third.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}

TEST(UrlOpener, WithoutAnExistingBrowserTheDesktopOpenerIsUsed) {
    ScriptFolder dir;
    dir.recorder("xdg-open", dir.root() + "/xdg.log");
    PathPrefix prefix(dir.root());
    for (const std::string& browser : {std::string(""), dir.root() + "/absent-browser"}) {
        // Without this the second round would find the first round's log and pass without a start.
        std::filesystem::remove(dir.root() + "/xdg.log");
        ProcessResult r = openUrl(browser, kAddress);
        ASSERT_TRUE(r.started) << r.error;
        std::string log = ScriptFolder::awaitFile(dir.root() + "/xdg.log");
        EXPECT_NE(log.find("\narg=" + kAddress + "\n"), std::string::npos) << log;
    }
}
