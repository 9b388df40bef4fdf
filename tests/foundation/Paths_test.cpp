#include "foundation/Paths.h"

#include <gtest/gtest.h>

#include "foundation/UserFolders.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedEnv.h"

using namespace hv;

TEST(Paths, JoinAndNormalize) {
    EXPECT_EQ(paths::join("/a/b/", "\\replog.db"), "/a/b/replog.db");
    EXPECT_EQ(paths::normalize("a\\\\b//c"), "a/b/c");
}

TEST(Paths, OverridesPointEveryFolderIntoTheSandbox) {
    test::Sandbox box;
    EXPECT_EQ(paths::userDir(), box.user());
    EXPECT_EQ(paths::dataDir(), box.data());
    EXPECT_EQ(paths::tempDir(), box.temp());
    EXPECT_TRUE(paths::makeDirs(box.user() + "DATA/CDATA/USER"));
    EXPECT_TRUE(box.exists("user/DATA/CDATA/USER"));
}

TEST(Paths, TheUserFoldersFollowTheEnvironmentInOrder) {
    struct Case {
        const char *appdata, *xdg, *home, *userDir, *name, *expected;
    };
    const Case cases[] = {
        {"/ad\\x", "/xdg", "/h", nullptr, "HoravelLite", "/ad/x/HoravelLite/"},
        {nullptr, "/xdg/", "/h", nullptr, "HoravelLite", "/xdg/HoravelLite/"},
        {nullptr, nullptr, "/h", nullptr, "Other", "/h/.local/share/Other/"},
        {nullptr, nullptr, nullptr, nullptr, "HoravelLite", "/tmp/.local/share/HoravelLite/"},
        // The main program's folder may be moved; another program's name stays below the data folder.
        {"/ad", "", "/h", "/sandbox/user", "HoravelLite", "/sandbox/user/"},
        {"/ad", "", "/h", "/sandbox/user", "OtherApp", "/ad/OtherApp/"},
    };
    for (const Case& c : cases) {
        hv::test::ScopedEnv env{
            {"APPDATA", c.appdata}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}, {"HORAVEL_USER_DIR", c.userDir}};
        EXPECT_EQ(paths::namedUserFolder(c.name), c.expected) << c.name << " " << (c.appdata ? c.appdata : "-");
    }
    hv::test::ScopedEnv env{{"APPDATA", "/ad"}, {"HORAVEL_USER_DIR", nullptr}};
    EXPECT_EQ(paths::userAppDir(), "/ad/");
    EXPECT_EQ(paths::userDir(), "/ad/HoravelLite/");
}
