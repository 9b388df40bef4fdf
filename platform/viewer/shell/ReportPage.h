#pragma once
// The web page of one report tab. The page shows only its own report: a clicked link (the
// full edition's offers) goes to the outside browser through the handler instead of replacing the
// report, and the page opens no windows of its own.
#include <QWebEnginePage>

#include <functional>

namespace hv::viewer {

class ReportPage : public QWebEnginePage {
    Q_OBJECT
public:
    using LinkHandler = std::function<void(const QUrl&)>;
    ReportPage(QWebEngineProfile* profile, LinkHandler onLink, QObject* parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    LinkHandler onLink_;
};

}  // namespace hv::viewer
