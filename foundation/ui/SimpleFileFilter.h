#pragma once
// A file-dialog filter by extension: folders always pass, files whose lower-cased name ends with one
// of the (lower-cased) extensions pass.
#include <QString>
#include <QStringList>

namespace hv {

class SimpleFileFilter {
public:
    explicit SimpleFileFilter(const QString& extension);
    // Without a description the first extension as passed + " files".
    SimpleFileFilter(const QStringList& extensions, const QString& description = QString());

    bool accept(const QString& path) const;
    QString getDescription() const { return description; }
    // The filter as a QFileDialog name filter: "<description> (*<ext> ...)".
    QString nameFilter() const;

    QStringList extensions;
    QString description;
};

}  // namespace hv
