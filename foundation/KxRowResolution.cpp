// Report rows: resolving each row's Value from the resources and pouring the rows into the
// section's template (members of KxResources).
#include <iostream>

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
// final line end adds no empty line.
void appendLines(const std::string& text, std::vector<std::string>& out) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

std::string withoutBlockMarkers(const std::string& line) {
    return replaceAll(replaceAll(line, kBlockOpen, ""), kBlockClose, "");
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

}  // namespace

std::vector<VendralOutput>* KxResources::VendralOutputArray(std::vector<VendralOutput>* rows,
                                                            const std::string& language, int chartStyle,
                                                            const std::string& reportType) {
    if (rows) VendralOutputArray(*rows, language, chartStyle, reportType);
    return rows;
}

std::vector<VendralOutput>& KxResources::VendralOutputArray(std::vector<VendralOutput>& rows,
                                                            const std::string& language, int chartStyle,
                                                            const std::string& reportType) {
    const std::string langPath = kxConstants::kxReadDataPath() + "LANG/" + toUpperAscii(language) + "/";

    // The chart-style texts come first, so they win over equal keys of the language's texts.
    RCList rc;
    if (!skipJostyle) {
        std::string styleFile = "JOSTYL.DAT";
        if (language == "ENG") {
            const auto& names = kxConstants::kxChartStyleName;
            if (chartStyle < 0 || chartStyle >= static_cast<int>(names.size()))
                throw IndexError("Index " + std::to_string(chartStyle) + " out of bounds for length " +
                                 std::to_string(names.size()));
            styleFile = "JOSTYL." + substring(toUpperAscii(names[chartStyle]), 0, 3);
        }
        rc = getRCDataArrayFromFile(styleFile, language);
    }
    RCList main = getRCDataArray(language);
    rc.insert(rc.end(), std::make_move_iterator(main.begin()), std::make_move_iterator(main.end()));

    for (VendralOutput& row : rows) {
        if (row.Type == "RC") {
            // Several keys are a list of names: "Kujan (Mars), Lagnam".
            row.Value = resolvePieces(row.Value, [&](const std::string& key) { return getRCString(rc, key); }, true);
            row.Value = ReportValidator::ValidateKey(row.Key, language) + row.Value;
        } else if (row.Type == "DT") {
            const std::string file = langPath + row.Ref;
            row.Value = resolvePieces(row.Value, [&](const std::string& p) { return getDataStringFromFile(p, file); });
        } else if (row.Type == "ME") {
            const std::string message = contains(row.Value, kDash) ? row.Value : getRCString(rc, row.Value);
            row.Value = ReplaceME(message, row.Extp, rc);
        }
    }
    for (VendralOutput& row : rows)
        if (!row.Style.empty()) row.Value = DoStyle(row.Value, row.Style, reportType);
    return rows;
}

std::string KxResources::ReplaceContent(const std::vector<VendralOutput>& rows,
                                        const std::vector<std::string>& templates, const std::string& reportType) {
    std::vector<std::string> lines;
    for (const std::string& text : templates) appendLines(text, lines);

    const bool rep = reportType == "REP";
    const std::string open = rep ? "'#cmtopen" : "";
    const std::string close = rep ? "'#cmtclose" : "";

    for (const VendralOutput& row : rows) {
        // Every line holds the empty text: a row without a key has no line to fill.
        const std::string key = trim(row.Key);
        if (key.empty()) continue;
        const bool commented = contains(toLowerAscii(trim(row.Value)), "#cmt");
        const bool removesBlock = toUpperAscii(trim(row.Type)) == "CM";
        const std::string value = trim(row.Value);
        for (std::string& line : lines) {
            if (!contains(line, row.Key)) continue;
            if (commented)
                line = open + line + close;
            else if (removesBlock)
                line = removeCommentBlock(line, row.Key);
            else
                line = replaceAll(line, key, value);
        }
    }

    // A blank line followed by another blank line is dropped; the last line always stays.
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = withoutBlockMarkers(lines[i]);
        const std::string next = i + 1 < lines.size() ? withoutBlockMarkers(lines[i + 1]) : "<not blank>";
        if (!trim(line).empty() || !trim(next).empty()) out += line + "\r\n";
    }
    return out;
}

std::string KxResources::ReplaceME(const std::string& message, const std::string& args, const RCList& rc) {
    try {
        return ReplaceME(message, args, rc, kDash);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return "";
    }
}

std::string KxResources::ReplaceME(const std::string& message, const std::string& args, const RCList& rc,
                                   const std::string& marker) {
    const std::string slot = marker.empty() ? kDash : marker;
    // "&key" (any number of "&") stands for the key's text.
    auto resolve = [&](const std::string& piece) { return trim(getRCString(rc, replaceAll(piece, "&", ""))); };

    std::string out = message;
    for (std::string arg : split(args, ",")) {
        if (!contains(arg, "#")) {
            if (startsWith(arg, "&")) arg = resolve(arg);
        } else {
            std::string joined;
            for (const std::string& part : split(arg, "#")) {
                const std::string trimmed = trim(part);
                joined += (startsWith(trimmed, "&") ? resolve(trimmed) : part) + " ";
            }
            arg = joined;
        }
        if (contains(out, slot)) out = ReplaceFirstOccurrance(slot, trim(arg), out);
    }
    return out;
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
    const std::string spec =
        getRCValueFromFile(kxConstants::kxReadDataPath() + "STYLE/STYLE_" + reportType + ".RC", style);
    const std::vector<std::string> parts = split(spec, ":");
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
