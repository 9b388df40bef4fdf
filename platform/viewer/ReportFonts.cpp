/*
 * Swaps the font names in a page's tags and style sheets for installed fonts, using one table. The
 * page is walked tag by tag: text between tags is copied as it is, while each tag and each style
 * sheet's body goes through a whole-word replacement that ignores letter case. Lower-case names
 * and their first letters are built once, on first use, to keep the scan cheap.
 */
#include "platform/viewer/ReportFonts.h"

#include <array>
#include <utility>

#include "platform/viewer/HtmlText.h"

namespace hv::viewer {

namespace {

// The order is free, since the longest match wins. The array size must equal the number of
// entries: with too few, the rest would hold null pointers, which lowerNames() would then read as
// strings.
constexpr std::array<std::pair<const char*, const char*>, 12> kFonts{{
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"KX-Font-Mal1", "Noto Sans Malayalam"},
    {"KX-Font-Tam1", "Noto Sans Tamil"},
    {"KX-Font-Hin1", "Noto Sans Devanagari"},
    {"KX-Web-Hin1", "Noto Sans Devanagari"},
    {"KX-Web-Tel1", "Noto Sans Telugu"},
    {"KX-Font-KanW", "Noto Sans Kannada"},
    {"KX-Font-Ben1", "Noto Sans Bengali"},
    {"KX-Font-Ori1", "Noto Sans Oriya"},
    {"Arial Unicode MS", "Liberation Sans"},
}};

// The hyphen counts as part of a word, so "Arial-Black" is not taken for "Arial".
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Entry i belongs to kFonts[i]; mapIn() relies on the shared index.
const std::array<std::string, kFonts.size()>& lowerNames() {
    static const auto names = [] {
        std::array<std::string, kFonts.size()> n;
        for (size_t i = 0; i < kFonts.size(); ++i) n[i] = lowerAscii(kFonts[i].first);
        return n;
    }();
    return names;
}

// The first letters of the report fonts' names: a word that starts otherwise names none of them.
const std::array<bool, 256>& firstLetters() {
    static const auto first = [] {
        std::array<bool, 256> f{};
        for (const std::string& name : lowerNames()) f[static_cast<unsigned char>(name[0])] = true;
        return f;
    }();
    return first;
}

// Replaces every font name standing as a whole word in a piece of markup or style sheet.
std::string mapIn(std::string_view text) {
    // Lower-casing ASCII keeps every byte in its place, so one index serves both `lower` and
    // `text`.
    const std::string lower = lowerAscii(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (firstLetters()[static_cast<unsigned char>(lower[i])] && (i == 0 || !isWordChar(text[i - 1]))) {
            // Longest names first, so that "Arial Unicode MS" wins over "Arial".
            const std::pair<const char*, const char*>* best = nullptr;
            size_t bestLen = 0;
            for (size_t k = 0; k < kFonts.size(); ++k) {
                const std::string& name = lowerNames()[k];
                // At "Arial Unicode MS" both "arial" (5 bytes) and the full name (16) match as
                // whole words; the longer one is kept and the scan moves on by 16.
                if (name.size() > bestLen && lower.compare(i, name.size(), name) == 0 &&
                    (i + name.size() == text.size() || !isWordChar(text[i + name.size()]))) {
                    best = &kFonts[k];
                    bestLen = name.size();
                }
            }
            if (best) {
                out += best->second;
                i += bestLen;
                replaced = true;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

}  // namespace

// Compares the whole string, unlike mapIn(), so a list such as "Arial, Tahoma" comes back
// unchanged.
std::string installedFontFor(std::string_view reportFont) {
    const std::string lower = lowerAscii(reportFont);
    for (const auto& f : kFonts)
        if (lowerAscii(f.first) == lower) return f.second;
    return std::string(reportFont);
}

std::string mapReportFonts(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    size_t i = 0, textStart = 0;
    Tag tag;
    while (i < html.size()) {
        // A "<" that starts no tag is ordinary text and stays in the stretch that begins at
        // textStart.
        if (html[i] != '<' || !readTag(html, i, tag)) {
            ++i;
            continue;
        }
        out.append(html.substr(textStart, i - textStart));
        out += mapIn(html.substr(tag.begin, tag.end - tag.begin));
        i = textStart = tag.end;
        // A style sheet's body lies between tags and would otherwise be copied unmapped as text.
        // Without a closing tag it is taken to run to the end of the page; a closing tag itself is
        // left for the next turn of the loop.
        if (tag.name == "style" && !tag.closing && !tag.selfClosing) {
            Tag close;
            size_t end = html.size();
            if (findTag(html, i, "style", close) && close.closing) end = close.begin;
            out += mapIn(html.substr(i, end - i));
            i = textStart = end;
        }
    }
    out.append(html.substr(textStart));
    return out;
}

}  // namespace hv::viewer
