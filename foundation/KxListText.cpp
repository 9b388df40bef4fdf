#include "foundation/KxListText.h"

#include <cmath>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"

namespace hv {

namespace {

// Blank, tab, line feed, vertical tab, form feed and carriage return: where words are split.
bool isWordBreak(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }
// The same and the four separator controls 28 to 31: what counts as blank.
bool isWhiteSpace(unsigned char c) { return isWordBreak(c) || (c >= 28 && c <= 31); }

// The decimal text of a finite double written without an exponent, from the same shortest
// digits: 1.2345E-5 gives 0.000012345, 1.5E7 gives 15000000.0.
std::string plainDecimalText(double value) {
    std::string t = doubleToString(value);
    size_t e = t.find('E');
    if (e == std::string::npos) return t;
    std::string sign;
    std::string mantissa = t.substr(0, e);
    if (mantissa[0] == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    int exponent = std::stoi(t.substr(e + 1));
    std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (exponent < 0) return sign + "0." + std::string(-exponent - 1, '0') + digits;
    size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits) return sign + digits + std::string(intDigits - digits.size(), '0') + ".0";
    return sign + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

}  // namespace

std::string KxListText::paddingString(std::string_view s, int width, char fill, bool left) {
    std::string t = trim(s);
    if (width > 0 && static_cast<int>(t.size()) < width) {
        std::string pad(static_cast<size_t>(width) - t.size(), fill);
        return left ? pad + t : t + pad;
    }
    return t;
}

std::string KxListText::paddingDecimal(double value, int /*width*/) {
    if (value == 0) return "0";
    std::string t = doubleToString(value);
    size_t p = t.find('.');
    if (p == std::string::npos) throw IndexError("No decimal point in " + t);
    return t.substr(0, p) + "." + paddingString(t.substr(p + 1), 2, '0', false);
}

std::vector<std::string> KxListText::ArrayFill(int first, int last) {
    int64_t count = static_cast<int64_t>(last) - first + 1;
    if (count < 0) throw InvalidArgumentError("Negative array size: " + std::to_string(count));
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(count));
    for (int64_t k = 0; k < count; ++k) out.push_back(paddingString(std::to_string(first + k), 2, '0', true));
    return out;
}

int KxListText::ElementInArray(const std::vector<std::string>& array, std::string_view value, bool caseSensitive) {
    std::string wanted = caseSensitive ? std::string(value) : toUpperAscii(value);
    for (size_t i = 0; i < array.size(); ++i) {
        if (caseSensitive ? array[i] == wanted : toUpperAscii(array[i]) == wanted) return static_cast<int>(i);
    }
    return -1;
}

std::string KxListText::arrayImplode(const std::vector<std::string>& array, std::string_view separator) {
    return join(array, separator);
}

std::string KxListText::ListToString(const std::vector<std::string>& array) {
    if (array.empty()) return "[]";
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += trim(array[i]);
    }
    return out;
}

std::vector<std::string> KxListText::StringToList(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string KxListText::UpperCaseWords(std::string_view text) {
    // In place: every word break becomes a blank, the letter after one (and the first) is upper-cased.
    std::string out = toLowerAscii(trim(text));
    bool wordStart = true;
    for (char& c : out) {
        if (isWordBreak(static_cast<unsigned char>(c))) {
            c = ' ';
            wordStart = true;
        } else {
            if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            wordStart = false;
        }
    }
    return out;
}

bool KxListText::isBlank(std::string_view text) {
    for (char c : text)
        if (!isWhiteSpace(static_cast<unsigned char>(c))) return false;
    return true;
}

double KxListText::ExtractDecimal(double value, int /*digits*/) { return value; }

double KxListText::ExtractDecimalUpTo(double value, int n) {
    if (!std::isfinite(value)) throw IndexError("No decimal point in " + doubleToString(value));
    if (n < 0) throw IndexError("Negative number of decimals: " + std::to_string(n));
    std::string t = plainDecimalText(value);
    size_t p = t.find('.');
    std::string decimals = t.substr(p + 1);
    if (decimals.size() > static_cast<size_t>(n)) decimals.resize(static_cast<size_t>(n));
    return parseDouble(decimals.empty() ? t.substr(0, p) : t.substr(0, p) + "." + decimals);
}

int64_t KxListText::round(double value) { return toLong(std::floor(value + 0.5)); }

}  // namespace hv
