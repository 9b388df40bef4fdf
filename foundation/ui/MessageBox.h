#pragma once
// The message boxes as an object bound to an owner window (GUI thread only): the boxes are owned
// by that window and show the program's icon.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

class QDialog;
class QLabel;

namespace hv {

class MessageBox {
public:
    explicit MessageBox(QWidget* owner);
    ~MessageBox();

    // "Error", "Warning" and "Information" boxes; nothing for a blank text.
    void showCriticalErrorMessage(const std::string& message);
    void showErrorMessage(const std::string& message);
    void showInfoMessage(const std::string& message);
    // The text in the kept dialog titled "Message Dialog".
    void showMessage(const std::string& message);
    // The "Confirm" yes/no box of Messages.
    bool showQuestionMessage(const std::string& question);

private:
    void box(const std::string& title, const std::string& text, int kind);

    QPointer<QWidget> owner_;
    std::unique_ptr<QDialog> dialog_;
    QLabel* dialogText_ = nullptr;
};

}  // namespace hv
