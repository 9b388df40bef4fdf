#pragma once
// A length limit for a text field (set it as the field's validator): an insertion that would make
// the text longer than `limit` characters is refused whole, never cut; with `toUppercase` the text
// is upper-cased as it enters.
#include <QValidator>

namespace hv {

class JTextFieldLimit : public QValidator {
    Q_OBJECT
public:
    explicit JTextFieldLimit(int limit, QObject* parent = nullptr);
    JTextFieldLimit(int limit, bool toUppercase, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    int limit;
    bool toUppercase;
};

}  // namespace hv
