/*
 * Builds one frameless panel entirely in its constructor. A grid holds the picture on the left
 * and, beside it, the text above the status label; the panel then takes the size the grid asks
 * for.
 */
#include "app/ui/Starter.h"

#include <QGridLayout>

#include "app/StartupTexts.h"
#include "app/ui/UiLook.h"

namespace hv::ui {

Starter::Starter() {
    setWindowFlags(Qt::FramelessWindowHint);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("starterBody"));
    // The selector by object name keeps the grey on the body; a bare background rule would pass
    // down to the child widgets.
    body->setStyleSheet(QStringLiteral("#starterBody { background: rgb(230, 230, 230); }"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 4, 0);
    grid->setSpacing(4);

    jLabel1 = new QLabel;
    jLabel1->setFixedSize(203, 252);
    jLabel1->setPixmap(picture(QStringLiteral("/images/sidebar.png")));

    jTextPane1 = new QTextEdit;
    jTextPane1->setReadOnly(true);
    jTextPane1->setFrameShape(QFrame::NoFrame);
    jTextPane1->setFixedSize(194, 121);
    jTextPane1->setFont(ui::font(QStringLiteral("Arial"), 11));
    jTextPane1->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(227, 227, 227); color: rgb(40, 40, 40); }"));
    jTextPane1->setFocusPolicy(Qt::NoFocus);
    jTextPane1->setPlainText(QString::fromStdString(StartupTexts::starterText()).replace(QLatin1String("\r\n"), QLatin1String("\n")));

    jLabel2 = new QLabel(QStringLiteral("Initializing..."));
    jLabel2->setMinimumSize(202, 39);
    jLabel2->setFont(ui::font(QStringLiteral("Tahoma"), 11, true));
    jLabel2->setStyleSheet(QStringLiteral("color: rgb(0, 102, 153);"));
    jLabel2->setAlignment(Qt::AlignCenter);

    // The picture spans both rows; its 252 pixels leave room for the pane (121), the spacing (4)
    // and the label (at least 39).
    grid->addWidget(jLabel1, 0, 0, 2, 1);
    grid->addWidget(jTextPane1, 0, 1, Qt::AlignTop);
    grid->addWidget(jLabel2, 1, 1, Qt::AlignBottom);
    setWidget(body);
    // adjustSize comes first because clearFormTitle is given the resulting size.
    adjustSize();
    clearFormTitle(width(), height());
}

}  // namespace hv::ui
