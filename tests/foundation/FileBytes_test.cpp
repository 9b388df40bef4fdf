#include "foundation/FileBytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/Errors.h"
#include "tests/support/Sandbox.h"

using namespace hv;

// A folder that takes no new file fails the write and keeps the old file whole (a rewrite in
// place could be cut short and leave it empty). Run in a child without root's rights, since
// permissions do not bind root.
TEST(FileBytes, AFolderThatTakesNoNewFileFailsAndKeepsTheOldFile) {
    test::Sandbox box;
    const std::string folder = box.root() + "/locked/";
    std::filesystem::create_directories(folder);
    box.write("locked/Settings.dat", "old content");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((folder + "Settings.dat").c_str(), 65534, 65534), 0);
        ::chmod(box.root().c_str(), 0711);  // the child may pass through the sandbox
    }
    ::chmod(folder.c_str(), 0555);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        try {
            files::writeAll(folder + "Settings.dat", "new content");
        } catch (const IoError&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail";
    EXPECT_EQ(box.read("locked/Settings.dat"), "old content");
}

// What killed rewrites of a file left beside it goes at its next write; a live writer's file and
// the files of other names stay.
TEST(FileBytes, TheNextWriteRemovesTheTemporaryFilesOfKilledRewrites) {
    test::Sandbox box;
    const std::string dir = box.user();
    const std::string live = "Settings.dat.tmp" + std::to_string(::getpid()) + "-77";
    for (const std::string& name :
         {std::string("Settings.dat.tmp2147483646-0"), std::string("Settings.dat.tmp2147483646-12"), live,
          std::string("Other.dat.tmp2147483646-0"), std::string("Settings.dat.tmpnotes"),
          std::string("Settings.dat.tmp2147483646-")})
        box.write("user/" + name, "partial");
    files::writeAll(dir + "Settings.dat", "whole");
    EXPECT_EQ(box.read("user/Settings.dat"), "whole");
    EXPECT_FALSE(box.exists("user/Settings.dat.tmp2147483646-0"));
    EXPECT_FALSE(box.exists("user/Settings.dat.tmp2147483646-12"));
    EXPECT_TRUE(box.exists("user/" + live));
    EXPECT_TRUE(box.exists("user/Other.dat.tmp2147483646-0"));
    EXPECT_TRUE(box.exists("user/Settings.dat.tmpnotes"));
    EXPECT_TRUE(box.exists("user/Settings.dat.tmp2147483646-"));
}

// Writing in place gives the file exactly the new bytes whether it was empty, longer or missing,
// and a path that takes no file fails with its name; reads give back files of any size.
TEST(FileBytes, AWriteInPlaceLeavesOnlyTheNewBytes) {
    test::Sandbox box;
    const std::string big(200000, 'x');
    box.write("empty.tmp", "");
    box.write("longer.tmp", big);
    for (const char* name : {"empty.tmp", "longer.tmp", "missing.tmp"}) {
        files::writeInPlace(box.root() + "/" + name, "short");
        EXPECT_EQ(files::readAll(box.root() + "/" + name), "short") << name;
    }
    files::writeInPlace(box.root() + "/longer.tmp", big + "y");
    EXPECT_EQ(files::readAll(box.root() + "/longer.tmp"), big + "y");
    try {
        files::writeInPlace(box.root() + "/no/such/folder.tmp", "x");
        ADD_FAILURE() << "no failure";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/folder.tmp ("), std::string::npos) << e.what();
    }
}

// A copy replaces the target with the source's bytes and keeps the target's permissions, as a
// write does; a missing source fails with its name and leaves the target as it was.
TEST(FileBytes, ACopyReplacesTheTargetWithTheSourceBytes) {
    test::Sandbox box;
    std::string source;
    for (int i = 0; i < 70000; ++i) source += static_cast<char>(i * 7);
    box.write("source.dat", source);
    box.write("target.dat", "old");
    ::chmod((box.root() + "/target.dat").c_str(), 0640);
    files::copy(box.root() + "/source.dat", box.root() + "/target.dat");
    EXPECT_EQ(box.read("target.dat"), source);
    struct stat st {};
    ASSERT_EQ(::stat((box.root() + "/target.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    files::copy(box.root() + "/source.dat", box.root() + "/fresh.dat");
    EXPECT_EQ(box.read("fresh.dat"), source);
    try {
        files::copy(box.root() + "/gone.dat", box.root() + "/target.dat");
        ADD_FAILURE() << "no failure";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("gone.dat ("), std::string::npos) << e.what();
    }
    EXPECT_EQ(box.read("target.dat"), source);
}
