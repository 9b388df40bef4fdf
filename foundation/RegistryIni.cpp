#include "foundation/RegistryIni.h"

#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

std::string escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\\': case '=': case ';': case '[': out += '\\'; out += c; break;
            default: out += c;
        }
    }
    return out;
}

constexpr int kNoStop = -1;

// The unescaped text up to the first unescaped stop character (or the end); `pos` moves past it.
// Every byte, NUL included, is text unless it is the stop character.
std::string unescape(std::string_view s, size_t& pos, int stop) {
    std::string out;
    while (pos < s.size()) {
        char c = s[pos++];
        if (stop != kNoStop && c == static_cast<char>(stop)) return out;
        if (c == '\\' && pos < s.size()) {
            char n = s[pos++];
            out += n == 'r' ? '\r' : n == 'n' ? '\n' : n;
        } else {
            out += c;
        }
    }
    return out;
}

// The rest of `key` below `parent` ("" when key is not below it).
std::string below(std::string_view key, std::string_view parent) {
    if (key.size() <= parent.size() + 1) return "";
    if (!equalsIgnoreCase(key.substr(0, parent.size()), parent) || key[parent.size()] != '\\') return "";
    return std::string(key.substr(parent.size() + 1));
}

// One line of the file as written: its text and its own line end ("\r\n", "\n" or none).
struct RawLine {
    std::string_view text;
    std::string_view end;
};

std::vector<RawLine> rawLines(std::string_view text) {
    std::vector<RawLine> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        size_t stop = lf;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.push_back({text.substr(start, stop - start), text.substr(stop, lf + 1 - stop)});
        start = lf + 1;
    }
    return lines;
}

// What a line is: a section header, an entry, or anything else (blank, comment), which the store
// passes over.
struct ParsedLine {
    enum Kind { Other, Header, Entry } kind = Other;
    std::string key;  // of a header
    std::string name, value;  // of an entry
};

ParsedLine parseLine(std::string_view line) {
    ParsedLine p;
    if (line.empty() || line[0] == ';') return p;
    if (line[0] == '[' && line.size() >= 2 && line.back() == ']') {
        p.kind = ParsedLine::Header;
        p.key = std::string(line.substr(1, line.size() - 2));
        return p;
    }
    p.kind = ParsedLine::Entry;
    size_t pos = 0;
    p.name = unescape(line, pos, '=');
    p.value = unescape(line, pos, kNoStop);
    return p;
}

}  // namespace

std::string RegistryIni::defaultPath() { return kxConstants::kxAppDataPath() + "registry.ini"; }

RegistryIni RegistryIni::load(const std::string& path) {
    RegistryIni store;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return store;
    const std::string text = files::readAll(path);
    Section* current = nullptr;
    for (const RawLine& line : rawLines(text)) {
        ParsedLine p = parseLine(line.text);
        if (p.kind == ParsedLine::Header) current = &store.ensure(p.key);
        else if (p.kind == ParsedLine::Entry && current)
            current->values.emplace_back(std::move(p.name), std::move(p.value));
    }
    return store;
}

// The file is rewritten over what it holds now: every line the store does not change (comments,
// blank lines, lines outside a section, entries of unchanged value, their line ends) stays as it
// was written; changed entries are written anew in place, removed ones and removed sections are
// left out, new entries go after the last entry of their section, new sections at the end.
void RegistryIni::save(const std::string& path) const {
    for (const Section& s : sections)
        if (s.key.find_first_of("\r\n") != std::string::npos)
            throw InvalidArgumentError("A registry key cannot hold a line end: " + s.key);
    std::error_code ec;
    const std::string old = std::filesystem::exists(path, ec) ? files::readAll(path) : std::string();
    const std::vector<RawLine> lines = rawLines(old);

    auto sectionIndex = [&](std::string_view key) -> int {
        for (size_t i = 0; i < sections.size(); ++i)
            if (equalsIgnoreCase(sections[i].key, key)) return static_cast<int>(i);
        return -1;
    };
    // A section written in several places gets its new entries after its last place.
    std::vector<size_t> lastHeader(sections.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine p = parseLine(lines[i].text);
        if (p.kind != ParsedLine::Header) continue;
        if (const int s = sectionIndex(p.key); s >= 0) lastHeader[s] = i;
    }

    std::vector<std::pair<std::string, std::string>> out;  // text and line end
    std::vector<std::vector<bool>> written(sections.size());
    for (size_t i = 0; i < sections.size(); ++i) written[i].assign(sections[i].values.size(), false);
    std::vector<bool> seen(sections.size(), false);
    auto entryLine = [](const std::pair<std::string, std::string>& e) {
        return escape(e.first) + "=" + escape(e.second);
    };
    auto addRest = [&](int s, size_t at) {
        std::vector<std::pair<std::string, std::string>> rest;
        for (size_t j = 0; j < sections[s].values.size(); ++j)
            if (!written[s][j]) {
                rest.emplace_back(entryLine(sections[s].values[j]), "\r\n");
                written[s][j] = true;
            }
        out.insert(out.begin() + static_cast<long>(at), rest.begin(), rest.end());
    };

    int current = -2;  // -2 before any section, -1 in a removed section
    size_t blockHeader = 0, insertAt = 0;
    auto endBlock = [&] {
        if (current >= 0 && blockHeader == lastHeader[current]) addRest(current, insertAt);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const RawLine& line = lines[i];
        const ParsedLine p = parseLine(line.text);
        if (p.kind == ParsedLine::Header) {
            endBlock();
            current = sectionIndex(p.key);
            blockHeader = i;
            if (current >= 0) {
                seen[current] = true;
                out.emplace_back(std::string(line.text), std::string(line.end));
                insertAt = out.size();
            }
            continue;
        }
        if (current == -1) continue;
        if (p.kind == ParsedLine::Entry && current >= 0) {
            const Section& s = sections[current];
            size_t j = 0;
            while (j < s.values.size() && (written[current][j] || !equalsIgnoreCase(s.values[j].first, p.name))) ++j;
            if (j == s.values.size()) continue;  // removed
            written[current][j] = true;
            const bool same = s.values[j].first == p.name && s.values[j].second == p.value;
            out.emplace_back(same ? std::string(line.text) : entryLine(s.values[j]), std::string(line.end));
            insertAt = out.size();
            continue;
        }
        out.emplace_back(std::string(line.text), std::string(line.end));
    }
    endBlock();
    for (size_t s = 0; s < sections.size(); ++s) {
        if (seen[s]) continue;
        out.emplace_back("[" + sections[s].key + "]", "\r\n");
        addRest(static_cast<int>(s), out.size());
    }

    std::string text;
    for (size_t i = 0; i < out.size(); ++i)
        text += out[i].first + (out[i].second.empty() && i + 1 < out.size() ? std::string("\r\n") : out[i].second);
    files::writeAll(path, text);
}

RegistryIni::Section* RegistryIni::find(std::string_view key) {
    for (Section& s : sections)
        if (equalsIgnoreCase(s.key, key)) return &s;
    return nullptr;
}

const RegistryIni::Section* RegistryIni::find(std::string_view key) const {
    return const_cast<RegistryIni*>(this)->find(key);
}

RegistryIni::Section& RegistryIni::ensure(std::string_view key) {
    if (Section* s = find(key)) return *s;
    sections.push_back(Section{std::string(key), {}});
    return sections.back();
}

bool RegistryIni::hasKey(std::string_view key) const {
    if (find(key)) return true;
    for (const Section& s : sections)
        if (!below(s.key, key).empty()) return true;
    return false;
}

std::vector<std::string> RegistryIni::subKeyNames(std::string_view key) const {
    std::vector<std::string> names;
    for (const Section& s : sections) {
        std::string rest = below(s.key, key);
        if (rest.empty()) continue;
        std::string name = rest.substr(0, rest.find('\\'));
        bool seen = false;
        for (const std::string& n : names) seen = seen || equalsIgnoreCase(n, name);
        if (!seen && !name.empty()) names.push_back(name);
    }
    return names;
}

bool RegistryIni::remove(std::string_view key) {
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (equalsIgnoreCase(it->key, key)) {
            sections.erase(it);
            return true;
        }
    }
    return false;
}

const std::string* RegistryIni::valueOf(const Section& section, std::string_view name) {
    for (const auto& [n, v] : section.values)
        if (equalsIgnoreCase(n, name)) return &v;
    return nullptr;
}

}  // namespace hv
