#pragma once
// Members of the utility object KXUtils (see KXUtils.h): small operations on text arrays, lists,
// texts and numbers. They keep no state, so they are static.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class KxListText {
public:
    // The trimmed text filled with `fill` up to `width` characters, in front when `left`, else at
    // the end; a text already as long stays whole (never cut).
    static std::string paddingString(std::string_view s, int width, char fill, bool left);
    // "0" for zero; otherwise the decimal text with the part after the point padded with "0" to
    // two characters (12.5 gives 12.50, 0.125 stays 0.125). `width` is not used. A text without a
    // point (NaN, infinities) raises IndexError.
    static std::string paddingDecimal(double value, int width);
    // The numbers first..last as texts padded to two digits ("05", "12", "-3"); last = first - 1
    // gives none, anything lower raises InvalidArgumentError.
    static std::vector<std::string> ArrayFill(int first, int last);
    // The elements of a, then those of b.
    template <typename T>
    static std::vector<T> ArrayMerge(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> out(a);
        out.insert(out.end(), b.begin(), b.end());
        return out;
    }
    // Index of the first element equal to value (ASCII case folded unless caseSensitive), or -1.
    static int ElementInArray(const std::vector<std::string>& array, std::string_view value, bool caseSensitive);
    // The elements with the separator between neighbours; "" for none.
    static std::string arrayImplode(const std::vector<std::string>& array, std::string_view separator);
    // Each element trimmed, joined with CR LF; "[]" for an empty array.
    static std::string ListToString(const std::vector<std::string>& array);
    // The lines of a text, ending at LF, CR or CR LF; a final line end adds no empty line.
    static std::vector<std::string> StringToList(std::string_view text);
    // Trimmed, lower-cased, and each word (split at every single white-space character) given an
    // upper-case first letter; runs of blanks survive, a tab or line break becomes a blank.
    static std::string UpperCaseWords(std::string_view text);
    // True for a text that is empty or made only of white space.
    static bool isBlank(std::string_view text);
    // The value unchanged; digits is not used.
    static double ExtractDecimal(double value, int digits);
    // The value cut (not rounded) after n decimal digits: 123.456789 with 4 gives 123.4567. A
    // value with fewer decimals stays as it is (12.5 with 4 gives 12.5); the sign and values that
    // print with an exponent are kept. NaN and the infinities raise IndexError.
    static double ExtractDecimalUpTo(double value, int n);
    // floor(value + 0.5) as a 64-bit integer; NaN gives 0, values out of range saturate.
    static int64_t round(double value);
};

}  // namespace hv
