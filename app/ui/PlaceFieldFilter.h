#pragma once
// What the user puts into the place field (typing, pasting, dropping) keeps only the characters of
// kxValidTextFieldKeys; text the program sets (a chosen place, an opened file) is taken as it
// comes, since shipped place names hold "-", "." and brackets. Only the inserted part of a change
// is filtered, so editing such a name keeps its other characters.
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace hv::ui {

class PlaceFieldFilter : public QValidator {
    Q_OBJECT
public:
    explicit PlaceFieldFilter(QLineEdit* field);
    State validate(QString& input, int& pos) const override;

    // The inserted part of `after` against `before`: common prefix and suffix kept.
    static QString filtered(const QString& before, const QString& after, int& pos);

private:
    QPointer<QLineEdit> field_;
};

}  // namespace hv::ui
