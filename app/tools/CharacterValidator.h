#pragma once
// A validator that drops every character a rule refuses from what the user types, pastes or drops
// into a line edit (the rest of the entered text is kept).
#include <QValidator>
#include <functional>

namespace hv::ui {

class CharacterValidator : public QValidator {
    Q_OBJECT
public:
    CharacterValidator(std::function<bool(QChar)> accepted, QObject* parent);
    State validate(QString& input, int& pos) const override;

    // The place name rule: blank, A to Z and a to z.
    static bool placeNameCharacter(QChar c);
    // What a place record cannot carry: "," and double quote (the field separators), "#" (the row
    // text's separator) and "*" (the user mark).
    static bool recordCharacter(QChar c);

private:
    std::function<bool(QChar)> accepted_;
};

}  // namespace hv::ui
