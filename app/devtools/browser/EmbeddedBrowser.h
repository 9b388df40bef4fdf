#pragma once
// The embedded web-browser component of the browser test window, over Qt WebEngine: a browser
// control with its own menu bar and status bar, navigation listeners that can cancel a navigation
// of the page's own address, an event before a pop-up window opens, and browser windows that hold
// a browser. Frames inside a page load freely; only the page's address is the listeners' matter.
#include <QWebEnginePage>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QMenuBar;
class QWebEngineView;

namespace hv::ui {

class BrowserWindow;
class EmbeddedBrowser;

struct NavigationEvent {
    EmbeddedBrowser* browser = nullptr;
    std::string newLocation;
    bool consumed = false;
    EmbeddedBrowser* getWebBrowser() const { return browser; }
    const std::string& getNewResourceLocation() const { return newLocation; }
    void consume() { consumed = true; }  // the navigation does not take place
};

struct WindowOpeningEvent {
    EmbeddedBrowser* newBrowser = nullptr;  // the browser of the window about to open
    EmbeddedBrowser* getNewWebBrowser() const { return newBrowser; }
};

// A listener with empty defaults.
class WebBrowserListener {
public:
    virtual ~WebBrowserListener() = default;
    virtual void locationChanging(NavigationEvent&) {}
    virtual void locationChanged(const NavigationEvent&) {}
    virtual void windowWillOpen(WindowOpeningEvent&) {}
};

class EmbeddedBrowser : public QWidget {
    Q_OBJECT
public:
    explicit EmbeddedBrowser(QWidget* parent = nullptr);
    ~EmbeddedBrowser() override;

    // Starts loading an absolute address; false when it is no valid address.
    bool navigate(const std::string& address);
    int getLoadingProgress() const { return progress_; }
    bool isMenuBarVisible() const { return menuBarShown_; }
    void setMenuBarVisible(bool visible);
    bool isStatusBarVisible() const { return statusBarShown_; }
    void setStatusBarVisible(bool visible);
    std::string getStatusText() const { return statusText_; }
    std::string getResourceLocation() const;  // the current address
    // The listeners are called in the order added; a listener may remove itself while called.
    void addWebBrowserListener(WebBrowserListener* listener);
    void removeWebBrowserListener(WebBrowserListener* listener);
    // The browser window that holds this browser, or null (a browser in a panel or in no window).
    BrowserWindow* getWebBrowserWindow() const { return window_; }
    static void copyAppearance(const EmbeddedBrowser* from, EmbeddedBrowser* to);

    QWebEngineView* view() const { return view_; }
    QWebEnginePage* page() const;

private:
    friend class BrowserWindow;
    friend class BrowserPage;
    bool locationChanging(const QUrl& url);  // whether the navigation takes place
    void locationChanged(const QUrl& url);
    QWebEnginePage* windowWillOpen();
    void notify(const std::function<void(WebBrowserListener*)>& call);
    void showStatus();

    QMenuBar* menuBar_;
    QWebEngineView* view_;
    QLabel* statusBar_;
    BrowserWindow* window_ = nullptr;
    std::vector<WebBrowserListener*> listeners_;
    int progress_ = 0;
    bool menuBarShown_ = true;
    bool statusBarShown_ = false;
    std::string statusText_;
};

// A top-level window holding one browser; disposing of it closes and deletes it with its browser.
class BrowserWindow : public QWidget {
    Q_OBJECT
public:
    // A new window (not yet shown) holding the browser, which it takes over.
    static BrowserWindow* create(EmbeddedBrowser* browser);
    void dispose();
    EmbeddedBrowser* browser() const { return browser_; }

private:
    explicit BrowserWindow(EmbeddedBrowser* browser);
    EmbeddedBrowser* browser_;
};

}  // namespace hv::ui
