#pragma once
// The pop-up's web page: the promotion loads in it; afterwards every main-frame navigation and
// every new window is cancelled and an http or https target goes to the link handler (the user's
// browser), by the NavigationPolicy. Frames load freely. Every finished load hides the scroll bars.
#include <QWebEnginePage>

#include <functional>
#include <string>

#include "promoview/NavigationPolicy.h"

namespace hv::promoview {

class PromoPage : public QWebEnginePage {
    Q_OBJECT
public:
    using LinkHandler = std::function<void(const std::string&)>;
    PromoPage(LinkHandler onLink, QObject* parent = nullptr);

    const NavigationPolicy& policy() const { return policy_; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    friend class NewWindowCatcher;
    bool handle(const QUrl& url, NavigationKind kind);  // whether it proceeds

    LinkHandler onLink_;
    NavigationPolicy policy_;
};

// The page a new window would get: it hands its first target to the policy and goes away.
class NewWindowCatcher : public QWebEnginePage {
    Q_OBJECT
public:
    explicit NewWindowCatcher(PromoPage* owner);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    void take(const QUrl& url);
    PromoPage* owner_;
    bool taken_ = false;
};

}  // namespace hv::promoview
