#pragma once
// The pages that the viewer shows are the report files transformed (ReportPageHtml); they are
// written into a private folder of this viewer inside the run's temporary folder and removed when
// the viewer ends, with the temporary folder itself when nothing else is left in it.
#include <QString>
#include <QTemporaryDir>

#include <string>

#include "platform/viewer/ReportPageHtml.h"

namespace hv::viewer {

class ReportTabFiles {
public:
    ReportTabFiles();
    ~ReportTabFiles();
    bool valid() const { return dir_.isValid(); }

    // Reads the report file, transforms it and writes the page for tab `tab`. Returns the page's
    // path, or an empty text with `error` set when the report file cannot be read or the page
    // cannot be written.
    QString preparePage(int tab, const std::string& reportPath, const std::string& link, QString& error);

private:
    QTemporaryDir dir_;
};

}  // namespace hv::viewer
