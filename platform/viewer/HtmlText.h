#pragma once
// Small pieces of HTML handling that the viewer needs on report files: escaping, entity decoding,
// reading one tag with its attributes, finding the end of an element and the plain text of a
// fragment. Works on UTF-8 bytes; nothing here knows about the report's own mark-up.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hv::viewer {

// "&", "<", ">", '"' and "'" as entities: safe in element text and in quoted attribute values.
std::string escapeHtml(std::string_view text);

// Named entities of XML and the few of HTML that report texts use (&nbsp;), and numeric ones
// (&#65; &#x41;) as UTF-8. Anything else is left as it stands.
std::string decodeEntities(std::string_view text);

struct Tag {
    std::string name;  // lower case; empty when the text at the position is no tag
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attributes;  // names lower case, values decoded
    size_t begin = 0;  // position of "<"
    size_t end = 0;    // position just after ">"
    bool has(const std::string& attribute) const { return attributes.count(attribute) != 0; }
    std::string get(const std::string& attribute) const;
    // True when the class attribute lists `cls` among its blank-separated words.
    bool hasClass(std::string_view cls) const;
};

// Reads the tag that starts at `pos` ("<name ...>" or "</name>"). Quoted attribute values may hold
// ">". Returns false when no tag starts there (a "<" in text, a comment, an unterminated tag).
bool readTag(std::string_view html, size_t pos, Tag& tag);

// The next tag named `name` (any case) at or after `from`, opening or closing; false when none.
bool findTag(std::string_view html, size_t from, std::string_view name, Tag& tag);

// Position just after the closing tag that matches the opening tag `open` (nested elements of the
// same name counted). An element that is never closed ends at the end of its opening tag's line,
// so it does not take in the rest of the page.
size_t elementEnd(std::string_view html, const Tag& open);

// The element's inner HTML: between the end of `open` and the start of its closing tag (or the end
// of the line, for an element never closed).
std::string_view innerHtml(std::string_view html, const Tag& open);

// The position of the first CR or LF at or after `from`, or the end of the text.
size_t lineEnd(std::string_view html, size_t from);

// The ends of every element of one name in a text, found in one pass: what elementEnd and
// innerHtml give, without a search per element (a page of many elements never closed would take
// quadratic time otherwise). The text must outlive the matcher.
class ElementMatcher {
public:
    // The elements whose opening tag lies at or after `from`.
    ElementMatcher(std::string_view html, std::string_view name, size_t from = 0);
    size_t end(const Tag& open) const;       // as elementEnd
    size_t innerEnd(const Tag& open) const;  // where the inner HTML ends

private:
    struct Match {
        size_t begin, innerEnd, end;
    };
    const Match* find(const Tag& open) const;
    std::string_view html_;
    std::vector<Match> matches_;  // in the order of their opening tags
};

// The visible text of a fragment, one entry per line: line breaks at <br> and at the ends of block
// elements (div, p, tr, li), tags dropped, entities decoded, blanks folded and trimmed, empty
// lines left out.
std::vector<std::string> textLines(std::string_view html);
// The same lines joined by one blank.
std::string plainText(std::string_view html);

// ASCII lower case.
std::string lowerAscii(std::string_view text);

}  // namespace hv::viewer
