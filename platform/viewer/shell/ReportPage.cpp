#include "platform/viewer/shell/ReportPage.h"

namespace hv::viewer {

ReportPage::ReportPage(QWebEngineProfile* profile, LinkHandler onLink, QObject* parent)
    : QWebEnginePage(profile, parent), onLink_(std::move(onLink)) {}

bool ReportPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (type == NavigationTypeLinkClicked) {
        // Links within the page itself only move to an anchor.
        if (url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment)) return true;
        const QString scheme = url.scheme();
        if (onLink_ && (scheme == "http" || scheme == "https" || scheme == "mailto")) onLink_(url);
        return false;
    }
    // The report itself is loaded by the window; any other navigation (forms, scripts) is refused.
    return type == NavigationTypeTyped || type == NavigationTypeReload || !isMainFrame ||
           (type == NavigationTypeOther && url.isLocalFile());
}

QWebEnginePage* ReportPage::createWindow(WebWindowType) { return nullptr; }

}  // namespace hv::viewer
