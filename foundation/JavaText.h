#pragma once
// Text helpers with the exact semantics the system's routines were written against: trimming of
// every byte up to 32, splitting at a literal separator with trailing empty pieces dropped, strict
// number parsing that raises NumberFormatError, the shortest round-trip text of a double ("3.0",
// "1.0E7") and a double-to-int conversion without undefined behaviour. Texts are byte strings;
// bytes are compared as unsigned char, and case mapping is ASCII only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// Removes every byte of code 32 or below at both ends (bytes >= 0x80 are kept).
std::string trim(std::string_view s);
// The same as a view into s.
std::string_view trimmedView(std::string_view s);
// Removes blanks (code 32) only, at both ends.
std::string trimBlanks(std::string_view s);

// Splits at every occurrence of the literal separator; trailing empty pieces are dropped, so
// "a,b,," gives {a, b}, ",,," gives {} and "" gives {""}. An empty separator splits into bytes.
std::vector<std::string> split(std::string_view s, std::string_view separator);
// The same with a piece limit as Java's split(regex, limit): limit > 0 gives at most limit pieces
// (the last holds the rest) and keeps trailing empties; limit < 0 keeps them without a bound.
std::vector<std::string> split(std::string_view s, std::string_view separator, int limit);

// Joins the pieces with the separator between them.
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

// Strict parsing: an optional sign and decimal digits only, within range; anything else raises
// NumberFormatError with the text "For input string: \"<s>\"".
int parseInt(std::string_view s);
int64_t parseLong(std::string_view s);
// Decimal parsing as Java's Double.parseDouble: surrounding bytes up to 32 are ignored; digits with
// an optional point and exponent, "NaN", "Infinity" and an optional d/f suffix are accepted.
double parseDouble(std::string_view s);

// The decimal text of a double: shortest round trip, always with a point ("3.0"); magnitudes from
// 0.001 to below 1e7 plainly, others as mantissa, "E" and exponent ("1.0E7", "1.0E-4").
std::string doubleToString(double v);
std::string floatToString(float v);

// Java's cast semantics: NaN gives 0, values beyond the range give the nearest bound, others are
// truncated toward zero.
int toInt(double v);
int64_t toLong(double v);

std::string toUpperAscii(std::string_view s);
std::string toLowerAscii(std::string_view s);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
bool contains(std::string_view s, std::string_view part);
// Index of the first/last occurrence at or after/before `from`, or -1.
int indexOf(std::string_view s, std::string_view part, int from = 0);
int lastIndexOf(std::string_view s, std::string_view part);
int lastIndexOf(std::string_view s, std::string_view part, int from);
// Replaces every (or the first) occurrence of a literal text; an empty `from` replaces nothing.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
std::string replaceFirst(std::string_view s, std::string_view from, std::string_view to);
// Java's substring with range checks: raises IndexError outside 0 <= begin <= end <= size.
std::string substring(std::string_view s, int begin);
std::string substring(std::string_view s, int begin, int end);

}  // namespace hv
