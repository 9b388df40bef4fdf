#include "app/devtools/NavigationRules.h"

#include <QString>
#include <QUrl>

#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"

namespace hv::devtools {

namespace {

// Scheme, host and port of an absolute http or https address; none for anything else (other
// schemes, addresses with a user part, unparsable text).
struct Site {
    QString scheme, host;
    int port = -1;
    bool valid = false;
};

Site siteOf(std::string_view address) {
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode);
    Site s;
    if (!url.isValid() || !url.userInfo().isEmpty() || url.host().isEmpty()) return s;
    s.scheme = url.scheme().toLower();
    if (s.scheme != "http" && s.scheme != "https") return s;
    s.host = url.host().toLower();
    s.port = url.port(s.scheme == "https" ? 443 : 80);
    s.valid = true;
    return s;
}

// The Part's prefix test: exact and case-sensitive; an empty prefix matches nothing.
bool begins(std::string_view address, const std::string& prefix) {
    return !prefix.empty() && startsWith(address, prefix);
}

// A home page: an http or https site followed by "/" alone. Anything else is no prefix, so that a
// prefix can only ever match addresses of its own site.
std::string homePageOrEmpty(std::string prefix) {
    const QUrl url(QString::fromStdString(prefix), QUrl::StrictMode);
    const bool home = siteOf(prefix).valid && endsWith(prefix, "/") && url.path() == "/" && !url.hasQuery() &&
                      !url.hasFragment();
    return home ? prefix : std::string();
}

}  // namespace

BrowserTestSites BrowserTestSites::of(std::string site, std::array<std::string, 4> publicPrefixes) {
    while (!site.empty() && site.back() == '/') site.pop_back();
    BrowserTestSites s;
    s.site = site;
    s.startPage = site + "/testing/testcaptcha/index.php?dclnt=TP";
    s.resultPrefix = site + "/testing/testcaptcha/test.php";
    for (size_t i = 0; i < publicPrefixes.size(); ++i) s.publicPrefixes[i] = homePageOrEmpty(publicPrefixes[i]);
    return s;
}

BrowserTestSites BrowserTestSites::configured() {
    const std::vector<std::string> list = kxConstants::kxBrowserTestPublicSites();
    std::array<std::string, 4> prefixes;
    for (size_t i = 0; i < prefixes.size() && i < list.size(); ++i) prefixes[i] = list[i];
    return of(kxConstants::kxBrowserTestSite(), prefixes);
}

bool staysOnSite(std::string_view address, std::string_view origin) {
    const Site a = siteOf(address), o = siteOf(origin);
    return a.valid && o.valid && a.scheme == o.scheme && a.host == o.host && a.port == o.port;
}

MainNavigation decideMainNavigation(const BrowserTestSites& sites, std::string_view address) {
    if (begins(address, sites.resultPrefix)) return MainNavigation::MoveToNewWindow;
    if (begins(address, sites.publicPrefixes[0])) return MainNavigation::MoveToHiddenBrowser;
    if (begins(address, sites.publicPrefixes[1]) || begins(address, sites.publicPrefixes[2]))
        return MainNavigation::Refuse;
    return staysOnSite(address, sites.startPage) ? MainNavigation::Proceed : MainNavigation::Refuse;
}

PopupNavigation decidePopupFirstNavigation(const BrowserTestSites& sites, std::string_view address) {
    if (begins(address, sites.publicPrefixes[2])) return PopupNavigation::Refuse;
    if (begins(address, sites.publicPrefixes[1]) || begins(address, sites.publicPrefixes[3]))
        return PopupNavigation::MoveToHiddenBrowser;
    return staysOnSite(address, sites.startPage) ? PopupNavigation::Proceed : PopupNavigation::Refuse;
}

}  // namespace hv::devtools
