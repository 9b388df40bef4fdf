#include "platform/viewer/shell/ViewerWindow.h"

#include <QAction>
#include <QFileDialog>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <exception>
#include <string>

#include "foundation/FileBytes.h"
#include "platform/viewer/HtmlText.h"
#include "platform/viewer/PdfPageNumbers.h"

namespace hv::viewer {

namespace {

// Report pages load nothing from the network: only their own file and inline data.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != "file" && scheme != "data" && scheme != "qrc") info.block(true);
    }
};

QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

}  // namespace

ViewerWindow::ViewerWindow(const ViewerIndex& index, const std::string& link, ReportPage::LinkHandler onLink,
                           QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QString::fromUtf8(index.caption.empty() ? "Report" : index.caption));
    resize(1000, 760);
    // A profile of its own that keeps nothing on disk.
    profile_ = new QWebEngineProfile(this);
    // Report pages carry the user's own texts: they run no scripts and read no other file or
    // address. The window's own checks run in the application's script world, which stays on.
    profile_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    profile_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    profile_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    profile_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    profile_->setUrlRequestInterceptor(new LocalOnly(profile_));

    tabs_ = new QTabWidget(this);
    setCentralWidget(tabs_);
    onLink_ = std::move(onLink);
    link_ = link;
    // The first tab's page is prepared and loads alone, so that it shows as soon as the web engine
    // can draw it; the others follow once it has loaded, or at once when the user picks one.
    for (const IndexEntry& entry : index.entries) addTab(entry);
    startLoad(0);
    connect(tabs_, &QTabWidget::currentChanged, this, &ViewerWindow::startLoad);
    connect(this, &ViewerWindow::tabLoaded, this, [this](int tab, bool) {
        if (tab != 0) return;
        for (int t = 1; t < tabCount(); ++t) startLoad(t);
    });

    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* print = file->addAction(tr("&Print..."), this, &ViewerWindow::printCurrent);
    print->setShortcut(QKeySequence::Print);
    QAction* pdf = file->addAction(tr("Save as P&DF..."), this, &ViewerWindow::savePdfOfCurrent);
    pdf->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
    QToolBar* bar = addToolBar(tr("Report"));
    bar->setMovable(false);
    bar->addAction(print);
    bar->addAction(pdf);
}

ViewerWindow::~ViewerWindow() {
    // The pages must go before their profile.
    for (QWebEngineView* v : views_) delete v;  // some may not have been made
    views_.clear();
    delete profile_;
}

void ViewerWindow::addTab(const IndexEntry& entry) {
    // The tab's view is made when its page starts loading: the first tab should not wait for the
    // others' pages and views.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_->addTab(holder, QString::fromUtf8(entry.caption));
    views_.push_back(nullptr);
    loaded_.push_back(false);
    pending_.push_back(entry.path);
}

QWebEngineView* ViewerWindow::makeView(int tab) {
    auto* view = new QWebEngineView;
    view->setPage(new ReportPage(profile_, onLink_, view));
    views_[tab] = view;
    tabs_->widget(tab)->layout()->addWidget(view);
    connect(view, &QWebEngineView::loadFinished, this, [this, tab](bool ok) {
        if (loaded_[tab]) return;
        loaded_[tab] = true;
        ++loadedCount_;
        emit tabLoaded(tab, ok);
        if (loadedCount_ == tabCount()) emit allTabsLoaded();
    });
    return view;
}

void ViewerWindow::startLoad(int tab) {
    if (tab < 0 || tab >= tabCount() || !pending_[tab]) return;
    const std::string reportPath = *pending_[tab];
    pending_[tab].reset();
    QString error;
    const QString pagePath = files_.preparePage(tab, reportPath, link_, error);
    if (pagePath.isEmpty()) {
        // The tab says what is wrong; the text comes from paths, so it is escaped.
        makeView(tab)->setHtml("<html><body><p>" + QString::fromStdString(escapeHtml(error.toStdString())) +
                               "</p></body></html>");
        // Reported once the caller has had the chance to connect.
        QMetaObject::invokeMethod(this, [this, error] { emit failed(error); }, Qt::QueuedConnection);
        return;
    }
    makeView(tab)->load(QUrl::fromLocalFile(pagePath));
}

int ViewerWindow::tabCount() const { return static_cast<int>(views_.size()); }

QWebEngineView* ViewerWindow::view(int tab) const {
    return tab >= 0 && tab < tabCount() ? views_[tab] : nullptr;
}

bool ViewerWindow::isLoaded(int tab) const { return tab >= 0 && tab < tabCount() && loaded_[tab]; }

void ViewerWindow::savePdf(int tab, const QString& path) {
    QWebEngineView* v = view(tab);
    if (!v) {
        emit pdfSaved(path, false);
        return;
    }
    // The page's print gives the document; its pages are numbered before it is written, in one
    // piece, so that a failure leaves no half-written file.
    QPointer<ViewerWindow> self(this);
    v->page()->printToPdf(
        [self, path](const QByteArray& pdf) {
            if (!self) return;
            bool ok = false;
            std::string numbered, error;
            if (!pdf.isEmpty() && addPageNumbers(pdf.toStdString(), numbered, error)) {
                try {
                    hv::files::writeAll(path.toStdString(), numbered);
                    ok = true;
                } catch (const std::exception&) {
                }
            }
            emit self->pdfSaved(path, ok);
        },
        reportPageLayout());
}

void ViewerWindow::printCurrent() {
    QWebEngineView* v = view(tabs_->currentIndex());
    if (!v || printer_) return;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageLayout(reportPageLayout());
    QPrintDialog dialog(printer_.get(), this);
    if (dialog.exec() != QDialog::Accepted) {
        printer_.reset();
        return;
    }
    // The printer must live until the page has finished with it.
    connect(v, &QWebEngineView::printFinished, this, [this, v](bool ok) {
        disconnect(v, &QWebEngineView::printFinished, this, nullptr);
        printer_.reset();
        if (!ok) emit failed(tr("The report could not be printed."));
    });
    v->print(printer_.get());
}

void ViewerWindow::savePdfOfCurrent() {
    const int tab = tabs_->currentIndex();
    if (!view(tab)) return;
    QString name = tabs_->tabText(tab).remove('&').trimmed();
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as PDF"), name + ".pdf", tr("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    auto conn = std::make_shared<QMetaObject::Connection>();
    *conn = connect(this, &ViewerWindow::pdfSaved, this, [this, conn](const QString& saved, bool ok) {
        disconnect(*conn);
        if (!ok) emit failed(tr("The PDF file %1 could not be written.").arg(saved));
    });
    savePdf(tab, path);
}

}  // namespace hv::viewer
