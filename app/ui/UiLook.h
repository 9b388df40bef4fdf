#pragma once
// The look the windows share: the fonts the layout names, mapped to the fonts the system ships
// (Arial to Liberation Sans, Tahoma to DejaVu Sans), sized in pixels as the layout measures them;
// and the pictures of the resource archive, where a missing one is an empty picture that leaves
// its control without it.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

namespace hv::ui {

QFont font(const QString& family, int pixels, bool bold = false);
// ":/images/..." for a path "/images/...".
QPixmap picture(const QString& path);
QString rgb(const QColor& c);

}  // namespace hv::ui
