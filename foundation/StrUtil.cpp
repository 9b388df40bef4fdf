#include "foundation/StrUtil.h"

#include "foundation/Errors.h"

namespace hv {

namespace {
void checkCount(std::string_view s, int n) {
    if (n < 0 || static_cast<size_t>(n) > s.size())
        throw IndexError("String index out of range: " + std::to_string(n));
}
}  // namespace

std::string StrUtil::LTrim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string StrUtil::RTrim(std::string_view s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string StrUtil::Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string StrUtil::StrLeft(std::string_view s, int n) {
    checkCount(s, n);
    return std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string StrUtil::StrRight(std::string_view s, int n) {
    checkCount(s, n);
    return std::string(s.substr(s.size() - static_cast<size_t>(n)));
}

std::string StrUtil::replace(std::string_view source, std::string_view find, std::string_view replacement) {
    size_t at = source.find(find);
    if (at == std::string_view::npos) throw IndexError("\"" + std::string(find) + "\" not found");
    std::string out(source.substr(0, at));
    out += replacement;
    out += source.substr(at + find.size());
    return out;
}

}  // namespace hv
