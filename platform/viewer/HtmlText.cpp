/*
 * Scans HTML leniently without building a tree: readTag reads one tag at a given place, findTag
 * steps from "<" to "<" until a name fits, and the element functions pair opening and closing tags
 * of one name to find where an element ends. Positions in a Tag are offsets into the text it was
 * read from, so they may be used only with that text or a view with the same start. textLines and
 * plainText strip tags and decode entities.
 */
#include "platform/viewer/HtmlText.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/JavaText.h"
#include "foundation/Utf8.h"
#include "foundation/XML.h"

namespace hv::viewer {

namespace {

// The no-break space is not among them, so one decoded from an entity survives the folding in
// textLines.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

}  // namespace

std::string lowerAscii(std::string_view text) { return toLowerAscii(text); }

std::string escapeHtml(std::string_view text) { return XML::escape(text); }

std::string decodeEntities(std::string_view text) {
    static const std::map<std::string, unsigned long, std::less<>> named{
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    // One pass over the text: what an entity yields is not decoded again, so "&amp;lt;" ends as
    // "&lt;".
    while (i < text.size()) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        size_t semi = text.find(';', i + 1);
        // With no semicolon within 10 characters the ampersand is taken for ordinary text and
        // copied as it stands.
        if (semi == std::string_view::npos || semi - i > 10) {
            out += text[i++];
            continue;
        }
        std::string_view body = text.substr(i + 1, semi - i - 1);
        bool done = false;
        if (body.size() >= 2 && body[0] == '#') {
            const bool hex = body[1] == 'x' || body[1] == 'X';
            std::string digits(body.substr(hex ? 2 : 1));
            char* endp = nullptr;
            if (!digits.empty()) {
                unsigned long cp = std::strtoul(digits.c_str(), &endp, hex ? 16 : 10);
                // strtoul has to reach the end of the digits: "#65" and "#x41" both give 65, while
                // "#6z" is left as text.
                if (endp && *endp == '\0') {
                    appendUtf8(out, cp);
                    done = true;
                }
            }
        } else if (auto it = named.find(body); it != named.end()) {
            appendUtf8(out, it->second);
            done = true;
        }
        if (done) {
            i = semi + 1;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string Tag::get(const std::string& attribute) const {
    auto it = attributes.find(attribute);
    return it == attributes.end() ? std::string() : it->second;
}

bool Tag::hasClass(std::string_view cls) const {
    const std::string value = get("class");
    size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && isSpace(value[i])) ++i;
        size_t j = i;
        while (j < value.size() && !isSpace(value[j])) ++j;
        if (j > i && std::string_view(value).substr(i, j - i) == cls) return true;
        i = j;
    }
    return false;
}

// Fills name, begin and end only on success; after false the tag is not to be used. Closing tags
// are read too, so callers have to check closing.
bool readTag(std::string_view html, size_t pos, Tag& tag) {
    tag = Tag{};
    if (pos >= html.size() || html[pos] != '<') return false;
    size_t i = pos + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    size_t nameStart = i;
    // A tag name starts with a letter, which turns down comments, doctypes and a "<" in running
    // text such as "a < 3".
    if (i >= html.size() || !((html[i] >= 'a' && html[i] <= 'z') || (html[i] >= 'A' && html[i] <= 'Z'))) return false;
    while (i < html.size() && isNameChar(html[i])) ++i;
    std::string name = lowerAscii(html.substr(nameStart, i - nameStart));
    while (i < html.size()) {
        while (i < html.size() && isSpace(html[i])) ++i;
        if (i >= html.size()) return false;
        if (html[i] == '>') {
            tag.name = name;
            tag.begin = pos;
            tag.end = i + 1;
            return true;
        }
        if (html[i] == '/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        // A "<" outside quotes starts something else: this was no tag. (Reading on would make every
        // "<" of a run like "<a<a<a" scan to the end of the text.)
        if (html[i] == '<') return false;
        size_t attrStart = i;
        while (i < html.size() && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/' &&
               html[i] != '<')
            ++i;
        if (i == attrStart) {
            ++i;  // a stray character: skip it
            continue;
        }
        std::string attr = lowerAscii(html.substr(attrStart, i - attrStart));
        while (i < html.size() && isSpace(html[i])) ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && isSpace(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                // Inside quotes ">" and "<" are plain characters; a quote that is never closed
                // means no tag.
                const char quote = html[i++];
                size_t close = html.find(quote, i);
                if (close == std::string_view::npos) return false;
                value = decodeEntities(html.substr(i, close - i));
                i = close + 1;
            } else {
                size_t v = i;
                while (i < html.size() && !isSpace(html[i]) && html[i] != '>' && html[i] != '<') ++i;
                value = decodeEntities(html.substr(v, i - v));
            }
        }
        // emplace keeps the first value of a repeated attribute.
        tag.attributes.emplace(attr, value);
        // A slash counts as self-closing only when no attribute follows it.
        tag.selfClosing = false;
    }
    return false;
}

bool findTag(std::string_view html, size_t from, std::string_view name, Tag& tag) {
    const std::string wanted = lowerAscii(name);
    size_t i = html.find('<', from);
    while (i != std::string_view::npos) {
        if (readTag(html, i, tag) && tag.name == wanted) return true;
        // Moves on by one character only, because a real tag may begin inside the text just
        // refused.
        i = html.find('<', i + 1);
    }
    return false;
}

namespace {

// Where the closing tag that matches `open` begins and ends; both the end of the text when the
// element is never closed.
void closingTag(std::string_view html, const Tag& open, size_t& begin, size_t& end) {
    // Starts at 1 for open itself; nested elements of the same name add to it, so for a div
    // holding one other div the count runs 1, 2, 1, 0.
    int depth = 1;
    size_t i = open.end;
    Tag t;
    while (findTag(html, i, open.name, t)) {
        if (t.closing) {
            if (--depth == 0) {
                begin = t.begin;
                end = t.end;
                return;
            }
        } else if (!t.selfClosing) {
            ++depth;
        }
        i = t.end;
    }
    // An element never closed is taken to end with its line, so that it does not swallow the rest
    // of the page.
    begin = end = lineEnd(html, open.end);
}

}  // namespace

size_t lineEnd(std::string_view html, size_t from) {
    const size_t nl = html.find_first_of("\r\n", std::min(from, html.size()));
    return nl == std::string_view::npos ? html.size() : nl;
}

// Pairs the tags of one name in a single pass: the innermost open element takes the next closing
// tag. Entries are added in text order, which leaves matches_ sorted by begin, as find needs it.
ElementMatcher::ElementMatcher(std::string_view html, std::string_view name, size_t from) : html_(html) {
    std::vector<size_t> open;  // indexes into matches_ of the elements not closed yet
    size_t lineBreak = 0;      // the end of the line of the last opening tag, found once per line
    bool lineKnown = false;
    Tag t;
    size_t i = from;
    while (findTag(html, i, name, t)) {
        i = t.end;
        if (t.closing) {
            // A closing tag with nothing open, such as that of an element begun before from, is
            // ignored.
            if (open.empty()) continue;
            Match& m = matches_[open.back()];
            m.innerEnd = t.begin;
            m.end = t.end;
            open.pop_back();
        } else if (!t.selfClosing) {
            // While the known line break lies at or behind the end of this tag, it is still the
            // next one; many tags on one long line thus cost one search.
            if (!lineKnown || lineBreak < t.end) {
                lineBreak = lineEnd(html, t.end);
                lineKnown = true;
            }
            open.push_back(matches_.size());
            // The entry starts out with the end of an unclosed element; a matching closing tag
            // overwrites both values. The stack holds indexes because a growing vector may move
            // its entries.
            matches_.push_back({t.begin, lineBreak, lineBreak});
        }
    }
}

const ElementMatcher::Match* ElementMatcher::find(const Tag& open) const {
    // Binary search by start position; a tag the matcher did not record, for instance a
    // self-closing one, gives null.
    auto it = std::lower_bound(matches_.begin(), matches_.end(), open.begin,
                               [](const Match& m, size_t begin) { return m.begin < begin; });
    return it != matches_.end() && it->begin == open.begin ? &*it : nullptr;
}

size_t ElementMatcher::end(const Tag& open) const {
    const Match* m = find(open);
    return m ? m->end : elementEnd(html_, open);
}

size_t ElementMatcher::innerEnd(const Tag& open) const {
    const Match* m = find(open);
    return m ? m->innerEnd : lineEnd(html_, open.end);
}

size_t elementEnd(std::string_view html, const Tag& open) {
    size_t begin = 0, end = 0;
    closingTag(html, open, begin, end);
    return end;
}

std::string_view innerHtml(std::string_view html, const Tag& open) {
    size_t begin = 0, end = 0;
    closingTag(html, open, begin, end);
    return html.substr(open.end, begin - open.end);
}

std::vector<std::string> textLines(std::string_view html) {
    std::vector<std::string> lines;
    std::string current;
    auto flush = [&] {
        // Decoding comes after the tags are gone, so an escaped "<" stays text and cannot start a
        // tag. It comes before the folding, so an encoded blank is folded as well.
        std::string decoded = decodeEntities(current);
        std::string folded;
        for (char c : decoded) {
            if (isSpace(c)) {
                if (!folded.empty() && folded.back() != ' ') folded += ' ';
            } else {
                folded += c;
            }
        }
        while (!folded.empty() && folded.back() == ' ') folded.pop_back();
        // Opening and closing tags both end a line; dropping the empty ones keeps nested or
        // adjacent breaks from giving blank entries.
        if (!folded.empty()) lines.push_back(folded);
        current.clear();
    };
    size_t i = 0;
    Tag tag;
    while (i < html.size()) {
        // Tags that break no line vanish without leaving a blank; a "<" that starts no tag is kept
        // as text.
        if (html[i] == '<' && readTag(html, i, tag)) {
            if (tag.name == "br" || tag.name == "div" || tag.name == "p" || tag.name == "tr" || tag.name == "li")
                flush();
            i = tag.end;
            continue;
        }
        current += html[i++];
    }
    flush();
    return lines;
}

std::string plainText(std::string_view html) {
    std::string out;
    // Lines are joined with one blank, so words parted only by a line break do not run together.
    for (const std::string& line : textLines(html)) {
        if (!out.empty()) out += ' ';
        out += line;
    }
    return out;
}

}  // namespace hv::viewer
