#include "app/ui/PlaceFieldFilter.h"

#include "app/EntryWiring.h"

namespace hv::ui {

PlaceFieldFilter::PlaceFieldFilter(QLineEdit* field) : QValidator(field), field_(field) {}

QString PlaceFieldFilter::filtered(const QString& before, const QString& after, int& pos) {
    int prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    int suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    QString kept;
    for (QChar c : inserted)
        if (isValidTextFieldKey(c.unicode())) kept += c;
    const int removed = static_cast<int>(inserted.size() - kept.size());
    if (pos >= prefix + inserted.size()) pos -= removed;
    else if (pos > prefix) pos = prefix + static_cast<int>(kept.size());
    return after.left(prefix) + kept + after.right(suffix);
}

QValidator::State PlaceFieldFilter::validate(QString& input, int& pos) const {
    input = filtered(field_ ? field_->text() : QString(), input, pos);
    return Acceptable;
}

}  // namespace hv::ui
