#include "app/UpdateCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "WebServer.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "../support/Sandbox.h"
#include "../support/ScopedEnv.h"

using namespace hv;
namespace fs = std::filesystem;

namespace {

const char* kUpdatePath = "/horavel_lite/updates/updatelist.php";

struct UpdateFiles {
    test::Sandbox box;
    explicit UpdateFiles(const std::string& email = "me@x.org", const std::string& replog = "&date=2026-12-31&count=4") {
        box.write("user/version.info", "1.0\r\n2.1\r\n3.0\r\n4.5");
        box.write("user/userhistory.log", "3,\r\n4\r\n5\r\n6");
        box.write("user/install.info", "id&x#y z\r\n2026-01-02\r\n" + email);
        box.write("user/replog.db", KxTextFiles::Scramble(replog));
        box.write("user/usertype.info", "0,0\r\n0,1\r\n1,1\r\n");
    }
};

std::string reply(const std::string& data) { return "<ROOT>" + data + "</ROOT>"; }

}  // namespace

TEST(UpdateCheck, RequestCarriesEncodedValuesInOrder) {
    const std::string base =
        std::string(kUpdatePath) +
        "?lang=ENG&date=2026-12-31&count=4&serial=id%26x%23y+z&rdate=2026-01-02&ver=10&dmver=21&repver=30&perver=45"
        "&clickhistory=3%2C&tabhistory=4&treehistory=5&firstclick=6";
    struct Case {
        const char* what;
        std::string email, replog, client;
        std::string expected;
    } cases[] = {
        {"stored address", "me@x.org", "&date=2026-12-31&count=4", "", base + "&email=me%40x.org"},
        {"not asked yet", "NotEntered", "&date=2026-12-31&count=4", "", base},
        {"client code", "NotEntered", "&date=2026-12-31&count=4", "A B&c", base + "&dclnt=A+B%26c"},
        {"foreign report log", "NotEntered", "&date=1&serial=evil", "",
         std::string(kUpdatePath) +
             "?lang=ENG&serial=id%26x%23y+z&rdate=2026-01-02&ver=10&dmver=21&repver=30&perver=45"
             "&clickhistory=3%2C&tabhistory=4&treehistory=5&firstclick=6"},
    };
    for (const Case& c : cases) {
        UpdateFiles files(c.email, c.replog);
        if (!c.client.empty())
            files.box.write("user/DLClient.xml", "<DLClient><Client>" + c.client + "</Client></DLClient>");
        test::WebServer server;
        server.reply(kUpdatePath, {200, reply("<Data><X>1</X></Data>")});
        UpdateCheck::run();
        ASSERT_EQ(server.targets().size(), 1u) << c.what;
        EXPECT_EQ(server.targets()[0], c.expected) << c.what;
    }
}

TEST(UpdateCheck, NoRequestWithoutFourVersionLinesAndSilentFailures) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool versionShort;
        bool reached;
    } cases[] = {
        {"short version.info", 200, "x", true, true},
        {"HTTP 500", 500, "", false, false},
        {"empty body", 200, "", false, false},
        {"HTML page", 200, "<html><body>down</body></html>", false, true},
        {"cut XML", 200, "<ROOT><Data><UPDATES>1</UPD", false, true},
    };
    for (const Case& c : cases) {
        UpdateFiles files;
        if (c.versionShort) files.box.write("user/version.info", "1.0\r\n2.1\r\n3.0");
        test::WebServer server;
        server.reply(kUpdatePath, {c.status, c.body});
        ScopedRecordingSink rec;
        const UpdateCheck::Outcome out = UpdateCheck::run();
        EXPECT_FALSE(out.updates) << c.what;
        EXPECT_EQ(out.reached, c.reached) << c.what;
        EXPECT_EQ(server.targets().size(), c.versionShort ? 0u : 1u) << c.what;
        EXPECT_TRUE(rec->entries().empty()) << c.what;
        EXPECT_FALSE(files.box.exists("user/updatelist.xml")) << c.what;
    }
}

TEST(UpdateCheck, RefusedPortIsSilentAndNotReached) {
    UpdateFiles files;
    test::ScopedEnv env{{"HORAVEL_SERVER_URL", "http://127.0.0.1:1"}};
    ScopedRecordingSink rec;
    EXPECT_FALSE(UpdateCheck::run().reached);
    EXPECT_TRUE(rec->entries().empty());
}

TEST(UpdateCheck, ReplyAppliesUserTypeCaptchaVersionsAndUpdates) {
    UpdateFiles files;
    test::WebServer server;
    server.reply("/horavel_lite/updates/personalities.txt", {200, "Ann\nBen"});
    struct Case {
        const char* what;
        std::string reply;
        std::optional<bool> captcha;
        bool updates;
        std::string version;
    } cases[] = {
        {"captcha on", reply("<Data><ShowCaptchaEx>1</ShowCaptchaEx></Data>"), true, false, "1.0\r\n2.1\r\n3.0\r\n4.5"},
        {"captcha off", reply("<Data><ShowCaptchaEx>01</ShowCaptchaEx></Data>"), false, false, "1.0\r\n2.1\r\n3.0\r\n4.5"},
        {"updates", reply("<Data><UPDATES>x</UPDATES></Data>"), false, true, "1.0\r\n2.1\r\n3.0\r\n4.5"},
        {"dm data", reply("<Data><DMData>x</DMData></Data>"), false, true, "1.0\r\n2.1\r\n3.0\r\n4.5"},
        {"report data", reply("<Data><RepData><DelCount>0</DelCount><RepVer>3.1</RepVer></RepData></Data>"), false,
         false, "1.0\r\n2.1\r\n3.1\r\n4.5"},
        {"report data without version", reply("<Data><RepData><DelCount>0</DelCount></RepData></Data>"), false, false,
         "1.0\r\n2.1\r\n\r\n4.5"},
        {"personalities", reply("<Data><PERSONALITY><PERVer>4.6</PERVer></PERSONALITY></Data>"), false, false,
         "1.0\r\n2.1\r\n3.0\r\n4.6"},
    };
    for (const Case& c : cases) {
        files.box.write("user/version.info", "1.0\r\n2.1\r\n3.0\r\n4.5");
        const UpdateCheck::Outcome out = UpdateCheck::apply(c.reply);
        EXPECT_EQ(out.captcha, c.captcha) << c.what;
        EXPECT_EQ(out.updates, c.updates) << c.what;
        EXPECT_EQ(files.box.read("user/version.info"), c.version) << c.what;
    }
    EXPECT_EQ(files.box.read("user/Personalities.txt"), "Ann\r\nBen\r\n");
    EXPECT_EQ(files.box.read("user/updatelist.xml"),
              "<Data><PERSONALITY><PERVer>4.6</PERVer></PERSONALITY></Data>");
}

TEST(UpdateCheck, UserTypeBlockSetsServerFlagsOnly) {
    struct Case {
        const char* what;
        std::string reply;
        std::string expected;
    } cases[] = {
        {"1, 0, missing", "<ROOT><usertype><astrologer>1</astrologer><business>0</business></usertype></ROOT>",
         "0,1\r\n0,0\r\n1,0"},
        {"no block", "<ROOT><Data></Data></ROOT>", "0,0\r\n0,1\r\n1,1\r\n"},
        {"block without Data", "<ROOT><usertype><personal>1</personal></usertype></ROOT>", "0,0\r\n0,0\r\n1,1"},
    };
    for (const Case& c : cases) {
        UpdateFiles files;
        UpdateCheck::apply(c.reply);
        EXPECT_EQ(files.box.read("user/usertype.info"), c.expected) << c.what;
    }
}

TEST(UpdateCheck, DeletionsStayInsideTheirFolders) {
    UpdateFiles files;
    const std::string user = files.box.user();
    auto folder = [&](const std::string& code, int n, const std::string& kind) {
        return "user/Reports/" + code + "/" + std::to_string(n) + "/" + kind + "/";
    };
    files.box.write(folder("ENG", 0, "s") + "old/a.txt", "a");
    files.box.write(folder("TEL", 2, "e") + "old", "b");
    files.box.write(folder("MAL", 1, "n") + "keep", "c");
    files.box.write("user/Reports/outside/x", "x");
    files.box.write("user/outside.txt", "x");
    fs::create_directory_symlink(user + "Reports/outside", user + "Reports/MAL/1/n/link");
    fs::create_directory_symlink(user + "Reports/outside", user + "Reports/MAL/1/n/dir");
    const char* names[] = {"", "..", "/abs", "a/../../x", "../../../../outside.txt", "dir/x", "link", "old"};
    std::string rep = "<ROOT><Data><RepData><DelCount>8</DelCount>";
    for (int k = 0; k < 8; ++k) rep += "<D" + std::to_string(k + 1) + ">" + names[k] + "</D" + std::to_string(k + 1) + ">";
    rep += "<RepVer>3.2</RepVer></RepData></Data></ROOT>";
    ScopedRecordingSink rec;
    UpdateCheck::apply(rep);
    EXPECT_TRUE(rec->entries().empty());
    EXPECT_FALSE(files.box.exists(folder("ENG", 0, "s") + "old"));
    EXPECT_FALSE(files.box.exists(folder("TEL", 2, "e") + "old"));
    EXPECT_TRUE(files.box.exists(folder("MAL", 1, "n") + "keep"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(user + "Reports/MAL/1/n/link")));  // the link itself goes
    EXPECT_TRUE(files.box.exists("user/Reports/outside/x"));                       // never its target
    EXPECT_TRUE(files.box.exists("user/outside.txt"));
}

TEST(UpdateCheck, BadDeletionCountDeletesNothing) {
    for (const char* count : {"x", "5000", "-1", ""}) {
        UpdateFiles files;
        files.box.write("user/Reports/ENG/0/s/old", "a");
        ScopedRecordingSink rec;
        const std::string r = std::string("<ROOT><Data><RepData><DelCount>") + count +
                              "</DelCount><D1>old</D1><RepVer>9</RepVer></RepData><UPDATES>1</UPDATES></Data></ROOT>";
        EXPECT_FALSE(UpdateCheck::apply(r).updates) << count;
        EXPECT_EQ(rec->criticals().size(), 1u) << count;
        EXPECT_TRUE(files.box.exists("user/Reports/ENG/0/s/old")) << count;
        EXPECT_EQ(files.box.read("user/version.info"), "1.0\r\n2.1\r\n3.0\r\n4.5") << count;
    }
}

TEST(UpdateCheck, MissingHistoryLineIsReported) {
    UpdateFiles files;
    files.box.write("user/userhistory.log", "3\r\n4");
    test::WebServer server;
    ScopedRecordingSink rec;
    EXPECT_FALSE(UpdateCheck::run().updates);
    EXPECT_EQ(rec->criticals().size(), 1u);
    EXPECT_TRUE(server.targets().empty());
}
