#include "app/devtools/browser/EmbeddedBrowser.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>
#include <functional>

namespace hv::ui {

// The browser's page: asks its browser about every navigation of the page's own address and about
// new windows.
class BrowserPage : public QWebEnginePage {
public:
    explicit BrowserPage(EmbeddedBrowser* owner) : QWebEnginePage(owner), owner_(owner) {
        // A new window may report its first address only as a changed address; it is asked then.
        connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
            if (asked_ || url.isEmpty()) return;
            asked_ = true;
            if (!owner_->locationChanging(url)) triggerAction(QWebEnginePage::Stop);
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame) return true;
        asked_ = true;
        return owner_->locationChanging(url);
    }
    QWebEnginePage* createWindow(WebWindowType) override { return owner_->windowWillOpen(); }

private:
    EmbeddedBrowser* owner_;
    bool asked_ = false;
};

namespace {

std::string text(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

}  // namespace

EmbeddedBrowser::EmbeddedBrowser(QWidget* parent) : QWidget(parent) {
    view_ = new QWebEngineView;
    view_->setPage(new BrowserPage(this));
    menuBar_ = new QMenuBar;
    QMenu* menu = menuBar_->addMenu(QStringLiteral("&Page"));
    menu->addAction(view_->pageAction(QWebEnginePage::Back));
    menu->addAction(view_->pageAction(QWebEnginePage::Forward));
    menu->addAction(view_->pageAction(QWebEnginePage::Reload));
    menu->addAction(view_->pageAction(QWebEnginePage::Stop));
    statusBar_ = new QLabel;
    statusBar_->setContentsMargins(4, 2, 4, 2);
    statusBar_->setVisible(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(menuBar_);
    column->addWidget(view_, 1);
    column->addWidget(statusBar_);

    connect(page(), &QWebEnginePage::loadProgress, this, [this](int p) {
        progress_ = p;
        showStatus();
    });
    connect(page(), &QWebEnginePage::loadStarted, this, [this] {
        progress_ = 0;
        showStatus();
    });
    connect(page(), &QWebEnginePage::loadFinished, this, [this](bool) {
        progress_ = 100;
        showStatus();
    });
    connect(page(), &QWebEnginePage::linkHovered, this, [this](const QString& link) {
        statusText_ = link.toStdString();
        showStatus();
    });
    connect(page(), &QWebEnginePage::urlChanged, this, [this](const QUrl& url) { locationChanged(url); });
}

EmbeddedBrowser::~EmbeddedBrowser() = default;

QWebEnginePage* EmbeddedBrowser::page() const { return view_->page(); }

bool EmbeddedBrowser::navigate(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) return false;
    view_->load(url);
    return true;
}

void EmbeddedBrowser::setMenuBarVisible(bool visible) {
    menuBarShown_ = visible;
    menuBar_->setVisible(visible);
}

void EmbeddedBrowser::setStatusBarVisible(bool visible) {
    statusBarShown_ = visible;
    statusBar_->setVisible(visible);
}

std::string EmbeddedBrowser::getResourceLocation() const { return text(page()->url()); }

void EmbeddedBrowser::addWebBrowserListener(WebBrowserListener* listener) { listeners_.push_back(listener); }

void EmbeddedBrowser::removeWebBrowserListener(WebBrowserListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void EmbeddedBrowser::copyAppearance(const EmbeddedBrowser* from, EmbeddedBrowser* to) {
    to->setMenuBarVisible(from->isMenuBarVisible());
    to->setStatusBarVisible(from->isStatusBarVisible());
    to->view_->setZoomFactor(from->view_->zoomFactor());
}

void EmbeddedBrowser::notify(const std::function<void(WebBrowserListener*)>& call) {
    // A copy: a listener may remove itself; one removed meanwhile is not called.
    const std::vector<WebBrowserListener*> listeners = listeners_;
    for (WebBrowserListener* l : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(l);
}

bool EmbeddedBrowser::locationChanging(const QUrl& url) {
    NavigationEvent event{this, text(url)};
    notify([&](WebBrowserListener* l) { l->locationChanging(event); });
    return !event.consumed;
}

void EmbeddedBrowser::locationChanged(const QUrl& url) {
    const NavigationEvent event{this, text(url)};
    notify([&](WebBrowserListener* l) { l->locationChanged(event); });
}

QWebEnginePage* EmbeddedBrowser::windowWillOpen() {
    auto* browser = new EmbeddedBrowser;
    copyAppearance(this, browser);
    BrowserWindow* window = BrowserWindow::create(browser);
    WindowOpeningEvent event{browser};
    notify([&](WebBrowserListener* l) { l->windowWillOpen(event); });
    window->show();
    return browser->page();
}

void EmbeddedBrowser::showStatus() {
    if (!statusText_.empty()) statusBar_->setText(QString::fromStdString(statusText_));
    else if (progress_ < 100) statusBar_->setText(QStringLiteral("Loading... %1%").arg(progress_));
    else statusBar_->setText(QStringLiteral("Done"));
}

BrowserWindow* BrowserWindow::create(EmbeddedBrowser* browser) { return new BrowserWindow(browser); }

BrowserWindow::BrowserWindow(EmbeddedBrowser* browser) : browser_(browser) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(browser);
    browser->window_ = this;
    resize(800, 600);
    connect(browser->page(), &QWebEnginePage::titleChanged, this, [this](const QString& t) { setWindowTitle(t); });
    connect(browser->page(), &QWebEnginePage::geometryChangeRequested, this,
            [this](const QRect& r) { resize(r.size().expandedTo(QSize(200, 150))); });
    connect(browser->page(), &QWebEnginePage::windowCloseRequested, this, [this] { dispose(); });
}

void BrowserWindow::dispose() {
    hide();
    deleteLater();
}

}  // namespace hv::ui
