/*
 * Returns Invalid for text over the limit, which makes a QLineEdit keep its previous content, and
 * otherwise upper-cases in place on request; with limit 3, "abc" passes and "abcd" is refused.
 */
#include "foundation/ui/JTextFieldLimit.h"

namespace hv {

JTextFieldLimit::JTextFieldLimit(int limit, QObject* parent) : JTextFieldLimit(limit, false, parent) {}

JTextFieldLimit::JTextFieldLimit(int limit, bool toUppercase, QObject* parent)
    : QValidator(parent), limit(limit), toUppercase(toUppercase) {}

QValidator::State JTextFieldLimit::validate(QString& input, int&) const {
    if (input.size() > limit) return Invalid;
    if (toUppercase) input = input.toUpper();
    return Acceptable;
}

}  // namespace hv
