/*
 * Applies the application-wide look in a fixed order: style, font, palette, style sheet. The
 * palette file is parsed line by line on top of the style's standard palette, so roles it does not
 * name keep the style's colours. The two resource files are read independently, and a failure of
 * either only turns the result false.
 */
#include "app/ui/Theme.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <iostream>

#include "app/ui/UiLook.h"

namespace hv::ui {

namespace {

// On failure text keeps its former content, so callers must test the result before using it.
bool readText(const char* path, QString& text) {
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly)) {
        std::cerr << "Theme: " << path << " cannot be read\n";
        return false;
    }
    text = QString::fromUtf8(f.readAll());
    return true;
}

// "Role = #rrggbb" lines; '#' at the start of a line begins a comment.
QPalette paletteOf(const QString& text, QPalette p) {
    static const std::pair<const char*, QPalette::ColorRole> roles[] = {
        {"Window", QPalette::Window},       {"WindowText", QPalette::WindowText}, {"Base", QPalette::Base},
        {"AlternateBase", QPalette::AlternateBase}, {"Text", QPalette::Text},     {"Button", QPalette::Button},
        {"ButtonText", QPalette::ButtonText}, {"Highlight", QPalette::Highlight},
        {"HighlightedText", QPalette::HighlightedText}, {"ToolTipBase", QPalette::ToolTipBase},
        {"ToolTipText", QPalette::ToolTipText}, {"Light", QPalette::Light}, {"Mid", QPalette::Mid},
        {"Dark", QPalette::Dark}, {"Shadow", QPalette::Shadow}, {"PlaceholderText", QPalette::PlaceholderText}};
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        // The first '=' splits the line: "Base = #ffffff" gives the key "Base" and the value
        // "#ffffff".
        const int eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        const QColor colour(line.mid(eq + 1).trimmed());
        if (!colour.isValid()) continue;
        // An unknown key matches no name and changes nothing; a repeated key takes its last valid
        // colour.
        for (const auto& [name, role] : roles)
            if (key == QLatin1String(name)) p.setColor(role, colour);
    }
    return p;
}

}  // namespace

bool Theme::install(QApplication& app) {
    // The style must be set before the palette is built, because standardPalette() is asked of
    // app.style().
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    app.setFont(font(QStringLiteral("Arial"), 12));
    bool ok = true;
    QString text;
    if (readText(kPalette, text)) app.setPalette(paletteOf(text, app.style()->standardPalette()));
    else ok = false;
    if (readText(kStyleSheet, text)) app.setStyleSheet(text);
    else ok = false;
    return ok;
}

}  // namespace hv::ui
