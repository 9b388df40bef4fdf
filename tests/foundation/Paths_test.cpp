#include "foundation/Paths.h"

#include <gtest/gtest.h>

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
