#pragma once
// The viewer's window: the report's caption as title, one tab per report file of the index with
// its caption ("&" marks the accelerator), and the report printed or saved as PDF through the
// page's own print. Problems are reported through `failed`; what to do with them (a message box,
// standard error) is the program's choice.
#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/viewer/ViewerIndex.h"
#include "platform/viewer/shell/ReportPage.h"
#include "platform/viewer/shell/ReportTabFiles.h"

class QPrinter;
class QTabWidget;
class QWebEngineProfile;
class QWebEngineView;

namespace hv::viewer {

class ViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    // `link` is where the report's offers lead; `onLink` opens a clicked link.
    ViewerWindow(const ViewerIndex& index, const std::string& link, ReportPage::LinkHandler onLink,
                 QWidget* parent = nullptr);
    ~ViewerWindow() override;

    int tabCount() const;
    QTabWidget* tabs() const { return tabs_; }
    // The tab's web view; none before its page has started loading (the first tab's at once, the
    // others' once the first has loaded or when picked).
    QWebEngineView* view(int tab) const;
    bool isLoaded(int tab) const;

    // Saves tab `tab` (0 first) as a PDF file; the answer comes as pdfSaved.
    void savePdf(int tab, const QString& path);

signals:
    void tabLoaded(int tab, bool ok);
    void allTabsLoaded();
    void pdfSaved(const QString& path, bool ok);
    void failed(const QString& message);

private slots:
    void printCurrent();
    void savePdfOfCurrent();

private:
    void addTab(const IndexEntry& entry);
    // Prepares a tab's page and starts loading it (or shows why it cannot be read), once.
    void startLoad(int tab);
    // Makes the web view of a tab, which shows in its place.
    QWebEngineView* makeView(int tab);

    ReportTabFiles files_;
    QWebEngineProfile* profile_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::vector<QWebEngineView*> views_;  // null until made
    ReportPage::LinkHandler onLink_;
    std::vector<bool> loaded_;
    std::vector<std::optional<std::string>> pending_;  // report files of the tabs not yet started
    std::string link_;
    int loadedCount_ = 0;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace hv::viewer
