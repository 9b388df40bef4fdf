#pragma once
// What the embedded-browser test window does with each navigation of its browsers. The test page's
// result page is moved into a new browser window, some public sites are refused or moved into a
// browser of no window, and the first navigation of a pop-up is tested once. A navigation these
// rules let through still has to stay on the test page's site (scheme, host and port), so the
// window never wanders off to a site nobody configured.
#include <array>
#include <string>
#include <string_view>

namespace hv::devtools {

struct BrowserTestSites {
    std::string site;          // the test page's site: scheme and host, no final "/"
    std::string startPage;     // site + "/testing/testcaptcha/index.php?dclnt=TP"
    std::string resultPrefix;  // site + "/testing/testcaptcha/test.php"
    std::array<std::string, 4> publicPrefixes;  // home pages (scheme, host, final "/")

    // The sites of a test page site and four public home pages.
    static BrowserTestSites of(std::string site, std::array<std::string, 4> publicPrefixes);
    // The configured ones (server.ini of the program folder or the environment).
    static BrowserTestSites configured();
};

enum class MainNavigation {
    Proceed,              // the main browser goes there
    Refuse,               // the navigation does not take place
    MoveToNewWindow,      // refused; a new browser in a new browser window goes there
    MoveToHiddenBrowser,  // refused; a new browser placed in no window goes there
};

enum class PopupNavigation {
    Proceed,              // the pop-up goes there
    Refuse,               // refused, and the pop-up's window is disposed of
    MoveToHiddenBrowser,  // refused, the window disposed of, a windowless copy of the browser goes there
};

// A navigation of the main browser (the prefixes in their order, first match acts).
MainNavigation decideMainNavigation(const BrowserTestSites& sites, std::string_view address);
// The first navigation of a pop-up window's browser.
PopupNavigation decidePopupFirstNavigation(const BrowserTestSites& sites, std::string_view address);
// Every later navigation of a browser that started at `origin`: only on the same site.
bool staysOnSite(std::string_view address, std::string_view origin);

}  // namespace hv::devtools
