// The readers of the report resource files: RC files, text-block data files and the template.
#include "foundation/KxResources.h"

#include <filesystem>
#include <iostream>
#include <regex>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

constexpr std::string_view kBlockSeparator = "****";

bool isTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimmedView(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isTrimmed(s[b])) ++b;
    while (e > b && isTrimmed(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// a equals b ignoring ASCII case, where b is already upper-cased.
bool equalsUpper(std::string_view a, std::string_view upper) {
    if (a.size() != upper.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

// The caught misses of resources are diagnostic lines.
void diagnostic(const std::string& line) { std::cerr << line << '\n'; }

// Raises the missing-tag RCException unless the tag is blank or RBLANK.
std::string lookupTag(const RCList& list, const std::string& tag) {
    const std::string wanted = toUpperAscii(trimmedView(tag));
    for (const RCEntry& entry : list) {
        if (!equalsUpper(trimmedView(entry[0]), wanted)) continue;
        if (!entry[1].empty()) return entry[1];
        break;  // an empty value counts as missing; later duplicates are never seen
    }
    if (wanted.empty() || wanted == "RBLANK") return "";
    throw RCException("RcTagException: RCTag \"" + tag + "\" Missing");
}

}  // namespace

KxResources::KxResources()
    : sourcepath(kxConstants::kxReadDataPath() + "SECTIONS/") {}

// --- Resource files ------------------------------------------------------------------------------

RCList KxResources::parseRCLines(const std::vector<std::string>& lines) {
    RCList list;
    for (const std::string& raw : lines) {
        const std::string line = trim(raw);
        const size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        // A comment hides only the lines that carry its markers.
        if (startsWith(line, "/*") || endsWith(line, "*/") || startsWith(line, "//")) continue;
        std::string value = trim(std::string_view(line).substr(comma + 1));
        if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // The key keeps blanks before the comma; the lookup trims it.
        list.push_back({toUpperAscii(std::string_view(line).substr(0, comma)), std::move(value)});
    }
    return list;
}

std::shared_ptr<const RCList> KxResources::rcFile(const std::string& path) {
    auto it = rcCache_.find(path);
    if (it != rcCache_.end()) return it->second;
    auto list = std::make_shared<const RCList>(parseRCLines(KxTextFiles::readFileIntoList(path, 1)));
    // An empty list may stand for a file that could not be read: it is read (and reported) again.
    if (!list->empty()) rcCache_.emplace(path, list);
    return list;
}

RCList KxResources::getRCDataArrayFromFile(const std::string& fileName, const std::string& language) {
    const std::string lang = trim(toUpperAscii(language));
    return *rcFile(kxConstants::kxReadDataPath() + "LANG/" + lang + "/" + fileName);
}

RCList KxResources::getRCDataArray(const std::string& language) {
    return getRCDataArrayFromFile("HRVL" + trim(toUpperAscii(language)) + ".RC", language);
}

std::string KxResources::getRCValueFromFile(const std::string& path, const std::string& tag) {
    return getRCString(*rcFile(path), tag);
}

std::string KxResources::getRCString(const RCList& list, const std::string& tag) {
    try {
        return lookupTag(list, tag);
    } catch (const RCException& e) {
        diagnostic(e.error);
        return "";
    }
}

std::string KxResources::getRCStringFromList(const RCList& list, const std::string& tag) {
    return lookupTag(list, tag);
}

std::string KxResources::getMultiRCCommaString(const RCList& list, const std::string& tags,
                                               const std::string& pattern) {
    // The tags are split at a regular expression, trailing empty pieces dropped.
    std::vector<std::string> pieces;
    const std::regex separator(pattern);
    for (std::sregex_token_iterator it(tags.begin(), tags.end(), separator, -1), end; it != end; ++it)
        pieces.push_back(*it);
    if (pieces.empty() && tags.empty()) pieces.push_back("");
    while (pieces.size() > 1 && pieces.back().empty()) pieces.pop_back();

    std::string result;
    for (const std::string& piece : pieces) {
        if (trim(piece).empty()) break;
        result += "," + getRCString(list, piece);
    }
    return result.empty() ? result : result.substr(1);
}

// --- Data files and the template -------------------------------------------------------------------

std::shared_ptr<const std::vector<std::string>> KxResources::blockFile(const std::string& path) {
    auto it = blockCache_.find(path);
    if (it != blockCache_.end()) return it->second;
    const std::string text = KxTextFiles::UnScrambleLine(KxTextFiles::readFileFromDisk(path, true));
    auto blocks = std::make_shared<const std::vector<std::string>>(split(text, kBlockSeparator));
    // An empty text may stand for a file that could not be read: it is read (and reported) again.
    if (!text.empty()) blockCache_.emplace(path, blocks);
    return blocks;
}

DataBlockList KxResources::getDataFileArrayList(const std::string& fileName, const std::string& language) {
    DataBlockList list;
    try {
        const std::string folder = kxConstants::kxReadDataPath() + "LANG/" + toUpperAscii(language) + "/";
        std::string name = fileName;
        if ((endsWith(name, ".FAT") || endsWith(name, ".MAT")) && !std::filesystem::exists(folder + name))
            name = name.substr(0, name.rfind('.')) + ".NAT";
        const auto blocks = blockFile(folder + name);
        for (const std::string& block : *blocks) list.push_back({block, name});
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    return list;
}

std::string KxResources::getDataStringByPointer(const DataBlockList& list, const std::string& pointer,
                                                const std::string& fileName) {
    for (const DataBlock& entry : list) {
        if (!fileName.empty() && entry[1] != fileName) continue;
        const size_t at = entry[0].find(pointer);
        if (at != std::string::npos) return entry[0].substr(at + pointer.size());
    }
    diagnostic(RCException("DataPointerException: Pointer \"" + pointer + "\" not found").error);
    return "";
}

std::string KxResources::getDataStringFromFile(const std::string& pointer, const std::string& filePath) {
    try {
        const auto blocks = blockFile(filePath);
        for (const std::string& block : *blocks) {
            const size_t at = block.find(pointer);
            if (at != std::string::npos) return block.substr(at + pointer.size());
        }
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    return "";
}

TemplateMap KxResources::getTemplateFileArrayList(const std::string& name) {
    TemplateMap map;
    try {
        const auto sections = blockFile(kxConstants::kxWriteDataPath() + "TPL/" + name);
        for (const std::string& section : *sections) {
            // The name is the first non-blank line that a line feed ends; the text follows it.
            std::string sectionName = trim(section);
            std::string sectionText;
            size_t start = 0;
            while (start < section.size()) {
                const size_t lf = section.find('\n', start);
                if (lf == std::string::npos) break;
                const std::string line = trim(std::string_view(section).substr(start, lf - start));
                if (!line.empty()) {
                    sectionName = line;
                    sectionText = section.substr(lf + 1);
                    break;
                }
                start = lf + 1;
            }
            map[sectionName] = std::move(sectionText);
        }
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    return map;
}

}  // namespace hv
