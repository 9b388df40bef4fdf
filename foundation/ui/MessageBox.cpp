#include "foundation/ui/MessageBox.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "foundation/Messages.h"

namespace hv {

MessageBox::MessageBox(QWidget* owner) : owner_(owner), dialog_(std::make_unique<QDialog>(owner)) {
    dialogText_ = new QLabel(QStringLiteral("#2541:Default Compiler Message"));
    (new QVBoxLayout(dialog_.get()))->addWidget(dialogText_);
    dialog_->setWindowTitle(QStringLiteral("Message Dialog"));
}

MessageBox::~MessageBox() = default;

void MessageBox::box(const std::string& title, const std::string& text, int kind) {
    if (Messages::isBlank(text)) return;
    const QMessageBox::Icon icon = kind == ErrorMessage     ? QMessageBox::Critical
                                   : kind == WarningMessage ? QMessageBox::Warning
                                                            : QMessageBox::Information;
    QMessageBox b(icon, QString::fromUtf8(title), QString::fromUtf8(text), QMessageBox::Ok, owner_);
    const QPixmap programIcon(QStringLiteral(":/images/Horavel.png"));
    if (!programIcon.isNull()) b.setIconPixmap(programIcon);
    b.exec();
}

void MessageBox::showCriticalErrorMessage(const std::string& message) { box("Error", message, ErrorMessage); }
void MessageBox::showErrorMessage(const std::string& message) { box("Warning", message, WarningMessage); }
void MessageBox::showInfoMessage(const std::string& message) { box("Information", message, InformationMessage); }

void MessageBox::showMessage(const std::string& message) {
    dialogText_->setText(QString::fromUtf8(message));
    dialog_->exec();
}

bool MessageBox::showQuestionMessage(const std::string& question) { return Messages::showQuestionMessage(question); }

}  // namespace hv
