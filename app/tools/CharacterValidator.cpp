/*
 * Filters a line edit's text in place and reports the result as acceptable, so only the refused
 * characters vanish.
 */
#include "app/tools/CharacterValidator.h"

#include "app/EntryWiring.h"

namespace hv::ui {

CharacterValidator::CharacterValidator(std::function<bool(QChar)> accepted, QObject* parent)
    : QValidator(parent), accepted_(std::move(accepted)) {}

// Each character dropped before the cursor moves it one to the left: "a#b" with the cursor at 2
// becomes "ab" with it at 1.
QValidator::State CharacterValidator::validate(QString& input, int& pos) const {
    QString kept;
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (accepted_(input[i]))
            kept += input[i];
        else if (i < pos)
            --newPos;
    }
    input = kept;
    pos = newPos;
    return Acceptable;
}

bool CharacterValidator::placeNameCharacter(QChar c) { return c.unicode() != 8 && isValidTextFieldKey(c.unicode()); }

bool CharacterValidator::recordCharacter(QChar c) {
    return c != u',' && c != u'"' && c != u'#' && c != u'*' && c.unicode() >= 32;
}

}  // namespace hv::ui
