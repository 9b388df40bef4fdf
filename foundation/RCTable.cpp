#include "foundation/RCTable.h"

namespace hv {

std::string RCTable::lookupForm(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    std::string out(s.substr(b, e - b));
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

RCTable RCTable::of(RCList entries) {
    RCTable t;
    t.entries_ = std::move(entries);
    t.index();
    return t;
}

RCTable RCTable::joined(const RCTable& first, const RCTable& second) {
    RCTable t;
    t.entries_.reserve(first.entries_.size() + second.entries_.size());
    t.entries_.insert(t.entries_.end(), first.entries_.begin(), first.entries_.end());
    t.entries_.insert(t.entries_.end(), second.entries_.begin(), second.entries_.end());
    t.index();
    return t;
}

void RCTable::index() {
    index_.reserve(entries_.size());
    // emplace keeps the entry already there: the first of a key wins.
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(lookupForm(entries_[i][0]), i);
}

}  // namespace hv
