// The embedded-browser test window over two loopback sites: the test page's and a public one.
#include "app/devtools/browser/SimpleWebBrowserExample.h"

#include <stdlib.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTest>
#include <QWebEngineView>

#include <iostream>
#include <sstream>
#include <thread>

using namespace hv::ui;
using hv::devtools::BrowserTestSites;

namespace {

// A site on 127.0.0.1: the start page links nothing; every other path answers with its own path.
class Site {
public:
    // Binds a port the system picks before the thread starts, so port_ is already set when base()
    // is called. The wait for is_running() keeps a test from requesting a page, or the destructor
    // from stopping the server, before it listens.
    Site() {
        server_.Get(".*", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("<html><head><title>" + req.path + "</title></head><body>" + req.path + "</body></html>",
                            "text/html");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes listen_after_bind() return, which lets join() finish. A std::thread destroyed
    // while still joinable ends the whole process.
    ~Site() {
        server_.stop();
        thread_.join();
    }
    std::string base(const char* host = "127.0.0.1") const { return "http://" + std::string(host) + ":" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Each test gets two fresh servers, a captured std::cout and a window already settled on the start
// page. Navigation is asynchronous, so tests wait with qWaitFor, which keeps the Qt event loop
// running, and do not read the state straight after go().
class BrowserWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // QApplication keeps references to argc and argv for as long as it lives, so they are
        // static and outlast this function.
        static int argc = 1;
        static char name[] = "devtools_browser_tests";
        static char* argv[] = {name, nullptr};
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
        // Qt takes this attribute only before the application object exists, so it precedes the
        // next line.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        if (!QApplication::instance()) new QApplication(argc, argv);
    }

    void SetUp() override {
        // Public prefix 1 is the other site, 2 the same site by its name, 3 an address nobody serves.
        sites = BrowserTestSites::of(test.base(), {pub.base() + "/", pub.base("localhost") + "/",
                                                   "http://127.0.0.9:9/", ""});
        // Redirected before the window is created, so that the first locationChanged line is
        // caught too.
        old = std::cout.rdbuf(printed.rdbuf());
        content = SimpleWebBrowserExample::createContent(sites);
        content->resize(800, 600);
        content->show();
        browser = content->findChild<EmbeddedBrowser*>();
        listener = content->findChild<MainBrowserListener*>();
        ASSERT_TRUE(browser && listener);
        // Waits for the address and for full progress, since the address alone can be right while
        // the page is still loading. A test that navigated then would cut that load short.
        ASSERT_TRUE(QTest::qWaitFor([&] { return at(browser, sites.startPage) && browser->getLoadingProgress() == 100; }, 20000));
    }
    void TearDown() override {
        delete content;
        // Pointers first: a window takes its menus, top-level widgets themselves, with it.
        std::vector<QPointer<BrowserWindow>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BrowserWindow*>(w)) left.emplace_back(b);
        // A window that went away together with an earlier one reads as null here, and deleting
        // null does nothing.
        for (const QPointer<BrowserWindow>& w : left) delete w.data();
        // Comes after the deletions so that anything printed by closing windows still goes to the
        // buffer. Without it std::cout would keep pointing into a stream that dies with the
        // fixture.
        std::cout.rdbuf(old);
    }

    static bool at(const EmbeddedBrowser* b, const std::string& address) { return b->getResourceLocation() == address; }
    // Navigates from inside the page, as a link would, and returns before anything has happened.
    // The address goes unescaped into a script string in single quotes, so it must not contain
    // one.
    void go(const std::string& address) {
        browser->page()->runJavaScript(QString::fromStdString("location.href = '" + address + "';"));
    }
    // Hidden windows are left out, so an empty result means that the user sees no extra window.
    static std::vector<BrowserWindow*> windows() {
        std::vector<BrowserWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BrowserWindow*>(w); b && b->isVisible()) out.push_back(b);
        return out;
    }

    Site test, pub;
    BrowserTestSites sites;
    std::ostringstream printed;
    std::streambuf* old = nullptr;
    QWidget* content = nullptr;
    EmbeddedBrowser* browser = nullptr;
    MainBrowserListener* listener = nullptr;
};

}  // namespace

TEST_F(BrowserWindowTest, ResultPageMovesIntoANewWindow) {
    EXPECT_NE(printed.str().find("locationChanged  " + sites.startPage), std::string::npos);
    const std::string result = sites.resultPrefix + "?answer=7";
    go(result);
    // The size is tested first, so windows()[0] is read only when there is a window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows().size() == 1 && at(windows()[0]->browser(), result); }, 20000));
    EXPECT_TRUE(at(browser, sites.startPage));
    EXPECT_NE(printed.str().find(result + "\n"), std::string::npos);
}

TEST_F(BrowserWindowTest, PublicSitesAreMovedOrRefusedAndOtherSitesRefused) {
    const std::string news = pub.base() + "/news";
    go(news);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener->hiddenBrowsers().size() == 1; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return at(listener->hiddenBrowsers()[0].get(), news); }, 20000));
    EXPECT_FALSE(listener->hiddenBrowsers()[0]->isVisible());
    // The first address is public prefix 2, refused in the main browser though a pop-up may go
    // there. The second is the test server under another host name, which matches no prefix and is
    // not the test page's site.
    for (const std::string& refused : {pub.base("localhost") + "/two", test.base("localhost") + "/other"}) {
        go(refused);
        // A refusal leaves nothing to wait for, so a fixed half second gives a wrong navigation
        // time to show itself.
        QTest::qWait(500);
        EXPECT_TRUE(at(browser, sites.startPage)) << refused;
        EXPECT_NE(printed.str().find(refused + "\n"), std::string::npos) << refused;
    }
    // A page of the test site proceeds.
    const std::string other = test.base() + "/other.html";
    go(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return at(browser, other); }, 20000));
    // Still the one browser from the news page: neither the refusals nor the permitted page added
    // another.
    EXPECT_EQ(listener->hiddenBrowsers().size(), 1u);
    EXPECT_TRUE(windows().empty());
}

TEST_F(BrowserWindowTest, PopupsAreTestedOnTheirFirstNavigation) {
    // Public prefix 2 in a pop-up: the pop-up goes away and a windowless browser goes there.
    const std::string two = pub.base("localhost") + "/two";
    browser->page()->runJavaScript(QString::fromStdString("window.open('" + two + "');"));
    // Only the count is awaited here; the next wait covers the pop-up, which may close a little
    // later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener->hiddenBrowsers().size() == 1; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows().empty(); }, 20000));
    // A pop-up of the test site stays open on its page.
    const std::string help = test.base() + "/help.html";
    browser->page()->runJavaScript(QString::fromStdString("window.open('" + help + "');"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows().size() == 1 && at(windows()[0]->browser(), help); }, 20000));
}

TEST_F(BrowserWindowTest, MenuBarBoxShowsAndHidesTheBrowsersMenuBar) {
    auto* box = content->findChild<QCheckBox*>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->isChecked(), browser->isMenuBarVisible());
    EXPECT_TRUE(browser->isStatusBarVisible());
    // Both directions are driven through the box, so the result does not depend on its starting
    // state.
    box->setChecked(false);
    EXPECT_FALSE(browser->isMenuBarVisible());
    box->setChecked(true);
    EXPECT_TRUE(browser->isMenuBarVisible());
}
