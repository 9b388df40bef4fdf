#include "promoview/window/PromoPage.h"

#include <QWebEngineSettings>

namespace hv::promoview {

namespace {

// Scroll bars stay hidden on pages that set their own overflow too.
const char* const kHideScrollBars =
    "if (document.body) { document.body.style.overflowX = 'hidden'; document.body.style.overflowY = 'hidden'; }";

std::string text(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

}  // namespace

PromoPage::PromoPage(LinkHandler onLink, QObject* parent) : QWebEnginePage(parent), onLink_(std::move(onLink)) {
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool) {
        runJavaScript(kHideScrollBars);
        policy_.pageLoaded();
    });
}

bool PromoPage::handle(const QUrl& url, NavigationKind kind) {
    const NavigationOutcome o = policy_.decide(text(url), kind);
    if (o.openExternally && onLink_) onLink_(text(url));
    return o.proceed;
}

bool PromoPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    return handle(url, isMainFrame ? NavigationKind::MainFrame : NavigationKind::Frame);
}

QWebEnginePage* PromoPage::createWindow(WebWindowType) { return new NewWindowCatcher(this); }

NewWindowCatcher::NewWindowCatcher(PromoPage* owner) : QWebEnginePage(owner), owner_(owner) {
    // Some new windows report their target only as a changed address.
    connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        if (!url.isEmpty()) take(url);
    });
}

bool NewWindowCatcher::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    take(url);
    return false;
}

void NewWindowCatcher::take(const QUrl& url) {
    if (taken_) return;
    taken_ = true;
    owner_->handle(url, NavigationKind::NewWindow);
    deleteLater();
}

}  // namespace hv::promoview
