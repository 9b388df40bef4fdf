// The online worker's pass end to end against a loopback web server: the update road and the
// promotions with their cache, pictures and choice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QImage>
#include <QBuffer>
#include <filesystem>
#include <mutex>
#include <thread>

#include "../support/Sandbox.h"
#include "../support/ScopedEnv.h"
#include "WebServer.h"
#include "app/AdThread.h"
#include "app/Promotions.h"
#include "app/UpdateStart.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

using namespace hv;

namespace {

struct Target : AdPanelTarget {
    std::mutex m;
    std::vector<std::string> pictures, links;
    std::vector<int> exits;
    void showAdPicture(const std::string& p) override { std::lock_guard l(m); pictures.push_back(p); }
    void setCurrentAdTarget(const std::string& l) override { std::lock_guard g(m); links.push_back(l); }
    void setShowCaptcha(bool) override {}
    void endProgram(int code) override { std::lock_guard l(m); exits.push_back(code); }
};

std::string png(int w = 8, int h = 6) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes.toStdString();
}

const char* kAds = "/horavel_lite/ads/kx-ad-manager-1.0.5.0.php";
const char* kUpdates = "/horavel_lite/updates/updatelist.php";

std::string line(const std::string& url, const std::string& target, const std::string& expiry = "EVER",
                 const std::string& lang = "ENG", const std::string& type = "1") {
    return "id => 7;url => " + url + ";target => " + target + ";expiry => " + expiry + ";lang => " + lang +
           ";type => " + type;
}

void writeScript(const std::string& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    ::chmod(path.c_str(), 0755);
}

int argc = 1;
char arg0[] = "app_tests";
char* argv[] = {arg0, nullptr};
QGuiApplication& app() {
    static QGuiApplication* a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *a;
}

}  // namespace

TEST(OnlinePass, OfflineFirstStartShowsTheDefaultPicture) {
    app();
    test::Sandbox box;
    test::ScopedEnv env{{"HORAVEL_SERVER_URL", "http://127.0.0.1:1"}};
    Target t;
    AdThread().run(t, true);
    const std::string link = kxConstants::getDefaultAdLink("ENG", 0);
    EXPECT_EQ(KxTextFiles::Scramble(box.read("user/kxad/kxad.db")), "KXAD");
    ASSERT_EQ(t.pictures.size(), 1u);
    EXPECT_EQ(t.pictures[0], box.user() + "kxad/defeng0.gif");
    EXPECT_TRUE(QImage(QString::fromStdString(t.pictures[0])).width() > 0);
    EXPECT_TRUE(box.exists("user/kxad/deford3.gif") || box.exists("user/kxad/defori3.gif"));
    EXPECT_EQ(t.links, std::vector<std::string>{link});
}

TEST(OnlinePass, FailedUpdateRequestSkipsThePromotionRequest) {
    app();
    test::Sandbox box;
    box.write("user/version.info", "1\r\n2\r\n3\r\n4");
    box.write("user/userhistory.log", "1\r\n2\r\n3\r\n4");
    test::WebServer server;
    server.reply(kUpdates, {500, ""});
    Target t;
    AdThread w;
    w.run(t, true);
    EXPECT_FALSE(w.isNet());
    EXPECT_TRUE(server.targets(kAds).empty());
    AdThread().run(t, false);  // NOUPDATE: no update request, the promotions still run
    EXPECT_EQ(server.targets(kUpdates).size(), 1u);
    EXPECT_EQ(server.targets(kAds).size(), 1u);
}

TEST(OnlinePass, PromotionsMergeRefetchAndSkipBadLines) {
    app();
    test::Sandbox box;
    box.write("user/usertype.info", "0,1\r\n0,0\r\n0,0\r\n");
    test::WebServer server;
    server.reply("/p.png", {200, png()});
    server.reply("/big.png", {200, std::string(3 * 1024 * 1024, 'x')});
    server.reply("/text", {200, "not a picture"});
    const std::string good = line(server.url("/p.png"), "https://t.example/a");
    server.reply(kAds, {200, good + "\r\n" + line(server.url("/p.png"), "https://t.example/b", "EVER", "../x") + "\r\n" +
                                 line(server.url("/p.png"), "https://t.example/c", "EVER", "MAL", "7") + "\r\n" +
                                 line(server.url("/p.png"), "file:///etc/passwd", "EVER", "TAM") + "\r\n" +
                                 "id => 1;url => x;target => y;expiry => EVER;lang => HIN\r\n" +
                                 line(server.url("/text"), "https://t.example/d", "EVER", "TEL") + "\r\n" +
                                 line(server.url("/big.png"), "https://t.example/e", "EVER", "KAN") + "\r\n"});
    Target t;
    AdThread().run(t, false);
    const std::string cache = KxTextFiles::Scramble(box.read("user/kxad/kxad.db"));
    EXPECT_EQ(cache, "KXAD\r\noaeng1;1;eng;EVER;https://t.example/a\r\noatel1;1;tel;EVER;https://t.example/d\r\n"
                     "oakan1;1;kan;EVER;https://t.example/e");
    EXPECT_TRUE(box.exists("user/kxad/oa/oaeng1.gif"));
    EXPECT_FALSE(box.exists("user/kxad/oa/oatel1.gif"));
    EXPECT_FALSE(box.exists("user/kxad/oa/oakan1.gif"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(box.user() + "kxad/oa"), {}), 1);
    EXPECT_EQ(t.pictures.back(), box.user() + "kxad/oa/oaeng1.gif");
    EXPECT_EQ(t.links.back(), "https://t.example/a");

    // Same expiry: no fetch, the new target not taken; a new expiry takes both.
    const size_t fetched = server.targets("/p.png").size();
    server.reply(kAds, {200, line(server.url("/p.png"), "https://t.example/z")});
    AdThread().run(t, false);
    EXPECT_EQ(server.targets("/p.png").size(), fetched);
    EXPECT_EQ(t.links.back(), "https://t.example/a");
    server.reply(kAds, {200, line(server.url("/p.png"), "https://t.example/z", "31-12-2099")});
    AdThread().run(t, false);
    EXPECT_EQ(server.targets("/p.png").size(), fetched + 1);
    EXPECT_EQ(t.links.back(), "https://t.example/z");
    EXPECT_EQ(server.targets(kAds).back().substr(0, std::string(kAds).size() + 4), std::string(kAds) + "?cd=");
}

TEST(OnlinePass, ForeignCacheIsResetAndShortRecordsSkipped) {
    app();
    test::Sandbox box;
    box.write("user/kxad/kxad.db", KxTextFiles::Scramble("JUNK\r\noaeng0;0;eng;EVER;https://x"));
    EXPECT_EQ(Promotions::readCache(), Promotions::Rows{{"KXAD"}});
    box.write("user/kxad/kxad.db", KxTextFiles::Scramble("KXAD\r\noaeng0;0\r\noaeng0;0;eng;EVER;https://x"));
    EXPECT_EQ(Promotions::readCache().size(), 2u);
}

TEST(OnlinePass, LivenessFollowsTheStartOfTheExpiryDay) {
    std::tm tm{};
    tm.tm_mday = 31;
    tm.tm_mon = 11;
    tm.tm_year = 2030 - 1900;
    tm.tm_isdst = -1;
    const std::time_t midnight = std::mktime(&tm);
    struct Case {
        std::string expiry;
        std::time_t now;
        bool live;
    } cases[] = {
        {"31-12-2030", midnight, true},       {"31-12-2030", midnight + 1, false},
        {"31-12-2030", midnight - 86400, true}, {"EVER", midnight * 2, true},
        {"32-12-2030", midnight + 3600, true},  // rolls over to 1 January 2031
        {"garbage", 0, false},                 {"ever", 0, false},
    };
    for (const Case& c : cases) {
        Promotions p([&c] { return c.now; });
        EXPECT_EQ(p.live(c.expiry), c.live) << c.expiry << " at " << c.now;
    }
}

TEST(UpdateRoad, AnswersAndCopies) {
    struct Case {
        const char* what;
        bool yes;
        bool source;
        bool blocked;  // the per-user copy cannot be renamed into place
        bool ukxcRuns;
        int exits;
    } cases[] = {
        {"No", false, true, false, false, 0},
        {"Yes", true, true, false, true, 1},
        {"missing source", true, false, false, false, 1},
        {"failed copy", true, true, true, false, 1},
    };
    for (const Case& c : cases) {
        test::Sandbox box;
        if (c.source) box.write("program/Renovex", std::string("MZ\0\x01update", 9));
        if (c.blocked) std::filesystem::create_directories(box.user() + "Renovex/x");
        writeScript(box.program() + "ukxc",
                    "{ echo \"cwd=$(pwd)\"; for a in \"$@\"; do echo \"arg=$a\"; done; } > '" + box.temp() + "ukxc.log'\n");
        ScopedRecordingSink rec;
        rec->queueAnswer(c.yes);
        std::vector<int> exits;
        const bool taken = UpdateStart::run([&exits](int code) { exits.push_back(code); });
        EXPECT_EQ(taken, c.yes) << c.what;
        EXPECT_EQ(exits.size(), static_cast<size_t>(c.exits)) << c.what;
        if (c.exits) {
            EXPECT_EQ(exits[0], 0) << c.what;
        }
        EXPECT_EQ(box.exists("tmp/ukxc.log"), c.ukxcRuns) << c.what;
        EXPECT_EQ(box.exists("user/~installed@"), c.yes) << c.what;
        if (c.ukxcRuns) {
            EXPECT_EQ(box.read("user/~installed@"), "\"" + box.program() + "\"");
            EXPECT_EQ(box.read("user/Renovex"), box.read("program/Renovex"));
            EXPECT_EQ(box.read("tmp/ukxc.log"), "cwd=" + box.root() + "/program\narg=cum\n");
            EXPECT_TRUE(rec->criticals().empty());
        }
        if (!c.source) {
            ASSERT_EQ(rec->criticals().size(), 1u);
            EXPECT_NE(rec->criticals()[0].find(" in the specified directory."), std::string::npos);
        }
        if (c.blocked) {
            EXPECT_EQ(rec->criticals().size(), 1u) << c.what;
        }
    }
}

TEST(UpdateRoad, UkxcFailureStatusIsShownBeforeTheEnd) {
    test::Sandbox box;
    box.write("program/Renovex", "R");
    writeScript(box.program() + "ukxc", "exit 3\n");
    ScopedRecordingSink rec;
    rec->queueAnswer(true);
    std::vector<int> exits;
    UpdateStart::run([&exits](int code) { exits.push_back(code); });
    EXPECT_EQ(rec->criticals(), std::vector<std::string>{"UKXC failed!: exit status 3"});
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST(OnlinePass, CancelEndsAHangingRequestQuickly) {
    test::Sandbox box;
    test::WebServer server;
    server.reply(kAds, {200, "", 5000});
    Target t;
    AdThread w;
    std::thread pass([&] { w.run(t, false); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    w.cancel();
    pass.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(t.pictures.empty());
}
