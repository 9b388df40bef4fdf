#pragma once
// The embedded-browser test window: a top-level frame whose browser shows the test page, prints
// every navigation on standard output and moves or refuses some of them by the NavigationRules
// core. Every browser the window makes stays on the site it was sent to.
#include <QWidget>

#include <memory>
#include <vector>

#include "app/devtools/NavigationRules.h"
#include "app/devtools/browser/EmbeddedBrowser.h"

class QCheckBox;

namespace hv::ui {

class SimpleWebBrowserExample {
public:
    // The content panel: the browser on the start page, the "Menu Bar" box below it.
    static QWidget* createContent(const devtools::BrowserTestSites& sites);
    static QWidget* createContent() { return createContent(devtools::BrowserTestSites::configured()); }
    // The frame: fixed title, the content, 800 by 600; closing it ends the program.
    static QWidget* createFrame(const devtools::BrowserTestSites& sites);
    // The program: the component, the frame, the event pump; the exit code.
    static int main(int argc, char** argv);

    static constexpr const char* kTitle = "Horavel Lite - Embedded Web Browser Test";
};

// The main browser's listener: prints each navigation and acts on it by the rules.
class MainBrowserListener : public QObject, public WebBrowserListener {
    Q_OBJECT
public:
    MainBrowserListener(EmbeddedBrowser* browser, devtools::BrowserTestSites sites, QObject* parent);
    void locationChanging(NavigationEvent& e) override;
    void locationChanged(const NavigationEvent& e) override;
    void windowWillOpen(WindowOpeningEvent& e) override;

    // A new browser in no window, sent to the address (it stays on that site).
    EmbeddedBrowser* hiddenBrowser(const std::string& address, const EmbeddedBrowser* appearance);
    // A new browser in a new shown browser window, sent to the address.
    BrowserWindow* windowBrowser(const std::string& address);
    const devtools::BrowserTestSites& sites() const { return sites_; }
    const std::vector<std::unique_ptr<EmbeddedBrowser>>& hiddenBrowsers() const { return hidden_; }

private:
    EmbeddedBrowser* browser_;
    devtools::BrowserTestSites sites_;
    std::vector<std::unique_ptr<EmbeddedBrowser>> hidden_;
};

// The listener of a pop-up's browser: tests its first navigation only, then leaves it to the site
// guard.
class PopupListener : public QObject, public WebBrowserListener {
    Q_OBJECT
public:
    PopupListener(MainBrowserListener* creator, EmbeddedBrowser* popup);
    void locationChanging(NavigationEvent& e) override;

private:
    MainBrowserListener* creator_;
};

// Refuses every navigation of its browser that leaves the site of its origin.
class SiteGuard : public QObject, public WebBrowserListener {
    Q_OBJECT
public:
    SiteGuard(EmbeddedBrowser* browser, std::string origin);
    void locationChanging(NavigationEvent& e) override;

private:
    std::string origin_;
};

}  // namespace hv::ui
