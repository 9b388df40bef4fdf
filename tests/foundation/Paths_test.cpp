#include "foundation/Paths.h"

#include <stdlib.h>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/UserFolders.h"
#include "tests/support/Sandbox.h"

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

// Sets environment variables for the object's lifetime ("" unsets), restoring the old values.
class EnvironmentValues {
public:
    EnvironmentValues(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (auto [name, value] : values) {
            const char* old = ::getenv(name);
            old_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (*value) ::setenv(name, value, 1);
            else ::unsetenv(name);
        }
    }
    ~EnvironmentValues() {
        for (auto& [name, value] : old_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> old_;
};

TEST(Paths, TheUserFoldersFollowTheEnvironmentInOrder) {
    struct Case {
        const char *appdata, *xdg, *home, *userDir, *name, *expected;
    };
    const Case cases[] = {
        {"/ad\\x", "/xdg", "/h", "", "HoravelLite", "/ad/x/HoravelLite/"},
        {"", "/xdg/", "/h", "", "HoravelLite", "/xdg/HoravelLite/"},
        {"", "", "/h", "", "Other", "/h/.local/share/Other/"},
        {"", "", "", "", "HoravelLite", "/tmp/.local/share/HoravelLite/"},
        // The main program's folder may be moved; another program's name stays below the data folder.
        {"/ad", "", "/h", "/sandbox/user", "HoravelLite", "/sandbox/user/"},
        {"/ad", "", "/h", "/sandbox/user", "OtherApp", "/ad/OtherApp/"},
    };
    for (const Case& c : cases) {
        EnvironmentValues env{{"APPDATA", c.appdata}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home},
                              {"HORAVEL_USER_DIR", c.userDir}};
        EXPECT_EQ(paths::namedUserFolder(c.name), c.expected) << c.name << " " << c.appdata;
    }
    EnvironmentValues env{{"APPDATA", "/ad"}, {"HORAVEL_USER_DIR", ""}};
    EXPECT_EQ(paths::userAppDir(), "/ad/");
    EXPECT_EQ(paths::userDir(), "/ad/HoravelLite/");
}
