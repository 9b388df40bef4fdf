#include "platform/viewer/ReportPageHtml.h"

#include "platform/viewer/ChartSubstitution.h"
#include "platform/viewer/HtmlText.h"
#include "platform/viewer/ReportFonts.h"
#include "platform/viewer/ViewerMarkup.h"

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

// The end of the piece opened at `open`: a line that several rows comment out is wrapped once per
// row ("'#cmtopen'#cmtopen..." ... "'#cmtclose'#cmtclose"), so markers nest. npos when unbalanced.
size_t matchingClose(std::string_view html, size_t open) {
    int depth = 0;
    size_t at = open;
    while (true) {
        const size_t nextOpen = html.find(kOpen, at);
        const size_t nextClose = html.find(kClose, at);
        if (nextClose == std::string_view::npos) return std::string_view::npos;
        if (nextOpen < nextClose) {
            ++depth;
            at = nextOpen + kOpen.size();
        } else {
            at = nextClose + kClose.size();
            if (--depth == 0) return at;
        }
    }
}

}  // namespace

std::string hideCommentedLines(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    size_t i = 0;
    while (i < html.size()) {
        const size_t open = html.find(kOpen, i);
        if (open == std::string_view::npos) {
            out.append(html.substr(i));
            break;
        }
        out.append(html.substr(i, open - i));
        const size_t end = matchingClose(html, open);
        i = end == std::string_view::npos ? open + kOpen.size() : end;
    }
    return out;
}

std::string declareHead(std::string_view html, const std::string& baseUrl) {
    std::string add;
    const std::string lower = lowerAscii(html.substr(0, 4096));
    if (lower.find("charset") == std::string::npos) add += "<meta charset=\"utf-8\">";
    if (!baseUrl.empty()) add += "<base href=\"" + escapeHtml(baseUrl) + "\">";
    add += viewerStyles();
    Tag tag;
    size_t at = 0;
    if (findTag(html, 0, "head", tag) && !tag.closing) at = tag.end;
    else if (findTag(html, 0, "html", tag) && !tag.closing) at = tag.end;
    else if (size_t d = lower.find("<!doctype"); d != std::string::npos && lower.find_first_not_of(" \t\r\n") == d)
        at = html.find('>', d) == std::string_view::npos ? 0 : html.find('>', d) + 1;
    std::string out(html.substr(0, at));
    out += add;
    out.append(html.substr(at));
    return out;
}

std::string prepareReportPage(std::string_view reportFile, const PageOptions& options) {
    std::string page = hideCommentedLines(reportFile);
    page = replaceChartElements(page);
    page = renderViewerMarkup(page, options.link);
    page = mapReportFonts(page);
    return declareHead(page, options.baseUrl);
}

}  // namespace hv::viewer
