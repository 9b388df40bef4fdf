#include "foundation/JavaText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <locale.h>
#include <stdlib.h>

#include "foundation/Errors.h"

namespace hv {

namespace {
bool isTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

[[noreturn]] void badNumber(std::string_view s) {
    throw NumberFormatError("For input string: \"" + std::string(s) + "\"");
}

template <typename T>
T parseIntegral(std::string_view s) {
    if (s.empty()) badNumber(s);
    size_t i = 0;
    bool negative = false;
    if (s[0] == '-' || s[0] == '+') {
        negative = s[0] == '-';
        i = 1;
        if (s.size() == 1) badNumber(s);
    }
    // Accumulate negatively so that the most negative value parses.
    T value = 0;
    const T limit = negative ? std::numeric_limits<T>::min() : -std::numeric_limits<T>::max();
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c < '0' || c > '9') badNumber(s);
        int digit = c - '0';
        if (value < (limit + digit) / 10) badNumber(s);
        value = value * 10 - digit;
        if (value < limit) badNumber(s);
    }
    return negative ? value : -value;
}
}  // namespace

std::string_view trimmedView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isTrimmed(s[b])) ++b;
    while (e > b && isTrimmed(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string trim(std::string_view s) { return std::string(trimmedView(s)); }

std::string trimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> split(std::string_view s, std::string_view separator, int limit) {
    std::vector<std::string> out;
    if (separator.empty()) {
        for (char c : s) out.emplace_back(1, c);
        return out;
    }
    size_t start = 0;
    while (true) {
        if (limit > 0 && static_cast<int>(out.size()) == limit - 1) break;
        size_t pos = s.find(separator, start);
        if (pos == std::string_view::npos) break;
        out.emplace_back(s.substr(start, pos - start));
        start = pos + separator.size();
    }
    out.emplace_back(s.substr(start));
    if (out.size() == 1) return out;  // no separator found: the text itself
    if (limit == 0) {
        while (!out.empty() && out.back().empty()) out.pop_back();
    }
    return out;
}

std::vector<std::string> split(std::string_view s, std::string_view separator) {
    return split(s, separator, 0);
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) out += separator;
        out += pieces[i];
    }
    return out;
}

int parseInt(std::string_view s) { return parseIntegral<int>(s); }
int64_t parseLong(std::string_view s) { return parseIntegral<int64_t>(s); }

double parseDouble(std::string_view raw) {
    std::string s = trim(raw);
    if (s.empty()) throw NumberFormatError(raw.empty() ? "empty String" : "For input string: \"" + std::string(raw) + "\"");
    if (s.size() > 1 && (s.back() == 'd' || s.back() == 'D' || s.back() == 'f' || s.back() == 'F'))
        s.pop_back();
    size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    std::string_view rest(s.data() + i, s.size() - i);
    if (rest == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (rest == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    size_t digits = 0;
    size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++digits;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++digits;
    }
    if (digits == 0) badNumber(raw);
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        ++j;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++expDigits;
        if (expDigits == 0) badNumber(raw);
    }
    if (j != s.size()) badNumber(raw);
    // from_chars reads the digits in the "C" form whatever the process locale says.
    double value = 0;
    const char* first = s.data() + i;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large is Infinity, too small a subnormal or zero, as Java reads them: strtod of the
        // "C" locale gives exactly that.
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        value = ::strtod_l(first, nullptr, c);
    } else if (ec != std::errc() || end != s.data() + s.size()) {
        badNumber(raw);
    }
    return negative ? -value : value;
}

namespace {
// Formats the shortest round-trip digits of v (given in scientific form by to_chars) the way
// Java prints doubles.
std::string javaDecimal(const char* sci, bool isFloat) {
    std::string_view t(sci);
    std::string out;
    if (t[0] == '-') {
        out += '-';
        t.remove_prefix(1);
    }
    size_t ePos = t.find('e');
    std::string mantissa(t.substr(0, ePos));
    int exponent = std::atoi(std::string(t.substr(ePos + 1)).c_str());
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    (void)isFloat;
    if (exponent >= -3 && exponent < 7) {
        if (exponent >= 0) {
            std::string intPart, fracPart;
            if (static_cast<int>(digits.size()) > exponent + 1) {
                intPart = digits.substr(0, exponent + 1);
                fracPart = digits.substr(exponent + 1);
            } else {
                intPart = digits + std::string(exponent + 1 - digits.size(), '0');
                fracPart = "0";
            }
            out += intPart + "." + fracPart;
        } else {
            out += "0." + std::string(-exponent - 1, '0') + digits;
        }
    } else {
        out += digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : "0") + "E" +
               std::to_string(exponent);
    }
    return out;
}

template <typename F>
std::string floatingToString(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return std::signbit(v) ? "-0.0" : "0.0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific);
    *r.ptr = '\0';
    return javaDecimal(buf, sizeof(F) == sizeof(float));
}
}  // namespace

std::string doubleToString(double v) { return floatingToString(v); }
std::string floatToString(float v) { return floatingToString(v); }

int toInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int64_t toLong(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

std::string toUpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string toLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

int indexOf(std::string_view s, std::string_view part, int from) {
    if (from < 0) from = 0;
    if (static_cast<size_t>(from) > s.size()) return -1;
    size_t p = s.find(part, static_cast<size_t>(from));
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

int lastIndexOf(std::string_view s, std::string_view part) {
    size_t p = s.rfind(part);
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

int lastIndexOf(std::string_view s, std::string_view part, int from) {
    if (from < 0) return -1;
    size_t p = s.rfind(part, static_cast<size_t>(from));
    return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    size_t start = 0;
    while (true) {
        size_t p = s.find(from, start);
        if (p == std::string_view::npos) break;
        out.append(s.substr(start, p - start));
        out.append(to);
        start = p + from.size();
    }
    out.append(s.substr(start));
    return out;
}

std::string replaceFirst(std::string_view s, std::string_view from, std::string_view to) {
    size_t p = from.empty() ? std::string_view::npos : s.find(from);
    if (p == std::string_view::npos) return std::string(s);
    std::string out(s.substr(0, p));
    out.append(to);
    out.append(s.substr(p + from.size()));
    return out;
}

std::string substring(std::string_view s, int begin) { return substring(s, begin, static_cast<int>(s.size())); }

std::string substring(std::string_view s, int begin, int end) {
    if (begin < 0 || end > static_cast<int>(s.size()) || begin > end)
        throw IndexError("begin " + std::to_string(begin) + ", end " + std::to_string(end) + ", length " +
                         std::to_string(s.size()));
    return std::string(s.substr(begin, end - begin));
}

}  // namespace hv
