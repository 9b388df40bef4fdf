/*
 * Copies a page and swaps chart elements for drawings on the way. The header is searched for
 * before a chart is drawn, so it may stand anywhere in the page. Each element found is read into a
 * fresh model, and its SVG goes out between the unchanged stretches of text.
 */
#include "platform/viewer/ChartSubstitution.h"

#include "platform/viewer/ChartElement.h"
#include "platform/viewer/ChartRenderer.h"
#include "platform/viewer/HtmlText.h"

namespace hv::viewer {

namespace {

// The next opening <div> with the class `cls` at or after `from`.
bool findDivWithClass(std::string_view html, size_t from, std::string_view cls, Tag& tag) {
    size_t i = from;
    while (findTag(html, i, "div", tag)) {
        // Class names are compared as whole words, so a search for "kxchart" does not stop at a
        // "kxchartdata" div.
        if (!tag.closing && tag.hasClass(cls)) return true;
        i = tag.end;
    }
    return false;
}

}  // namespace

ChartHeader findChartHeader(std::string_view html) {
    Tag tag;
    if (findDivWithClass(html, 0, "kxchartdata", tag)) return readChartHeader(html, tag);
    return ChartHeader{};
}

std::string replaceChartElements(std::string_view html) {
    const ChartHeader header = findChartHeader(html);
    const ElementMatcher divs(html, "div");
    std::string out;
    size_t done = 0;
    Tag tag;
    size_t from = 0;
    while (findDivWithClass(html, from, "kxchart", tag)) {
        const size_t end = divs.end(tag);
        ChartModel model;
        if (!readChartElement(html, tag, end, header, model)) {
            // done stays put, so the unread element is copied with the next stretch; the search
            // goes on inside it.
            from = tag.end;
            continue;
        }
        out.append(html.substr(done, tag.begin - done));
        out += "<div class=\"kxchart\" data-kind=\"" + chartKindName(model.kind) + "\">" + renderChartSvg(model) +
               "</div>";
        done = from = end;
    }
    out.append(html.substr(done));
    return out;
}

}  // namespace hv::viewer
