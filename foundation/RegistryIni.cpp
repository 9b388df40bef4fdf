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

// The unescaped text up to the first unescaped stop character (or the end); `pos` moves past it.
std::string unescape(std::string_view s, size_t& pos, char stop) {
    std::string out;
    while (pos < s.size()) {
        char c = s[pos++];
        if (c == stop) return out;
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

}  // namespace

std::string RegistryIni::defaultPath() { return kxConstants::kxAppDataPath() + "registry.ini"; }

RegistryIni RegistryIni::load(const std::string& path) {
    RegistryIni store;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return store;
    const std::string text = files::readAll(path);
    Section* current = nullptr;
    for (std::string_view line : split(text, "\n")) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[' && line.back() == ']' && line.size() >= 2) {
            current = &store.ensure(line.substr(1, line.size() - 2));
            continue;
        }
        if (!current) continue;
        size_t pos = 0;
        std::string name = unescape(line, pos, '=');
        std::string value = unescape(line, pos, '\0');
        current->values.emplace_back(std::move(name), std::move(value));
    }
    return store;
}

void RegistryIni::save(const std::string& path) const {
    std::string text;
    for (const Section& s : sections) {
        if (s.key.find_first_of("\r\n") != std::string::npos)
            throw InvalidArgumentError("A registry key cannot hold a line end: " + s.key);
        text += "[" + s.key + "]\r\n";
        for (const auto& [name, value] : s.values) text += escape(name) + "=" + escape(value) + "\r\n";
    }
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
