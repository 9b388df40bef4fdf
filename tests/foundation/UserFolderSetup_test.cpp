#include "foundation/UserFolderSetup.h"

#include <gtest/gtest.h>

#include <regex>

#include "foundation/Calendar.h"
#include "foundation/InstallInfo.h"
#include "foundation/KxStateFiles.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "tests/support/Sandbox.h"

using namespace hv;

namespace {
struct Setup : ::testing::Test {
    test::Sandbox box;
    ScopedRecordingSink rec;
    void SetUp() override {
        // The per-user folder does not exist before the first start.
        std::filesystem::remove_all(box.user());
        paths::setOverride(paths::Folder::User, box.root() + "/home/HoravelLite/");
    }
    std::string user(const std::string& rel) { return box.read("home/HoravelLite/" + rel); }
};
}  // namespace

TEST_F(Setup, FirstRunCopiesTheShippedDefaultsAndMakesTheInstallationFile) {
    box.write("program/defaults/usertype.info", "0,0\r\n0,0\r\n0,0\r\n");
    box.write("program/defaults/DATA/CDATA/IND.DAT", "\x01\x02place");
    box.write("program/CALENDARS/MAL_1.cal", "cal");
    const UserFolderSetup::Result r = UserFolderSetup::run();
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.copied.size(), 3u);
    EXPECT_EQ(user("usertype.info"), "0,0\r\n0,0\r\n0,0\r\n");
    EXPECT_EQ(user("DATA/CDATA/IND.DAT"), "\x01\x02place");
    EXPECT_EQ(user("CALENDARS/MAL_1.cal"), "cal");

    const std::string info = user("install.info");
    EXPECT_TRUE(std::regex_match(info, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\r\n"
                                                  "[0-9]{4}-[0-9]{2}-[0-9]{2}\r\nNotEntered")))
        << info;
    const Calendar today = Calendar::nowLocal();
    EXPECT_EQ(std::stoi(InstallInfo::installationDate().substr(0, 4)), today.year());
    EXPECT_EQ(InstallInfo::installationId(), info.substr(0, 36));
    EXPECT_EQ(InstallInfo::storedEmail(), "NotEntered");
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(Setup, LaterRunsKeepWhatTheUserHas) {
    box.write("program/defaults/usertype.info", "0,0\r\n0,0\r\n0,0\r\n");
    box.write("program/defaults/userhistory.log", "0,0\r\n0\r\n0\r\n0");
    box.write("home/HoravelLite/usertype.info", "1,1");
    box.write("home/HoravelLite/install.info", "kept-id\r\n2020-01-02\r\na@b.example");
    const UserFolderSetup::Result r = UserFolderSetup::run();
    EXPECT_EQ(r.copied, std::vector<std::string>{paths::userDir() + "userhistory.log"});
    EXPECT_EQ(user("usertype.info"), "1,1");
    EXPECT_EQ(InstallInfo::installationId(), "kept-id");
    EXPECT_EQ(InstallInfo::storedEmail(), "a@b.example");
    EXPECT_TRUE(UserFolderSetup::run().copied.empty());
}

TEST_F(Setup, FailuresAreReportedOnceAndTheRunGoesOn) {
    box.write("program/defaults/a.info", "a");
    box.write("program/defaults/sub/b.info", "b");
    box.write("home/HoravelLite/sub", "a plain file where a folder should be");
    const UserFolderSetup::Result r = UserFolderSetup::run();
    EXPECT_EQ(r.copied, std::vector<std::string>{paths::userDir() + "a.info"});
    EXPECT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(rec->criticals().size(), 1u);
    EXPECT_TRUE(box.exists("home/HoravelLite/install.info"));
}

TEST_F(Setup, ShippedStateFilesHoldTheirDefaultContent) {
    auto source = [](const std::string& name) {
        std::ifstream in(std::string(HV_SOURCE_DIR) + "/data/defaults/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(source("usertype.info"), "0,0\r\n0,0\r\n0,0\r\n");
    EXPECT_EQ(source("userhistory.log"), "0,0\r\n0\r\n0\r\n0");
    // What the readers make of them: no user type, four counters with the ayanamsa count first.
    box.write("home/HoravelLite/usertype.info", source("usertype.info"));
    box.write("home/HoravelLite/userhistory.log", source("userhistory.log"));
    EXPECT_EQ(KxStateFiles::GetUserType(), 0);
    EXPECT_EQ(KxStateFiles::GetUserHistoryFile(), (std::vector<std::string>{"0,0", "0", "0", "0"}));
}

TEST_F(Setup, StoredEmail) {
    EXPECT_FALSE(InstallInfo::setStoredEmail("x@y.example"));  // no file yet: nothing is written
    EXPECT_FALSE(box.exists("home/HoravelLite/install.info"));
    UserFolderSetup::run();
    const std::string id = InstallInfo::installationId();
    EXPECT_TRUE(InstallInfo::setStoredEmail(" x@y.example "));
    EXPECT_EQ(InstallInfo::storedEmail(), "x@y.example");
    EXPECT_EQ(InstallInfo::installationId(), id);
    EXPECT_FALSE(InstallInfo::setStoredEmail("x@y\r\nz"));
    EXPECT_TRUE(InstallInfo::setStoredEmail(""));
    EXPECT_EQ(user("install.info"), id + "\r\n" + InstallInfo::installationDate() + "\r\n");
}
