/*
 * Turns layout names into Qt fonts, pixmaps and style sheet colour texts, without keeping any
 * state.
 */
#include "app/ui/UiLook.h"

namespace hv::ui {

QFont font(const QString& family, int pixels, bool bold) {
    QString mapped = family;
    // Any other family passes through unchanged.
    if (family == QLatin1String("Arial")) mapped = QStringLiteral("Liberation Sans");
    else if (family == QLatin1String("Tahoma")) mapped = QStringLiteral("DejaVu Sans");
    QFont f(mapped);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QPixmap picture(const QString& path) {
    QPixmap p;
    // A path that already begins with ':' is used as it is, so both spellings reach the same
    // resource.
    p.load(path.startsWith(u':') ? path : QStringLiteral(":") + path);
    return p;
}

QString rgb(const QColor& c) { return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

}  // namespace hv::ui
