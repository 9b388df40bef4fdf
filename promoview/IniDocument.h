#pragma once
// The INI text of adsm.conf, read and changed line by line: section and key names ignore ASCII
// case, values are trimmed and lose one pair of enclosing quotes; a change rewrites the value in
// place or adds the key at the end of its section (or a new section at the end), and every other
// line (comments, blank lines, other sections, line ends) stays byte for byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::promoview {

class IniDocument {
public:
    explicit IniDocument(std::string text = "");

    // The value of the first `key` in the first section named `section`, or none.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Sets the value (a text without CR or LF, written as it stands after "key=").
    void set(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

private:
    struct Line {
        std::string body;  // without its line end
        std::string end;   // "\r\n", "\n", "\r" or "" for an unended last line
    };
    struct Entry {
        size_t section = npos;  // index of the line holding the section header
        size_t key = npos;      // index of the line holding the key
        size_t lastInSection = npos;  // last non-blank line of the section
    };
    static constexpr size_t npos = static_cast<size_t>(-1);
    Entry find(std::string_view section, std::string_view key) const;
    std::string lineEnd() const;

    std::vector<Line> lines_;
};

}  // namespace hv::promoview
