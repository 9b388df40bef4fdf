// The readers of the report resource files: RC files, text-block data files and the template.
#include "foundation/KxResources.h"

#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <regex>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/ResourceCache.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

constexpr std::string_view kBlockSeparator = "****";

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

// The missing-tag RCException unless the wanted key is blank or RBLANK.
std::string missingTag(const std::string& wanted, const std::string& tag) {
    if (wanted.empty() || wanted == "RBLANK") return "";
    throw RCException("RcTagException: RCTag \"" + tag + "\" Missing");
}

// Raises the missing-tag RCException unless the tag is blank or RBLANK.
std::string lookupTag(const RCList& list, const std::string& tag) {
    const std::string wanted = toUpperAscii(trimmedView(tag));
    for (const RCEntry& entry : list) {
        if (!equalsUpper(trimmedView(entry[0]), wanted)) continue;
        if (!entry[1].empty()) return entry[1];
        break;  // an empty value counts as missing; later duplicates are never seen
    }
    return missingTag(wanted, tag);
}

std::string lookupTag(const RCTable& table, const std::string& tag) {
    const std::string wanted = RCTable::lookupForm(tag);
    const RCEntry* entry = table.find(wanted);
    // An empty value counts as missing; later duplicates are never seen.
    if (entry && !(*entry)[1].empty()) return (*entry)[1];
    return missingTag(wanted, tag);
}

// A text-block file cut at "****", with the place of each pointer looked up so far, so that a
// pointer asked again costs one hash lookup. The first block that holds the pointer wins.
class BlockFile {
public:
    explicit BlockFile(std::vector<std::string> blocks) : blocks(std::move(blocks)) {}
    const std::vector<std::string> blocks;

    // The text after the pointer in the first block that holds it; none when no block does.
    std::optional<std::string> after(const std::string& pointer) const {
        std::optional<Place> place;
        {
            std::lock_guard lock(mutex_);
            const auto it = places_.find(pointer);
            if (it != places_.end()) {
                place = it->second;
            } else {
                place = search(pointer);
                places_.emplace(pointer, *place);
            }
        }
        if (place->block == kNone) return std::nullopt;
        return blocks[place->block].substr(place->at + pointer.size());
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    struct Place {
        size_t block, at;
    };
    Place search(const std::string& pointer) const {
        for (size_t i = 0; i < blocks.size(); ++i)
            if (const size_t at = blocks[i].find(pointer); at != std::string::npos) return {i, at};
        return {kNone, 0};
    }
    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, Place> places_;
};

// The blocks of the data or template file at path; a file that cannot be read gives the blocks of
// an empty text and is read (and reported) again on the next call.
std::shared_ptr<const BlockFile> blockFile(const std::string& path) {
    const auto file = ResourceCache::process().get<BlockFile>("blocks", path, [&]() -> std::shared_ptr<const BlockFile> {
        const std::string text = KxTextFiles::unscrambled(KxTextFiles::readFileFromDisk(path, true));
        // An empty text may stand for a file that could not be read.
        if (text.empty()) return nullptr;
        return std::make_shared<const BlockFile>(split(text, kBlockSeparator));
    });
    if (file) return file;
    static const auto empty = std::make_shared<const BlockFile>(split("", kBlockSeparator));
    return empty;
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

std::shared_ptr<const RCTable> KxResources::rcTable(const std::string& path) {
    const auto table = ResourceCache::process().get<RCTable>("rc", path, [&]() -> std::shared_ptr<const RCTable> {
        RCList list = parseRCLines(KxTextFiles::readFileIntoList(path, 1));
        // An empty list may stand for a file that could not be read.
        if (list.empty()) return nullptr;
        return std::make_shared<const RCTable>(RCTable::of(std::move(list)));
    });
    if (table) return table;
    static const auto empty = std::make_shared<const RCTable>();
    return empty;
}

RCList KxResources::getRCDataArrayFromFile(const std::string& fileName, const std::string& language) {
    const std::string lang = trim(toUpperAscii(language));
    return rcTable(kxConstants::kxReadDataPath() + "LANG/" + lang + "/" + fileName)->entries();
}

RCList KxResources::getRCDataArray(const std::string& language) {
    return getRCDataArrayFromFile("HRVL" + trim(toUpperAscii(language)) + ".RC", language);
}

std::string KxResources::getRCValueFromFile(const std::string& path, const std::string& tag) {
    return getRCStringIndexed(*rcTable(path), tag);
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

std::string KxResources::getRCStringIndexed(const RCTable& table, const std::string& tag) {
    try {
        return lookupTag(table, tag);
    } catch (const RCException& e) {
        diagnostic(e.error);
        return "";
    }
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

DataBlockList KxResources::getDataFileArrayList(const std::string& fileName, const std::string& language) {
    DataBlockList list;
    try {
        const std::string folder = kxConstants::kxReadDataPath() + "LANG/" + toUpperAscii(language) + "/";
        std::string name = fileName;
        if ((endsWith(name, ".FAT") || endsWith(name, ".MAT")) && !std::filesystem::exists(folder + name))
            name = name.substr(0, name.rfind('.')) + ".NAT";
        const auto blocks = blockFile(folder + name);
        list.reserve(blocks->blocks.size());
        for (const std::string& block : blocks->blocks) list.push_back({block, name});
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
        if (std::optional<std::string> text = blockFile(filePath)->after(pointer)) return std::move(*text);
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    return "";
}

TemplateMap KxResources::getTemplateFileArrayList(const std::string& name) {
    TemplateMap map;
    try {
        const auto sections = blockFile(kxConstants::kxWriteDataPath() + "TPL/" + name);
        for (const std::string& section : sections->blocks) {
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
