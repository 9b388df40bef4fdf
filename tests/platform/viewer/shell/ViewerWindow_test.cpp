// The viewer's window in this process: tabs and captions from the index, links handed to the
// opener instead of replacing the report.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTabWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "platform/viewer/shell/ViewerWindow.h"
#include "tests/platform/viewer/shell/Headless.h"
#include "tests/platform/viewer/shell/ReportFixture.h"

using namespace hv::viewer;
using hv::test::ReportFixture;

namespace {

// Gives the tests one QApplication for the whole process, since Qt allows no second one, and turns
// the fixture report's index into the object a window is built from.
class ViewerWindowTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite. The order matters: Qt
    // chooses its platform plugin while the application is constructed, so the environment comes
    // first, and AA_ShareOpenGLContexts has an effect only if set before that too.
    static void SetUpTestSuite() {
        // QApplication keeps references to argc and argv, so these have to outlive this function.
        static int argc = 1;
        static char name[] = "viewer_shell_tests";
        static char* argv[] = {name, nullptr};
        hv::test::useHeadlessWebEngine();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        if (!QApplication::instance()) new QApplication(argc, argv);
    }

    static ViewerIndex fixtureIndex(const ReportFixture& report) {
        ViewerIndex index;
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(readViewerIndex(report.index(), index, error)) << error;
        return index;
    }
};

// Passed to every window as the target of the report's offers. The click test expects exactly this
// address back at the opener.
const std::string kLink = "https://example.invalid/professional/page.php?cmpCode=HVLITE_Dataentry&hvlid=x";

}  // namespace

TEST_F(ViewerWindowTest, OneTabPerReportFileWithItsCaption) {
    ReportFixture report;
    ViewerWindow window(fixtureIndex(report), kLink, nullptr);
    EXPECT_EQ(window.windowTitle(), "Orvantis Horoscope [Anna & \"Ben\"]");
    ASSERT_EQ(window.tabCount(), 2);
    EXPECT_EQ(window.tabs()->tabText(0), "&Print Preview");
    EXPECT_EQ(window.tabs()->tabText(1), "&Calculations");
    // The first tab's page loads alone; the second's follows once the first has loaded.
    EXPECT_NE(window.view(0), nullptr);
    // A null view means the tab exists with its caption but its page has not been created yet.
    EXPECT_EQ(window.view(1), nullptr);
    // Both spies are attached before the event loop runs, so the load signals that arrive through
    // it are not missed.
    QSignalSpy loaded(&window, &ViewerWindow::tabLoaded);
    QSignalSpy all(&window, &ViewerWindow::allTabsLoaded);
    window.show();
    ASSERT_TRUE(all.wait(60000));
    EXPECT_TRUE(window.isLoaded(0));
    EXPECT_TRUE(window.isLoaded(1));
    ASSERT_EQ(loaded.size(), 2);
    // The signal carries the tab's index counted from 0, unlike the --tab option, which counts
    // from 1. The first tab has to report first.
    EXPECT_EQ(loaded.at(0).at(0).toInt(), 0);
}

TEST_F(ViewerWindowTest, ATabPickedBeforeTheFirstHasLoadedLoadsAtOnce) {
    ReportFixture report;
    ViewerWindow window(fixtureIndex(report), kLink, nullptr);
    // Picking the tab must create its view within this call; in the test above the same view is
    // still null at this point.
    window.tabs()->setCurrentIndex(1);
    ASSERT_NE(window.view(1), nullptr);
    QSignalSpy all(&window, &ViewerWindow::allTabsLoaded);
    window.show();
    // Loading out of turn must not upset the count: the signal for all tabs still has to come.
    ASSERT_TRUE(all.wait(60000));
}

TEST_F(ViewerWindowTest, ClickedOffersGoToTheOpenerAndTheReportStays) {
    ReportFixture report;
    std::vector<QUrl> opened;
    // The opener records the address instead of starting a browser. The vector is declared before
    // the window, so it outlives the lambda that refers to it.
    ViewerWindow window(fixtureIndex(report), kLink, [&opened](const QUrl& url) { opened.push_back(url); });
    QSignalSpy loaded(&window, &ViewerWindow::tabLoaded);
    window.show();
    // This signal comes for either tab, so the wait is repeated until the first tab, whose page is
    // used below, is the one that has loaded.
    ASSERT_TRUE(loaded.wait(60000));
    while (!window.isLoaded(0)) ASSERT_TRUE(loaded.wait(60000));
    QWebEnginePage* page = window.view(0)->page();
    const QUrl before = page->url();
    // Count the links the mark-up made, then click the first.
    QVariant count;
    bool done = false;
    // The script runs in the application's world, apart from the page's own scripts, and answers
    // later through the callback.
    page->runJavaScript("document.querySelectorAll('a.kxlink').length", QWebEngineScript::ApplicationWorld,
                        [&](const QVariant& v) {
                            count = v;
                            done = true;
                        });
    // At most 200 turns of 50 ms, ten seconds in all. qWait keeps the event loop running, without
    // which the callback could never arrive.
    for (int i = 0; i < 200 && !done; ++i) QTest::qWait(50);
    EXPECT_EQ(count.toInt(), 3);
    page->runJavaScript("document.querySelector('a.kxlink').click()", QWebEngineScript::ApplicationWorld);
    for (int i = 0; i < 200 && opened.empty(); ++i) QTest::qWait(50);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QString::fromStdString(kLink)));
    // Leaves a wrong navigation time to show itself; comparing the address straight after the
    // click could pass too early.
    QTest::qWait(300);
    EXPECT_EQ(page->url(), before);
}

TEST_F(ViewerWindowTest, AnUnreadableReportFileShowsWhyInItsTab) {
    ReportFixture report;
    // The file goes but the index still names it, so the window is built with both tabs and meets
    // the failure on loading.
    std::filesystem::remove(report.path("HVPRNT1.tmp"));
    ViewerWindow window(fixtureIndex(report), kLink, nullptr);
    QSignalSpy failed(&window, &ViewerWindow::failed);
    // wait() sees only signals sent after it starts, so the failure has to be reported from the
    // event loop and not from the constructor, where nobody could be connected yet.
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("HVPRNT1.tmp cannot be read"));
    EXPECT_EQ(window.tabCount(), 2);
}

// A name typed as a script must not run in the viewer (scripts could read local files).
TEST_F(ViewerWindowTest, ScriptsInAReportPageDoNotRun) {
    ReportFixture report;
    // Tries two ways in, a script element and an event handler on an image that cannot load, and
    // each would leave its own trace: the title or the data-ran attribute.
    report.write("HVPRNT1.tmp", "<html><head><title>Report</title></head><body><p>Name</p>"
                                "<script>document.title = 'ran';</script>"
                                "<img src=\"x\" onerror=\"document.body.setAttribute('data-ran', '1')\"></body></html>");
    ViewerWindow window(fixtureIndex(report), kLink, nullptr);
    QSignalSpy all(&window, &ViewerWindow::allTabsLoaded);
    window.show();
    ASSERT_TRUE(all.wait(60000));
    QString seen;
    bool done = false;
    // The application's world shares the document with the page, so this reads any trace the
    // page's scripts had left, although those scripts are kept from running.
    window.view(0)->page()->runJavaScript(
        "document.title + '|' + (document.body.getAttribute('data-ran') || '')", QWebEngineScript::ApplicationWorld,
        [&](const QVariant& v) {
            seen = v.toString();
            done = true;
        });
    for (int i = 0; i < 200 && !done; ++i) QTest::qWait(50);
    // An unchanged title and no attribute. Had both scripts run, this would read "ran|1".
    EXPECT_EQ(seen, "Report|");
}
