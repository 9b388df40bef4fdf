// kxview: shows a report that the report run has written. See ViewerArguments.h for the command
// line and README.md for what the report files may hold.
#include <QApplication>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/FullEditionLinks.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxWeb.h"
#include "foundation/ui/QtMessageSink.h"
#include "platform/viewer/BirthRecord.h"
#include "platform/viewer/ViewerArguments.h"
#include "platform/viewer/ViewerIndex.h"
#include "platform/viewer/shell/ViewerAutomation.h"
#include "platform/viewer/shell/ViewerWindow.h"

using namespace hv::viewer;

namespace {

// The full edition's page for the report's language and the user's type.
std::string fullEditionLink(const BirthRecord& record) {
    try {
        return hv::FullEditionLinks::getDefaultAdLink(record.language(), hv::KxStateFiles::GetUserType());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kxview: %s\n", e.what());
        return hv::FullEditionLinks::getDefaultAdLink("ENG", 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Qt has taken its own options out of argv; the rest are ours, as bytes.
    std::vector<std::string> args(argv + 1, argv + argc);
    ViewerArguments options;
    std::string error;
    if (!parseViewerArguments(args, options, error)) {
        std::fprintf(stderr, "kxview: %s\n", error.c_str());
        return 2;
    }
    const bool unattended = !options.pdfPath.empty() || !options.screenshotDir.empty();
    ViewerIndex index;
    if (!readViewerIndex(options.indexPath, index, error)) {
        std::fprintf(stderr, "kxview: %s\n", error.c_str());
        if (!unattended) QMessageBox::critical(nullptr, "Report", QString::fromUtf8(error));
        return 1;
    }
    if (!unattended) hv::QtMessageSink::install();
    const BirthRecord record = BirthRecord::parse(options.birthRecord);
    ViewerWindow window(index, fullEditionLink(record), [](const QUrl& url) {
        hv::KxWeb::browseUrl(url.toString(QUrl::FullyEncoded).toStdString());
    });
    if (unattended) {
        auto* automation = new ViewerAutomation(window);
        if (!options.pdfPath.empty()) automation->savePdf(options.pdfTab, QString::fromUtf8(options.pdfPath));
        else automation->saveScreenshots(QString::fromUtf8(options.screenshotDir));
    } else {
        QObject::connect(&window, &ViewerWindow::failed, &window, [&window](const QString& message) {
            QMessageBox::warning(&window, "Report", message);
        });
    }
    // A PDF needs no window on the screen; the pictures do.
    if (options.pdfPath.empty()) window.show();
    return app.exec();
}
