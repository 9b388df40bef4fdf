#pragma once
// Blank trimming and left and right cuts. A blank is the character 32 only: tabs and line breaks
// stay.
#include <string>
#include <string_view>

namespace hv {

class StrUtil {
public:
    static std::string LTrim(std::string_view s);
    static std::string RTrim(std::string_view s);
    static std::string Trim(std::string_view s);
    // The first / last n characters; IndexError for n below 0 or above the length.
    static std::string StrLeft(std::string_view s, int n);
    static std::string StrRight(std::string_view s, int n);
    // The source with the first occurrence of find replaced; IndexError when find does not occur.
    static std::string replace(std::string_view source, std::string_view find, std::string_view replacement);
};

}  // namespace hv
