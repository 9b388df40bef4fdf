// Report rows: resolving each row's Value from the resources and pouring the rows into the
// section's template (members of KxResources).
#include <array>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <mutex>
#include <unordered_map>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxResources.h"
#include "foundation/ReportValidator.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

constexpr const char* kDash = "{dash}";
constexpr const char* kBlockOpen = "//:";
constexpr const char* kBlockClose = "://";

// The lines of a text as a line reader gives them: LF, CR or CR LF end a line and are not kept; a
// final line end adds no empty line. The lines are views into text.
void appendLines(std::string_view text, std::vector<std::string_view>& out) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        out.push_back(text.substr(start, end - start));
        if (end == text.size()) break;
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

// Both block markers hold a colon, so a line without one has none.
bool holdsBlockMarker(std::string_view line) {
    return line.find(':') != std::string_view::npos && (contains(line, kBlockOpen) || contains(line, kBlockClose));
}

std::string withoutBlockMarkers(std::string_view line) {
    return replaceAll(replaceAll(line, kBlockOpen, ""), kBlockClose, "");
}

// "#cmt" in any ASCII case.
bool holdsCommentMark(std::string_view value) {
    for (size_t at = value.find('#'); at != std::string_view::npos && at + 4 <= value.size(); at = value.find('#', at + 1))
        if (equalsIgnoreCase(value.substr(at + 1, 3), "cmt")) return true;
    return false;
}

// Replaces each comma-separated piece of value where it stands, once, by its resolved text; the
// commas and empty pieces stay. A resolved text is never searched again. With listBlank, a comma
// before a piece that is not empty gets a blank after it, as a list of names is written.
template <typename Resolve>
std::string resolvePieces(const std::string& value, Resolve resolve, bool listBlank = false) {
    if (value.find(',') == std::string::npos) return resolve(value);
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t comma = value.find(',', start);
        const std::string piece = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty()) out += resolve(piece);
        if (comma == std::string::npos) return out;
        out += ',';
        start = comma + 1;
        if (listBlank && start < value.size() && value[start] != ',') out += ' ';
    }
}

// The set of byte values a text holds.
struct ByteSet {
    std::array<std::uint64_t, 4> bits{};
    ByteSet() = default;
    explicit ByteSet(std::string_view text) { add(text); }
    void add(std::string_view text) {
        for (char c : text) {
            const auto b = static_cast<unsigned char>(c);
            bits[b >> 6] |= std::uint64_t{1} << (b & 63);
        }
    }
    void add(const ByteSet& other) {
        for (size_t i = 0; i < bits.size(); ++i) bits[i] |= other.bits[i];
    }
    bool within(const ByteSet& other) const {
        for (size_t i = 0; i < bits.size(); ++i)
            if (bits[i] & ~other.bits[i]) return false;
        return true;
    }
};

// A row of a section prepared for filling: the key as written (which a line must hold), the
// trimmed key and value (views into the row), what the row does to a line that holds it, and the
// byte values of the key and of what the row can bring into a line.
struct FillRow {
    std::string_view rawKey, key, value;
    bool commented, removesBlock;
    ByteSet keyBytes, addedBytes;
};

// The first row at or after from whose key the line holds; rows.size() when none. lineBytes holds
// at least the line's byte values: a line can only hold a key whose every byte value it holds, so
// most rows need no search.
size_t nextRow(const std::vector<FillRow>& rows, std::string_view line, const ByteSet& lineBytes, size_t from) {
    for (size_t i = from; i < rows.size(); ++i)
        if (rows[i].keyBytes.within(lineBytes) && contains(line, rows[i].rawKey)) return i;
    return rows.size();
}

bool trimmedEmpty(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

// Fills the slots of message, left to right, from the comma-separated args; "&key" (any number of
// "&") stands for the key's text as lookup gives it.
template <typename Lookup>
std::string fillSlots(const std::string& message, const std::string& args, const std::string& marker, Lookup lookup) {
    const std::string slot = marker.empty() ? kDash : marker;
    auto resolve = [&](const std::string& piece) { return trim(lookup(replaceAll(piece, "&", ""))); };

    std::string out = message;
    for (std::string arg : split(args, ",")) {
        if (!contains(arg, "#")) {
            if (startsWith(arg, "&")) arg = resolve(arg);
        } else {
            // Pieces are joined by one blank, but none inside brackets: "Saturday (Astrological Day)".
            std::string joined;
            for (const std::string& part : split(arg, "#")) {
                const std::string trimmed = trim(part);
                const std::string piece = startsWith(trimmed, "&") ? resolve(trimmed) : part;
                if (startsWith(trim(piece), ")") && endsWith(joined, " ")) joined.pop_back();
                joined += piece;
                if (!endsWith(trim(piece), "(")) joined += " ";
            }
            arg = joined;
        }
        if (contains(out, slot)) out = KxResources::ReplaceFirstOccurrance(slot, trim(arg), out);
    }
    return out;
}

}  // namespace

std::vector<VendralOutput>* KxResources::VendralOutputArray(std::vector<VendralOutput>* rows,
                                                            const std::string& language, int chartStyle,
                                                            const std::string& reportType) {
    if (rows) VendralOutputArray(*rows, language, chartStyle, reportType);
    return rows;
}

std::shared_ptr<const RCTable> KxResources::rowResources(const std::string& language, int chartStyle) {
    const std::string mainPath = kxConstants::kxReadDataPath() + "LANG/" + trim(toUpperAscii(language)) + "/HRVL" +
                                 trim(toUpperAscii(language)) + ".RC";
    if (skipJostyle) return rcTable(mainPath);

    std::string styleFile = "JOSTYL.DAT";
    if (language == "ENG") {
        const auto& names = kxConstants::kxChartStyleName;
        if (chartStyle < 0 || chartStyle >= static_cast<int>(names.size()))
            throw IndexError("Index " + std::to_string(chartStyle) + " out of bounds for length " +
                             std::to_string(names.size()));
        styleFile = "JOSTYL." + substring(toUpperAscii(names[chartStyle]), 0, 3);
    }
    const std::string stylePath = kxConstants::kxReadDataPath() + "LANG/" + trim(toUpperAscii(language)) + "/" + styleFile;
    // The chart-style texts come first, so they win over equal keys of the language's texts.
    const std::shared_ptr<const RCTable> style = rcTable(stylePath);
    const std::shared_ptr<const RCTable> main = rcTable(mainPath);

    // The merged table is kept while both files' tables are the ones the cache holds.
    struct Merged {
        std::shared_ptr<const RCTable> style, main, both;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Merged> merged;
    std::lock_guard lock(mutex);
    Merged& m = merged[stylePath + '\n' + mainPath];
    if (m.style != style || m.main != main || !m.both) m = {style, main, std::make_shared<const RCTable>(RCTable::joined(*style, *main))};
    return m.both;
}

std::vector<VendralOutput>& KxResources::VendralOutputArray(std::vector<VendralOutput>& rows,
                                                            const std::string& language, int chartStyle,
                                                            const std::string& reportType) {
    const std::string langPath = kxConstants::kxReadDataPath() + "LANG/" + toUpperAscii(language) + "/";

    const std::shared_ptr<const RCTable> table = rowResources(language, chartStyle);
    const RCTable& rc = *table;

    for (VendralOutput& row : rows) {
        if (row.Type == "RC") {
            // Several keys are a list of names: "Kujan (Mars), Lagnam".
            row.Value = resolvePieces(row.Value, [&](const std::string& key) { return getRCStringIndexed(rc, key); }, true);
            row.Value = ReportValidator::ValidateKey(row.Key, language) + row.Value;
        } else if (row.Type == "DT") {
            const std::string file = langPath + row.Ref;
            row.Value = resolvePieces(row.Value, [&](const std::string& p) { return getDataStringFromFile(p, file); });
        } else if (row.Type == "ME") {
            const std::string message = contains(row.Value, kDash) ? row.Value : getRCStringIndexed(rc, row.Value);
            row.Value = ReplaceMEIndexed(message, row.Extp, rc);
        }
    }
    // The style file is looked up once for all the rows.
    std::shared_ptr<const RCTable> styles;
    for (VendralOutput& row : rows) {
        if (row.Style.empty()) continue;
        if (!styles) styles = rcTable(styleFile(reportType));
        row.Value = styled(row.Value, row.Style, *styles);
    }
    return rows;
}

namespace {

std::string fillLines(const std::vector<VendralOutput>& rows, const std::vector<std::string_view>& lines,
                      const std::string& reportType) {
    const bool rep = reportType == "REP";
    const std::string_view open = rep ? "'#cmtopen" : "";
    const std::string_view close = rep ? "'#cmtclose" : "";
    ByteSet markBytes(open);
    markBytes.add(close);

    std::vector<FillRow> fills;
    fills.reserve(rows.size());
    for (const VendralOutput& row : rows) {
        // Every line holds the empty text: a row without a key has no line to fill.
        const std::string_view key = trimmedView(row.Key);
        if (key.empty()) continue;
        const std::string_view value = trimmedView(row.Value);
        const bool commented = holdsCommentMark(value);
        const bool removesBlock = equalsIgnoreCase(trimmedView(row.Type), "CM");
        fills.push_back({row.Key, key, value, commented, removesBlock, ByteSet(row.Key),
                         commented ? markBytes : removesBlock ? ByteSet() : ByteSet(value)});
    }

    // Each line takes the rows in their order, as if every row went over all lines in turn: a line
    // changes only through the rows it holds, so after a change only the later rows are sought. A
    // line no row changes stays a view into the template.
    std::vector<std::string> changed(lines.size());
    std::vector<std::string_view> filled(lines.begin(), lines.end());
    std::vector<bool> blank(lines.size());
    size_t size = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        ByteSet lineBytes(lines[i]);
        std::string& line = changed[i];
        bool own = false;
        for (size_t from = nextRow(fills, filled[i], lineBytes, 0); from < fills.size();
             from = nextRow(fills, filled[i], lineBytes, from + 1)) {
            const FillRow& row = fills[from];
            std::string next;
            if (row.commented) {
                next.reserve(open.size() + filled[i].size() + close.size());
                next.append(open).append(filled[i]).append(close);
            } else if (row.removesBlock) {
                next = KxResources::removeCommentBlock(own ? line : std::string(filled[i]), std::string(row.rawKey));
            } else {
                next = replaceAll(filled[i], row.key, row.value);
            }
            line = std::move(next);
            own = true;
            filled[i] = line;
            lineBytes.add(row.addedBytes);
        }
        if (holdsBlockMarker(filled[i])) {
            line = withoutBlockMarkers(filled[i]);
            filled[i] = line;
        }
        blank[i] = trimmedEmpty(filled[i]);
        size += filled[i].size() + 2;
    }

    // A blank line followed by another blank line is dropped; the last line always stays.
    std::string out;
    out.reserve(size);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (blank[i] && i + 1 < lines.size() && blank[i + 1]) continue;
        out += filled[i];
        out += "\r\n";
    }
    return out;
}

}  // namespace

std::string KxResources::ReplaceContent(const std::vector<VendralOutput>& rows,
                                        const std::vector<std::string>& templates, const std::string& reportType) {
    std::vector<std::string_view> lines;
    for (const std::string& text : templates) appendLines(text, lines);
    return fillLines(rows, lines, reportType);
}

std::string KxResources::FillTemplate(const std::vector<VendralOutput>& rows, std::string_view templateText,
                                      const std::string& reportType) {
    std::vector<std::string_view> lines;
    appendLines(templateText, lines);
    return fillLines(rows, lines, reportType);
}

std::string KxResources::ReplaceME(const std::string& message, const std::string& args, const RCList& rc) {
    try {
        return ReplaceME(message, args, rc, kDash);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return "";
    }
}

std::string KxResources::ReplaceMEIndexed(const std::string& message, const std::string& args, const RCTable& rc) {
    try {
        return fillSlots(message, args, kDash, [&](const std::string& key) { return getRCStringIndexed(rc, key); });
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return "";
    }
}

std::string KxResources::ReplaceME(const std::string& message, const std::string& args, const RCList& rc,
                                   const std::string& marker) {
    return fillSlots(message, args, marker, [&](const std::string& key) { return getRCString(rc, key); });
}

std::string KxResources::ReplaceDash(const std::vector<std::string>& values, const std::string& marker,
                                     const std::string& source) {
    std::string out = source;
    for (size_t i = 1; i < values.size(); ++i) {
        if (trim(values[i]).empty()) break;
        out = ReplaceFirstOccurrance(marker, values[i], out);
    }
    return out;
}

std::string KxResources::ReplaceFirstOccurrance(const std::string& find, const std::string& replacement,
                                                const std::string& source) {
    const size_t at = source.find(find);
    if (at == std::string::npos) return source;
    return source.substr(0, at) + replacement + source.substr(at + find.size());
}

std::string KxResources::DoStyle(const std::string& value, const std::string& style, const std::string& reportType) {
    return styled(value, style, *rcTable(styleFile(reportType)));
}

std::string KxResources::styleFile(const std::string& reportType) {
    return kxConstants::kxReadDataPath() + "STYLE/STYLE_" + reportType + ".RC";
}

std::string KxResources::styled(const std::string& value, const std::string& style, const RCTable& styles) {
    const std::string pattern = getRCStringIndexed(styles, style);
    const std::vector<std::string> parts = split(pattern, ":");
    if (parts.size() < 2)
        throw IndexError("Index 1 out of bounds for length " + std::to_string(parts.size()) + " (style \"" + style +
                         "\")");
    // An empty piece after the colon would be dropped, so the style file writes "null" for it.
    const std::string suffix = trim(parts[1]) == "null" ? "" : parts[1];
    return trim(parts[0]) + trim(value) + suffix;
}

std::string KxResources::removeCommentBlock(const std::string& line, const std::string& key) {
    const int p = indexOf(line, key);
    if (p <= 0) return line;
    const int o = lastIndexOf(line, kBlockOpen, p - 1);
    if (o < 0) return line;
    const int close = indexOf(line, kBlockClose, o);
    if (close < 0) return line;  // an unclosed block: nothing sound to remove
    const std::string block = line.substr(o, close + 3 - o);
    return replaceAll(line, block, "");
}

std::vector<VendralOutput> KxResources::VendralOutputArrayMerge(const std::vector<VendralOutput>& a,
                                                                const std::vector<VendralOutput>& b) {
    std::vector<VendralOutput> out;
    out.reserve(a.size() + b.size());
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

}  // namespace hv
