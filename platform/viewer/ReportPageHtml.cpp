/*
 * Builds the viewer's page from a report file in a chain of string-to-string steps, each working
 * on the output of the one before. Commented pieces are cut out by pairing their markers, and the
 * head declarations are inserted at one position chosen from the tags found. Chart drawing,
 * mark-up and font mapping are done by other modules; the order of the calls is fixed here.
 */
#include "platform/viewer/ReportPageHtml.h"

#include "platform/viewer/ChartSubstitution.h"
#include "platform/viewer/HtmlText.h"
#include "platform/viewer/ReportFonts.h"
#include "platform/viewer/ViewerMarkup.h"

#include <vector>

namespace hv::viewer {

namespace {

constexpr std::string_view kOpen = "'#cmtopen";
constexpr std::string_view kClose = "'#cmtclose";

std::string viewerStyles() {
    return "<style>.kxchartdata{display:none}"
           ".kxchart{margin:6px 0}.kxchart svg{display:block;max-width:100%;height:auto}"
           "@media print{.kxchart{break-inside:avoid}}" +
           viewerMarkupStyles() + "</style>";
}

}  // namespace

std::string hideCommentedLines(std::string_view html) {
    // Each opening marker's partner, found in one pass with a stack: a line that several rows
    // comment out is wrapped once per row ("'#cmtopen'#cmtopen..." ... "'#cmtclose'#cmtclose"),
    // so markers nest. An opening marker without a partner is removed alone.
    struct Marker {
        size_t at;
        bool open;
    };
    std::vector<Marker> markers;
    // The markers are collected in text order, which both the pairing and the copying below depend
    // on.
    for (size_t at = html.find('\''); at != std::string_view::npos; at = html.find('\'', at + 1)) {
        if (html.substr(at, kOpen.size()) == kOpen) markers.push_back({at, true});
        else if (html.substr(at, kClose.size()) == kClose) markers.push_back({at, false});
    }
    // Runs parallel to `markers`; npos means that an opening marker has no partner.
    std::vector<size_t> pieceEnd(markers.size(), std::string_view::npos);
    std::vector<size_t> stack;
    for (size_t k = 0; k < markers.size(); ++k) {
        if (markers[k].open) {
            stack.push_back(k);
        } else if (!stack.empty()) {
            // A closing marker pairs with the latest opening one still waiting. In
            // "a'#cmtopen'#cmtopenb'#cmtclose'#cmtclosec" the inner piece ends at 30 and the outer
            // at 40, which leaves "ac". A closing marker with nothing waiting pairs with none and
            // stays in the text, unless a removed piece covers it.
            pieceEnd[stack.back()] = markers[k].at + kClose.size();
            stack.pop_back();
        }
    }
    std::string out;
    out.reserve(html.size());
    size_t i = 0;
    for (size_t k = 0; k < markers.size(); ++k) {
        // A marker before `i` lies inside a piece already dropped; handling it again would move
        // `i` backwards.
        if (!markers[k].open || markers[k].at < i) continue;
        out.append(html.substr(i, markers[k].at - i));
        i = pieceEnd[k] == std::string_view::npos ? markers[k].at + kOpen.size() : pieceEnd[k];
    }
    out.append(html.substr(i));
    return out;
}

std::string declareHead(std::string_view html, const std::string& baseUrl) {
    std::string add;
    // Only the first 4096 bytes are searched for a character set and a doctype.
    const std::string lower = lowerAscii(html.substr(0, 4096));
    if (lower.find("charset") == std::string::npos) add += "<meta charset=\"utf-8\">";
    if (!baseUrl.empty()) add += "<base href=\"" + escapeHtml(baseUrl) + "\">";
    add += viewerStyles();
    Tag tag;
    size_t at = 0;
    // The additions come first in the head, so the base address is set before the page's own links
    // are met. A page with neither head nor html tag gets them after a leading doctype, which must
    // stay in front for browsers to keep standards mode.
    if (findTag(html, 0, "head", tag) && !tag.closing) at = tag.end;
    else if (findTag(html, 0, "html", tag) && !tag.closing) at = tag.end;
    else if (size_t d = lower.find("<!doctype"); d != std::string::npos && lower.find_first_not_of(" \t\r\n") == d)
        at = html.find('>', d) == std::string_view::npos ? 0 : html.find('>', d) + 1;
    std::string out(html.substr(0, at));
    out += add;
    out.append(html.substr(at));
    return out;
}

// Hiding comes first, so that charts and mark-up in commented pieces are never rendered. Font
// mapping follows the rendering and so also covers the tags it produced; the head comes last,
// which leaves the viewer's own styles unmapped.
std::string prepareReportPage(std::string_view reportFile, const PageOptions& options) {
    std::string page = hideCommentedLines(reportFile);
    page = replaceChartElements(page);
    page = renderViewerMarkup(page, options.link);
    page = mapReportFonts(page);
    return declareHead(page, options.baseUrl);
}

}  // namespace hv::viewer
