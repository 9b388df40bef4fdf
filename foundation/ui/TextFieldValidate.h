#pragma once
// A single-line text field that refuses "{", "}" and "'": those characters cannot enter it by any
// way, typing, pasting (keyboard, context menu, middle button) or dropping; the rest of the
// entered text is kept.
#include <QLineEdit>
#include <QValidator>

class QKeyEvent;

namespace hv {

class TextFieldValidate : public QLineEdit {
    Q_OBJECT
public:
    explicit TextFieldValidate(QWidget* parent = nullptr);

    // Consumes a key event that would type one of the refused characters; true when consumed.
    static bool validateTextBoxes(QKeyEvent* event, TextFieldValidate* field);
    static bool isRefused(QChar c);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Removes the refused characters from every change the user makes to the field.
class RefusedCharactersFilter : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

}  // namespace hv
