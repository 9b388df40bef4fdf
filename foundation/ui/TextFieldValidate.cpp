#include "foundation/ui/TextFieldValidate.h"

#include <QKeyEvent>

namespace hv {

TextFieldValidate::TextFieldValidate(QWidget* parent) : QLineEdit(parent) {
    setValidator(new RefusedCharactersFilter(this));
}

bool TextFieldValidate::isRefused(QChar c) { return c == u'{' || c == u'}' || c == u'\''; }

bool TextFieldValidate::validateTextBoxes(QKeyEvent* event, TextFieldValidate*) {
    const QString typed = event->text();
    if (typed.size() == 1 && isRefused(typed.front())) {
        event->accept();
        return true;
    }
    return false;
}

void TextFieldValidate::keyPressEvent(QKeyEvent* event) {
    if (validateTextBoxes(event, this)) return;
    QLineEdit::keyPressEvent(event);
}

QValidator::State RefusedCharactersFilter::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (TextFieldValidate::isRefused(input[i])) {
            if (i < pos) --newPos;
        } else {
            kept += input[i];
        }
    }
    input = kept;
    pos = newPos;
    return Acceptable;
}

}  // namespace hv
