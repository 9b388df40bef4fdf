#include "foundation/ui/SimpleFileFilter.h"

#include <QFileInfo>

namespace hv {

SimpleFileFilter::SimpleFileFilter(const QString& extension) : SimpleFileFilter(QStringList{extension}) {}

SimpleFileFilter::SimpleFileFilter(const QStringList& exts, const QString& desc) {
    for (const QString& e : exts) extensions << e.toLower();
    description = !desc.isNull() ? desc : (exts.isEmpty() ? QString() : exts.front()) + QStringLiteral(" files");
}

bool SimpleFileFilter::accept(const QString& path) const {
    const QFileInfo info(path);
    if (info.isDir()) return true;
    const QString name = info.fileName().toLower();
    for (auto it = extensions.crbegin(); it != extensions.crend(); ++it)
        if (name.endsWith(*it)) return true;
    return false;
}

QString SimpleFileFilter::nameFilter() const {
    QStringList patterns;
    for (const QString& e : extensions) patterns << QStringLiteral("*") + e;
    return description + QStringLiteral(" (") + patterns.join(u' ') + QStringLiteral(")");
}

}  // namespace hv
