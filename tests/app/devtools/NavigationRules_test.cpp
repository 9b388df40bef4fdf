// The browser test window's navigation rules: which navigations it moves, refuses or lets through.
#include "app/devtools/NavigationRules.h"

#include <gtest/gtest.h>

#include "tests/support/ScopedEnv.h"
#include "tests/support/Sandbox.h"

using namespace hv::devtools;

namespace {

BrowserTestSites sites() {
    return BrowserTestSites::of("https://test.example/", {"https://pub1.example/", "https://pub2.example/",
                                                          "https://pub3.example/", "https://pub4.example/"});
}

}  // namespace

TEST(NavigationRules, SitesOfTheTestPage) {
    const BrowserTestSites s = sites();
    EXPECT_EQ(s.startPage, "https://test.example/testing/testcaptcha/index.php?dclnt=TP");
    EXPECT_EQ(s.resultPrefix, "https://test.example/testing/testcaptcha/test.php");
}

TEST(NavigationRules, MainBrowser) {
    struct Case {
        const char* address;
        MainNavigation expected;
    };
    const Case cases[] = {
        {"https://test.example/testing/testcaptcha/index.php?dclnt=TP", MainNavigation::Proceed},
        {"https://test.example/other/page.html#top", MainNavigation::Proceed},
        // The result page with any query behind it moves into a new window.
        {"https://test.example/testing/testcaptcha/test.php", MainNavigation::MoveToNewWindow},
        {"https://test.example/testing/testcaptcha/test.php?answer=42&x=1", MainNavigation::MoveToNewWindow},
        // Letter case differs from the prefix: no move, but it is still the test site.
        {"https://test.example/testing/testcaptcha/TEST.php", MainNavigation::Proceed},
        {"https://pub1.example/", MainNavigation::MoveToHiddenBrowser},
        {"https://pub1.example/news?id=3", MainNavigation::MoveToHiddenBrowser},
        {"https://pub2.example/a", MainNavigation::Refuse},
        {"https://pub3.example/", MainNavigation::Refuse},
        // Without the final "/", or in other letters, no prefix matches; the site guard refuses.
        {"https://pub1.example", MainNavigation::Refuse},
        {"HTTPS://PUB1.EXAMPLE/", MainNavigation::Refuse},
        {"https://pub4.example/", MainNavigation::Refuse},
        // Off the test page's site.
        {"http://test.example/testing/", MainNavigation::Refuse},
        {"https://test.example:8443/", MainNavigation::Refuse},
        {"https://test.example.evil.example/", MainNavigation::Refuse},
        {"https://test.example@evil.example/", MainNavigation::Refuse},
        {"javascript:alert(1)", MainNavigation::Refuse},
        {"file:///etc/passwd", MainNavigation::Refuse},
        {"about:blank", MainNavigation::Refuse},
        {"", MainNavigation::Refuse},
    };
    for (const Case& c : cases) EXPECT_EQ(decideMainNavigation(sites(), c.address), c.expected) << c.address;
}

TEST(NavigationRules, FirstNavigationOfAPopup) {
    struct Case {
        const char* address;
        PopupNavigation expected;
    };
    const Case cases[] = {
        {"https://pub3.example/x", PopupNavigation::Refuse},
        {"https://pub2.example/x", PopupNavigation::MoveToHiddenBrowser},
        {"https://pub4.example/", PopupNavigation::MoveToHiddenBrowser},
        {"https://test.example/help.html", PopupNavigation::Proceed},
        // Public prefix 1 is no pop-up rule; off the test site it is refused.
        {"https://pub1.example/", PopupNavigation::Refuse},
        {"https://elsewhere.example/", PopupNavigation::Refuse},
        {"about:blank", PopupNavigation::Refuse},
    };
    for (const Case& c : cases) EXPECT_EQ(decidePopupFirstNavigation(sites(), c.address), c.expected) << c.address;
}

TEST(NavigationRules, LaterNavigationsStayOnTheirSite) {
    const std::string origin = "https://pub2.example/start";
    EXPECT_TRUE(staysOnSite("https://pub2.example/next?q=1", origin));
    EXPECT_TRUE(staysOnSite("https://PUB2.example:443/", origin));
    // A second navigation of a pop-up to public prefix 3 meets no pop-up rule, only the guard.
    EXPECT_FALSE(staysOnSite("https://pub3.example/", sites().startPage));
    EXPECT_FALSE(staysOnSite("http://pub2.example/", origin));
    EXPECT_FALSE(staysOnSite("https://pub2.example.other/", origin));
    EXPECT_FALSE(staysOnSite("not an address", origin));
}

TEST(NavigationRules, APrefixIsAlwaysAHomePage) {
    // A prefix without its final "/" could match another host; it is no prefix at all.
    const BrowserTestSites s = BrowserTestSites::of(
        "https://test.example", {"https://pub1.example", "ftp://pub2.example/", "https://pub3.example/x/", ""});
    for (const std::string& p : s.publicPrefixes) EXPECT_EQ(p, "");
    EXPECT_EQ(decideMainNavigation(s, "https://pub1.example.evil/"), MainNavigation::Refuse);
    EXPECT_EQ(decideMainNavigation(s, "https://test.example/x"), MainNavigation::Proceed);
}

TEST(NavigationRules, ConfiguredSites) {
    hv::test::Sandbox box;
    box.write("program/server.ini", "site = https://maker.example\r\nbrowser_test_public = https://a.example/, "
                                    "https://b.example/\r\n");
    {
        hv::test::ScopedEnv env{{"HORAVEL_BROWSER_TEST_URL", nullptr}, {"HORAVEL_BROWSER_TEST_PUBLIC", nullptr},
                                {"HORAVEL_SERVER_URL", nullptr}};
        const BrowserTestSites s = BrowserTestSites::configured();
        EXPECT_EQ(s.startPage, "https://maker.example/testing/testcaptcha/index.php?dclnt=TP");
        EXPECT_EQ(s.publicPrefixes[0], "https://a.example/");
        EXPECT_EQ(s.publicPrefixes[1], "https://b.example/");
        EXPECT_EQ(s.publicPrefixes[2], "");
    }
    hv::test::ScopedEnv env{{"HORAVEL_BROWSER_TEST_URL", "http://127.0.0.1:8123/"}};
    EXPECT_EQ(BrowserTestSites::configured().resultPrefix, "http://127.0.0.1:8123/testing/testcaptcha/test.php");
}
