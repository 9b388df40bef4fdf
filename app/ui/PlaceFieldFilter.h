#pragma once
// What the user puts into the place field by pasting (keyboard, context menu, middle button) or
// dropping keeps only the characters of kxValidTextFieldKeys (typed keys are filtered by the
// field's key handler); text the program sets (a chosen place, an opened file) is taken as it
// comes, since shipped place names hold "-", "." and brackets.
#include <QLineEdit>
#include <QObject>

namespace hv::ui {

class PlaceFieldFilter : public QObject {
    Q_OBJECT
public:
    explicit PlaceFieldFilter(QLineEdit* field);
    // The characters of `text` that the place field takes from the user.
    static QString kept(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void insert(const QString& text);
    QLineEdit* field_;
};

}  // namespace hv::ui
