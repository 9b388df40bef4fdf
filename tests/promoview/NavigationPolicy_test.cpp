/*
 * Checks where a navigation may go, first by the state of the page and then by the form of the
 * address. Until the page has loaded, the main frame may move, redirects included; afterwards its
 * web addresses, like those for new windows, are sent outside, and other schemes go nowhere.
 * Frames inside the loaded page carry on. The address test covers what counts as a web address.
 */
#include "promoview/NavigationPolicy.h"

#include <gtest/gtest.h>

#include "promoview/WebAddress.h"

using namespace hv::promoview;

TEST(NavigationPolicy, ThePageLoadsThenEveryNavigationGoesToTheBrowserOrNowhere) {
    struct Case {
        bool loaded;
        const char* target;
        NavigationKind kind;
        bool proceed, external;
    };
    const Case cases[] = {
        {false, "https://ads.invalid/p", NavigationKind::MainFrame, true, false},
        {false, "https://ads.invalid/redirected", NavigationKind::MainFrame, true, false},
        {false, "https://ads.invalid/pop", NavigationKind::NewWindow, false, false},
        {true, "https://shop.invalid/buy?x=1", NavigationKind::MainFrame, false, true},
        {true, "HTTP://shop.invalid/", NavigationKind::MainFrame, false, true},
        {true, "javascript:alert(1)", NavigationKind::MainFrame, false, false},
        {true, "file:///etc/passwd", NavigationKind::MainFrame, false, false},
        {true, "mailto:a@b.c", NavigationKind::MainFrame, false, false},
        {true, "https://shop.invalid/new", NavigationKind::NewWindow, false, true},
        {true, "file:///etc/passwd", NavigationKind::NewWindow, false, false},
        {true, "https://frames.invalid/f", NavigationKind::Frame, true, false},
        {true, "about:blank", NavigationKind::Frame, true, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new policy, because pageLoaded() changes its state and would carry over
        // to the next case.
        NavigationPolicy policy;
        if (c.loaded) policy.pageLoaded();
        const NavigationOutcome o = policy.decide(c.target, c.kind);
        EXPECT_EQ(o.proceed, c.proceed) << c.target;
        EXPECT_EQ(o.openExternally, c.external) << c.target;
    }
}

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddresses) {
    // The scheme may be in either case, but a host is required, and blanks or line breaks are
    // refused.
    for (const char* good : {"http://a", "https://ads.invalid/x.php", "HTTPS://A:8080/?q#f", "http://127.0.0.1:1/"})
        EXPECT_TRUE(isWebAddress(good)) << good;
    for (const char* bad : {"", "http://", "https:///path", "ftp://a/", "//a/b", "/local", "javascript:x",
                            "file:///x", "http://a b/", "http://a/\n", "httpx://a"})
        EXPECT_FALSE(isWebAddress(bad)) << bad;
}
