#include "app/ui/EmailPopUpForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "app/OffersEmail.h"

namespace hv::ui {

EmailPopUpForm::EmailPopUpForm(DataEntryForm* form) : parentForm(form) {
    auto* face = new QWidget;
    auto* column = new QVBoxLayout(face);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(8);
    column->addWidget(new QLabel(QStringLiteral("To receive the latest offers and personalised predictions,")));
    column->addWidget(new QLabel(QStringLiteral("Please provide your email id below.")));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Email")));
    txtEmail = new QLineEdit;
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    txtEmail->setFixedWidth(257);
    row->addWidget(txtEmail);
    row->addStretch();
    column->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    jButton2 = new QPushButton(QStringLiteral("Continue"));
    jButton3 = new QPushButton(QStringLiteral("Skip"));
    jButton3->setFixedSize(75, 23);
    jButton2->setFixedHeight(23);
    buttons->addWidget(jButton2);
    buttons->addWidget(jButton3);
    column->addLayout(buttons);
    setWidget(face);
    connect(jButton2, &QPushButton::clicked, this, [this] {
        OffersEmail::onContinue(txtEmail->text().toStdString());
        dispose();
    });
    connect(jButton3, &QPushButton::clicked, this, [this] {
        OffersEmail::onSkip();
        dispose();
    });
    // A title and a close control only: the prompt is neither minimised nor maximised.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/Horavel.png")));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    resize(sizeHint());
    setTitle(QStringLiteral("Receive Offers"));
}

}  // namespace hv::ui
