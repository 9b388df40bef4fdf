/*
 * Turns each report file into a page in a temporary folder that lives as long as this object. A
 * returned path is therefore good only until the object is destroyed. Failures come back as an
 * empty path and a message, whether in reading, in making the folder or in writing.
 */
#include "platform/viewer/shell/ReportTabFiles.h"

#include <QFile>
#include <QUrl>

#include <unistd.h>

#include "foundation/Paths.h"

namespace hv::viewer {

// The path is joined without a separator, so tempDir() has to end in one.
ReportTabFiles::ReportTabFiles() : dir_(QString::fromStdString(paths::tempDir()) + "kxview-XXXXXX") {}

ReportTabFiles::~ReportTabFiles() {
    // Removed explicitly, because the member's own destructor would run only after the rmdir
    // below, which needs an empty folder.
    dir_.remove();
    // The viewer's own temporary folder goes too once empty; a folder with anything left in it stays.
    ::rmdir(paths::tempDir().c_str());
}

QString ReportTabFiles::preparePage(int tab, const std::string& reportPath, const std::string& link, QString& error) {
    const QString source = QString::fromUtf8(reportPath);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = "The report file " + source + " cannot be read: " + in.errorString();
        return {};
    }
    const QByteArray bytes = in.readAll();
    PageOptions options;
    options.link = link;
    // The page is stored in another folder than its report, so the report's own address is passed
    // along as the base.
    options.baseUrl = QUrl::fromLocalFile(source).toString(QUrl::FullyEncoded).toStdString();
    const std::string page = prepareReportPage(std::string_view(bytes.constData(), bytes.size()), options);
    if (!dir_.isValid()) {
        error = "The viewer's temporary folder cannot be made: " + dir_.errorString();
        return {};
    }
    const QString target = dir_.filePath(QString("tab%1.html").arg(tab));
    QFile out(target);
    // Writes are buffered, so a full disk may show only at flush().
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(page.data(), static_cast<qint64>(page.size())) != static_cast<qint64>(page.size()) || !out.flush()) {
        error = "The page " + target + " cannot be written: " + out.errorString();
        return {};
    }
    return target;
}

}  // namespace hv::viewer
