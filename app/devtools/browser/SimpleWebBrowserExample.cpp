/*
 * Builds the test window and steers what its browsers load by means of listeners. The main
 * browser's listener hands each new address to the navigation rules and then lets it load, cancels
 * it, or cancels it and sends the address to a new window or a hidden browser. A pop-up gets a
 * listener for its first navigation, which puts a site guard in its place. Listeners are children
 * of the browser or panel they serve and end with it, while hidden browsers belong to the main
 * listener.
 */
#include "app/devtools/browser/SimpleWebBrowserExample.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <iostream>

namespace hv::ui {

using devtools::MainNavigation;
using devtools::PopupNavigation;

namespace {

// A zero timer runs the task once control is back in the event loop, so after the listener call
// that asked for it. Qt drops the task if the context object is destroyed first, which keeps a
// captured this valid.
void later(QObject* context, std::function<void()> task) { QTimer::singleShot(0, context, std::move(task)); }

}  // namespace

// --- The window ------------------------------------------------------------------------------

QWidget* SimpleWebBrowserExample::createContent(const devtools::BrowserTestSites& sites) {
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    auto* inner = new QGroupBox(QStringLiteral("Native Web Browser component"));
    auto* innerLayout = new QVBoxLayout(inner);
    auto* browser = new EmbeddedBrowser;
    browser->navigate(sites.startPage);
    innerLayout->addWidget(browser);
    // Loading has only been started here, so this is the progress at the start, not that of a
    // finished page.
    std::cout << browser->getLoadingProgress() << std::endl;
    contentLayout->addWidget(inner, 1);

    auto* bottom = new QWidget;
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(4, 4, 4, 4);
    bottomLayout->setSpacing(4);
    auto* menuBar = new QCheckBox(QStringLiteral("Menu Bar"));
    // The box takes the browser's state before the signal is connected, so setting it does not
    // call back into the browser.
    menuBar->setChecked(browser->isMenuBarVisible());
    browser->setStatusBarVisible(true);
    QObject::connect(menuBar, &QCheckBox::stateChanged, browser,
                     [browser](int state) { browser->setMenuBarVisible(state == Qt::Checked); });
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(menuBar);
    bottomLayout->addStretch(1);
    contentLayout->addWidget(bottom);

    // The content panel is the listener's parent, so the listener and its hidden browsers live as
    // long as the panel.
    browser->addWebBrowserListener(new MainBrowserListener(browser, sites, content));
    return content;
}

QWidget* SimpleWebBrowserExample::createFrame(const devtools::BrowserTestSites& sites) {
    auto* frame = new QWidget;
    // Without this attribute closing would only hide the frame, and the destroyed signal that
    // quits the program below would not come.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(QString::fromUtf8(kTitle));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createContent(sites));
    frame->resize(800, 600);
    // Closing the frame ends the program, also while browser windows are open.
    QObject::connect(frame, &QObject::destroyed, qApp, &QCoreApplication::quit);
    return frame;
}

int SimpleWebBrowserExample::main(int argc, char** argv) {
    // The component's native side, before any window.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const devtools::BrowserTestSites sites = devtools::BrowserTestSites::configured();
    // The frame is built by the running event loop; the sites are captured by value.
    QTimer::singleShot(0, &app, [sites] { createFrame(sites)->show(); });
    return app.exec();
}

// --- The main browser's listener ---------------------------------------------------------------

MainBrowserListener::MainBrowserListener(EmbeddedBrowser* browser, devtools::BrowserTestSites sites, QObject* parent)
    : QObject(parent), browser_(browser), sites_(std::move(sites)) {}

void MainBrowserListener::locationChanging(NavigationEvent& e) {
    // A copy, because the postponed tasks below use the address after the event is gone.
    const std::string address = e.getNewResourceLocation();
    std::cout << address << "\n" << e.getWebBrowser()->getStatusText() << "\n"
              << e.getWebBrowser()->getResourceLocation() << std::endl;
    switch (devtools::decideMainNavigation(sites_, address)) {
        case MainNavigation::MoveToNewWindow:
            e.consume();
            // A browser in a panel has no browser window, so for the content panel's browser
            // nothing is disposed of.
            if (BrowserWindow* w = e.getWebBrowser()->getWebBrowserWindow()) w->dispose();
            later(this, [this, address] { windowBrowser(address); });
            break;
        case MainNavigation::MoveToHiddenBrowser:
            e.consume();
            later(this, [this, address] { hiddenBrowser(address, nullptr); });
            break;
        case MainNavigation::Refuse:
            e.consume();
            break;
        case MainNavigation::Proceed:
            break;
    }
}

void MainBrowserListener::locationChanged(const NavigationEvent& e) {
    std::cout << "locationChanged  " << e.getNewResourceLocation() << std::endl;
}

// The listener registers itself and becomes a child of the pop-up's browser, so no pointer is kept
// here.
void MainBrowserListener::windowWillOpen(WindowOpeningEvent& e) { new PopupListener(this, e.getNewWebBrowser()); }

// The guard is added before navigate(), so that it also sees the first navigation. The returned
// pointer stays owned by hidden_ and remains valid when the vector grows, since only the
// unique_ptrs move. A null appearance leaves the new browser's defaults.
EmbeddedBrowser* MainBrowserListener::hiddenBrowser(const std::string& address, const EmbeddedBrowser* appearance) {
    auto browser = std::make_unique<EmbeddedBrowser>();
    if (appearance) EmbeddedBrowser::copyAppearance(appearance, browser.get());
    new SiteGuard(browser.get(), address);
    browser->navigate(address);
    hidden_.push_back(std::move(browser));
    return hidden_.back().get();
}

// The window takes over the browser, so the caller gets a pointer to a window that lives until it
// is disposed of.
BrowserWindow* MainBrowserListener::windowBrowser(const std::string& address) {
    auto* browser = new EmbeddedBrowser;
    BrowserWindow* window = BrowserWindow::create(browser);
    new SiteGuard(browser, address);
    browser->navigate(address);
    window->show();
    return window;
}

// --- A pop-up's listener and the site guard ------------------------------------------------------

PopupListener::PopupListener(MainBrowserListener* creator, EmbeddedBrowser* popup)
    : QObject(popup), creator_(creator) {
    popup->addWebBrowserListener(this);
}

void PopupListener::locationChanging(NavigationEvent& e) {
    EmbeddedBrowser* popup = e.getWebBrowser();
    // One navigation is all this listener tests; removing itself during the call is allowed by the
    // browser.
    popup->removeWebBrowserListener(this);
    // Later navigations of the pop-up stay on the test page's site.
    new SiteGuard(popup, creator_->sites().startPage);
    const std::string address = e.getNewResourceLocation();
    const PopupNavigation decision = devtools::decidePopupFirstNavigation(creator_->sites(), address);
    // This runs at once, while the pop-up still exists, because its appearance is copied.
    if (decision == PopupNavigation::MoveToHiddenBrowser) creator_->hiddenBrowser(address, popup);
    if (decision != PopupNavigation::Proceed) {
        e.consume();
        // The context is the creator, since this listener may be deleted before the task runs. The
        // QPointer turns null if the pop-up has gone by then.
        later(creator_, [popup = QPointer<EmbeddedBrowser>(popup)] {
            if (popup && popup->getWebBrowserWindow()) popup->getWebBrowserWindow()->dispose();
        });
    }
    // Deletion has to wait, as this object's own method is still running.
    deleteLater();
}

SiteGuard::SiteGuard(EmbeddedBrowser* browser, std::string origin) : QObject(browser), origin_(std::move(origin)) {
    browser->addWebBrowserListener(this);
}

// An event that another listener has already consumed is left as it is.
void SiteGuard::locationChanging(NavigationEvent& e) {
    if (!e.consumed && !devtools::staysOnSite(e.getNewResourceLocation(), origin_)) e.consume();
}

}  // namespace hv::ui
