// The pop-up's window in this process, over a promotion page served from a loopback server.
#include "promoview/window/PromoWindow.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include "promoview/AdsmConfig.h"
#include "promoview/window/PromoPage.h"
#include "tests/foundation/LoopbackServer.h"
#include "tests/promoview/ConfigFolder.h"

using namespace hv::promoview;
using hv::test::ConfigFolder;
using hv::test::LoopbackServer;

namespace {

const std::string kPage = R"html(<!doctype html><html><body style="margin:0">
<div style="width:2000px;height:2000px">Offer</div>
<a id="shop" href="https://shop.invalid/buy?x=1&y=2">Buy</a>
<a id="blank" href="https://shop.invalid/new" target="_blank">New window</a>
<a id="script" href="javascript:void(0)">Script</a>
<a id="file" href="file:///etc/passwd">File</a>
<iframe id="frame" src="about:blank"></iframe>
<script>
window.rightPresses = 0; window.leftPresses = 0;
document.addEventListener('mousedown', e => { if (e.button === 2) rightPresses++; else leftPresses++; });
document.addEventListener('contextmenu', e => rightPresses++);
</script></body></html>)html";

const std::string kConfig = "[Config]\r\nCURRENT_AD=7\r\nAD_FREQUENCY=1\r\nSHOW_AD=1\r\n";

class PromoWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "promoview_window_tests";
        static char* argv[] = {name, nullptr};
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        if (!QApplication::instance()) new QApplication(argc, argv);
    }

    ShowPlan plan(const ConfigFolder& folder, bool optOut = true, bool writes = true) const {
        ShowPlan p;
        p.configPath = folder.path();
        p.pageUrl = server.url("/p7.html") + "?hvlid=abc";
        p.width = 320;
        p.height = 240;
        p.number = 8;
        p.offersOptOut = optOut;
        p.writesOnClose = writes;
        return p;
    }

    static void waitLoaded(PromoWindow& window) {
        for (int i = 0; i < 600 && !window.page()->policy().loaded(); ++i) QTest::qWait(50);
        ASSERT_TRUE(window.page()->policy().loaded());
    }

    static QVariant evaluate(QWebEnginePage* page, const QString& script) {
        QVariant result;
        bool done = false;
        page->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        for (int i = 0; i < 200 && !done; ++i) QTest::qWait(25);
        return result;
    }

    LoopbackServer server{200, kPage, "text/html"};
};

}  // namespace

TEST_F(PromoWindowTest, ThePageAreaSitsInAFivePixelBorderAboveTheButtonBar) {
    ConfigFolder folder(kConfig);
    PromoWindow window(plan(folder), nullptr);
    EXPECT_EQ(window.size(), QSize(330, 297));
    EXPECT_EQ(window.view()->size(), QSize(320, 240));
    EXPECT_EQ(window.view()->mapTo(&window, QPoint(0, 0)), QPoint(5, 5));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.isModal());
    EXPECT_EQ(window.closeButton()->text(), "&Close");
    EXPECT_EQ(window.optOutButton()->text(), "&Don't show this message again");
    EXPECT_EQ(window.closeButton()->geometry(), QRect(330 - 9 - 94, 7, 94, 30));
    window.show();
    waitLoaded(window);
    EXPECT_EQ(server.requests().at(0).target, "/p7.html?hvlid=abc");
    // The page keeps its scroll bars hidden although it is larger than the area.
    EXPECT_EQ(evaluate(window.page(), "document.body.style.overflowY").toString(), "hidden");
}

TEST_F(PromoWindowTest, TheOptOutButtonShowsOnlyAtStartUp) {
    ConfigFolder folder(kConfig);
    for (bool optOut : {true, false}) {
        PromoWindow window(plan(folder, optOut), nullptr);
        window.show();
        EXPECT_EQ(window.optOutButton()->isVisible(), optOut);
        EXPECT_TRUE(window.closeButton()->isVisible());
    }
}

TEST_F(PromoWindowTest, ClosingRecordsTheShowingAndTheChoiceWhenTheModeAsks) {
    struct Case {
        const char* what;
        bool writes;
        std::function<void(PromoWindow&)> close;
        const char* showAd;  // SHOW_AD afterwards
    };
    const std::vector<Case> cases{
        {"opt-out button", true, [](PromoWindow& w) { QTest::mouseClick(w.optOutButton(), Qt::LeftButton); }, "0"},
        {"close button", true, [](PromoWindow& w) { QTest::mouseClick(w.closeButton(), Qt::LeftButton); }, "1"},
        {"window manager", true, [](PromoWindow& w) { w.close(); }, "1"},
        {"escape", true, [](PromoWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, "1"},
        {"forced mode", false, [](PromoWindow& w) { QTest::mouseClick(w.closeButton(), Qt::LeftButton); }, "0"},
    };
    for (const Case& c : cases) {
        ConfigFolder folder("[Config]\r\nCURRENT_AD=7\r\nAD_FREQUENCY=1\r\nSHOW_AD=0\r\n");
        PromoWindow window(plan(folder, true, c.writes), nullptr);
        window.show();
        c.close(window);
        EXPECT_FALSE(window.isVisible()) << c.what;
        const ConfigValues v = readConfig(folder.path());
        EXPECT_EQ(v.showAd, c.showAd) << c.what;
        EXPECT_EQ(v.currentAd, c.writes ? "8" : "7") << c.what;
        EXPECT_EQ(v.adFrequency, "1") << c.what;
    }
}

TEST_F(PromoWindowTest, AClickedLinkGoesToTheBrowserAndThePageStays) {
    ConfigFolder folder(kConfig);
    std::vector<std::string> opened;
    PromoWindow window(plan(folder), [&](const std::string& url) { opened.push_back(url); });
    window.show();
    waitLoaded(window);
    const QUrl before = window.page()->url();

    evaluate(window.page(), "document.getElementById('shop').click()");
    for (int i = 0; i < 200 && opened.empty(); ++i) QTest::qWait(25);
    ASSERT_EQ(opened, std::vector<std::string>{"https://shop.invalid/buy?x=1&y=2"});

    evaluate(window.page(), "document.getElementById('blank').click()");
    for (int i = 0; i < 200 && opened.size() < 2; ++i) QTest::qWait(25);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "https://shop.invalid/new");

    // Other schemes open nothing, by link or by script; frames still load.
    evaluate(window.page(), "document.getElementById('script').click()");
    evaluate(window.page(), "document.getElementById('file').click()");
    evaluate(window.page(), "window.location.href = 'file:///etc/passwd'");
    evaluate(window.page(), "document.getElementById('frame').src = '" + QString::fromStdString(server.url("/f.html")) + "'");
    for (int i = 0; i < 200 && server.requests().size() < 2; ++i) QTest::qWait(25);
    QTest::qWait(300);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(window.page()->url(), before);
    EXPECT_EQ(server.requests().back().target, "/f.html");
}

TEST_F(PromoWindowTest, RightButtonPressesNeverReachThePage) {
    ConfigFolder folder(kConfig);
    PromoWindow window(plan(folder), nullptr);
    window.show();
    waitLoaded(window);
    QWidget* surface = window.view()->focusProxy();
    ASSERT_NE(surface, nullptr);
    const auto presses = [&](const char* counter) { return evaluate(window.page(), counter).toInt(); };
    // The page takes input only once its renderer is ready, which a loaded page on a busy machine
    // may not be yet: left clicks until one arrives.
    for (int i = 0; i < 40 && presses("leftPresses") == 0; ++i) {
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(60, 60));
        QTest::qWait(100);
    }
    const int left = presses("leftPresses");
    ASSERT_GE(left, 1);
    QTest::mousePress(surface, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseRelease(surface, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseDClick(surface, Qt::RightButton, {}, QPoint(50, 50));
    // A left click after the right presses: once it has arrived, so would they have.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(60, 60));
    for (int i = 0; i < 100 && presses("leftPresses") == left; ++i) QTest::qWait(25);
    EXPECT_GT(presses("leftPresses"), left);
    EXPECT_EQ(presses("rightPresses"), 0);
    // Without the window's filter the same presses do reach the page.
    qApp->removeEventFilter(&window);
    QTest::mousePress(surface, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseRelease(surface, Qt::RightButton, {}, QPoint(50, 50));
    for (int i = 0; i < 100 && presses("rightPresses") == 0; ++i) QTest::qWait(25);
    EXPECT_GE(presses("rightPresses"), 1);
}
