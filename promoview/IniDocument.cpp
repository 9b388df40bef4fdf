#include "promoview/IniDocument.h"

#include <stdexcept>

namespace hv::promoview {

namespace {

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// The section name of a header line "[name]", or none.
std::optional<std::string_view> sectionName(std::string_view body) {
    std::string_view t = trimmed(body);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

bool isComment(std::string_view body) {
    std::string_view t = trimmed(body);
    return !t.empty() && (t.front() == ';' || t.front() == '#');
}

// The key of a "key=value" line, or none.
std::optional<std::string_view> keyOf(std::string_view body) {
    if (isComment(body)) return std::nullopt;
    const size_t eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return trimmed(body.substr(0, eq));
}

std::string valueOf(std::string_view body) {
    std::string_view v = trimmed(body.substr(body.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

}  // namespace

IniDocument::IniDocument(std::string text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines_.push_back({text.substr(start), ""});
            break;
        }
        size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        lines_.push_back({text.substr(start, end - start), text.substr(end, next - end)});
        start = next;
    }
}

IniDocument::Entry IniDocument::find(std::string_view section, std::string_view key) const {
    Entry e;
    bool inside = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::string_view body = lines_[i].body;
        // A byte-order mark is kept, but not read as part of the first line.
        if (i == 0 && body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
        if (std::optional<std::string_view> name = sectionName(body)) {
            if (inside) break;  // the first section of that name is the one read and written
            if (sameName(*name, section)) {
                inside = true;
                e.section = e.lastInSection = i;
            }
            continue;
        }
        if (!inside) continue;
        if (!trimmed(body).empty()) e.lastInSection = i;
        if (e.key == npos) {
            std::optional<std::string_view> k = keyOf(body);
            if (k && sameName(*k, key)) e.key = i;
        }
    }
    return e;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    const Entry e = find(section, key);
    if (e.key == npos) return std::nullopt;
    return valueOf(lines_[e.key].body);
}

std::string IniDocument::lineEnd() const {
    for (const Line& l : lines_)
        if (!l.end.empty()) return l.end;
    return "\r\n";
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos || key.find_first_of("\r\n=") != std::string_view::npos)
        throw std::invalid_argument("an INI value or key holds a line end");
    const Entry e = find(section, key);
    if (e.key != npos) {
        Line& line = lines_[e.key];
        const size_t eq = line.body.find('=');
        // The key keeps its spelling and the blanks before "=".
        line.body = line.body.substr(0, eq + 1) + std::string(value);
        return;
    }
    const std::string end = lineEnd();
    const std::string entry = std::string(key) + "=" + std::string(value);
    if (e.section != npos) {
        Line& last = lines_[e.lastInSection];
        if (last.end.empty()) last.end = end;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(e.lastInSection + 1), Line{entry, end});
        return;
    }
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
    lines_.push_back({"[" + std::string(section) + "]", end});
    lines_.push_back({entry, end});
}

std::string IniDocument::text() const {
    std::string out;
    for (const Line& l : lines_) out += l.body + l.end;
    return out;
}

}  // namespace hv::promoview
