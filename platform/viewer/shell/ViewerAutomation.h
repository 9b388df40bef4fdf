#pragma once
// The viewer's unattended runs for tests and scripts: save one tab as PDF, or save a picture of
// every tab, then end the program with a status (0 done, 1 failed, 3 timed out).
#include <QObject>
#include <QString>

namespace hv::viewer {

class ViewerWindow;

class ViewerAutomation : public QObject {
    Q_OBJECT
public:
    explicit ViewerAutomation(ViewerWindow& window, int timeoutMs = 90000);
    // Saves tab `tab` (1 first) as `path` once it has loaded.
    void savePdf(int tab, const QString& path);
    // Saves tab-1.png, tab-2.png ... into `folder` once every tab has loaded; a tab with charts also
    // gets tab-N-charts.png with its first chart in view.
    void saveScreenshots(const QString& folder);

private:
    void shootNext();
    void save(const QString& name);
    void finish(int status, const QString& message);

    ViewerWindow& window_;
    QString folder_;
    int next_ = 0;
    bool failedTab_ = false;
};

}  // namespace hv::viewer
