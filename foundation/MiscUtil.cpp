#include "foundation/MiscUtil.h"

#include "foundation/JavaText.h"

namespace hv {

namespace {
std::string domainKey(const std::string& item) {
    std::string t = trim(item);
    size_t at = t.find('@');
    return at == std::string::npos ? t : t.substr(at);
}

// The trimmed items that no later item matches under the comparison.
template <typename Same>
MiscUtil::List keepLast(const MiscUtil::List& list, Same same) {
    MiscUtil::List out;
    for (size_t i = 0; i < list.size(); ++i) {
        bool later = false;
        for (size_t j = i + 1; j < list.size() && !later; ++j) later = same(list[i], list[j]);
        if (!later) out.push_back(trim(list[i]));
    }
    return out;
}
}  // namespace

bool MiscUtil::areVectorsEqual(const List& a, const List& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!equalsIgnoreCase(a[i], b[i])) return false;
    return true;
}

bool MiscUtil::hasDuplicates(const List& list) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (equalsIgnoreCase(list[i], list[j])) return true;
    return false;
}

MiscUtil::List MiscUtil::removeDuplicates(const List& list) {
    return keepLast(list, [](const std::string& x, const std::string& y) { return equalsIgnoreCase(x, y); });
}

MiscUtil::List MiscUtil::removeDuplicates(const List& a, const List& b) {
    List out;
    for (const std::string& item : a) {
        bool inB = false;
        for (const std::string& other : b) inB = inB || equalsIgnoreCase(item, other);
        if (!inB) out.push_back(item);
    }
    return out;
}

MiscUtil::List MiscUtil::removeDuplicateDomains(const List& list) {
    return keepLast(list, [](const std::string& x, const std::string& y) {
        return equalsIgnoreCase(domainKey(x), domainKey(y));
    });
}

}  // namespace hv
