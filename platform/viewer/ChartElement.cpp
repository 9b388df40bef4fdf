/*
 * Turns two kinds of markup into the chart model: the header's div gives style, names and marks,
 * and a chart element gives the signs in which the bodies stand. The header has to be read first,
 * since readChartElement looks bodies up in it for their labels and marks. Both readers skip spans
 * whose numbers are out of range and keep the first of repeated bodies.
 */
#include "platform/viewer/ChartElement.h"

namespace hv::viewer {

namespace {

// A whole number of 1 to `max` written in decimal, blanks around it allowed; 0 otherwise.
int smallNumber(const std::string& text, int max) {
    size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    // Three characters at most keep the value at 999 or below, so the sum cannot overflow. With
    // max 12, " 07 " gives 7, while "13" and "1a" give 0.
    if (i == n || n - i > 3) return 0;
    int value = 0;
    for (size_t k = i; k < n; ++k) {
        if (text[k] < '0' || text[k] > '9') return 0;
        value = value * 10 + (text[k] - '0');
    }
    return value >= 1 && value <= max ? value : 0;
}

}  // namespace

ChartHeader readChartHeader(std::string_view html, const Tag& open) {
    ChartHeader header;
    header.styleName = open.get("data-style");
    // The resolved placeholder may carry blanks around the drawing name.
    size_t a = header.styleName.find_first_not_of(' ');
    size_t b = header.styleName.find_last_not_of(' ');
    // styleName keeps its blanks; only the copy used for the lookup is trimmed, because style
    // names are compared exactly.
    const std::string name = a == std::string::npos ? std::string() : header.styleName.substr(a, b - a + 1);
    header.style = chartStyleFromName(name);
    const size_t end = elementEnd(html, open);
    std::string_view inside = html.substr(0, end);
    Tag span;
    size_t pos = open.end;
    while (findTag(inside, pos, "span", span)) {
        pos = span.end;
        if (span.closing) continue;
        const int body = smallNumber(span.get("data-body"), kBodyCount);
        if (body == 0 || header.find(body)) continue;
        HeaderBody hb;
        hb.body = body;
        hb.shortName = span.get("data-short");
        hb.longitude = span.get("data-long");
        hb.marks = decodeMarks(hb.longitude);
        header.bodies.push_back(hb);
    }
    return header;
}

bool readChartElement(std::string_view html, const Tag& open, const ChartHeader& header, ChartModel& model) {
    return readChartElement(html, open, elementEnd(html, open), header, model);
}

bool readChartElement(std::string_view html, const Tag& open, size_t end, const ChartHeader& header,
                      ChartModel& model) {
    // The reset comes first, so a reused model carries nothing over, even when false is returned.
    model = ChartModel{};
    if (!chartKindFromName(open.get("data-kind"), model.kind)) return false;
    model.style = header.style;
    std::string_view inside = html.substr(0, end);
    // Each matcher scans the element once, so that the ends of nested tags are looked up rather
    // than searched for again. They start behind the opening tag; the element's own closing tag
    // then finds nothing open and is ignored.
    const ElementMatcher divs(inside, "div", open.end), spans(inside, "span", open.end);
    size_t pos = open.end;
    Tag tag;
    while (pos < end && inside.find('<', pos) != std::string_view::npos) {
        const size_t lt = inside.find('<', pos);
        if (!readTag(inside, lt, tag)) {
            pos = lt + 1;
            continue;
        }
        pos = tag.end;
        if (tag.closing) continue;
        if (tag.name == "div" && tag.hasClass("kxcentre")) {
            model.centre = textLines(inside.substr(tag.end, divs.innerEnd(tag) - tag.end));
            // Resuming behind the centre div keeps spans inside it from being read as bodies.
            pos = divs.end(tag);
            continue;
        }
        if (tag.name != "span" || !tag.has("data-body")) continue;
        const int body = smallNumber(tag.get("data-body"), kBodyCount);
        const int sign = smallNumber(tag.get("data-sign"), 12);
        if (body == 0 || sign == 0) continue;
        ChartBody cb;
        cb.body = body;
        cb.sign = sign;
        const HeaderBody* hb = header.find(body);
        if (hb && !hb->shortName.empty()) cb.label = hb->shortName;
        if (cb.label.empty() && !tag.selfClosing)
            cb.label = plainText(inside.substr(tag.end, spans.innerEnd(tag) - tag.end));
        if (cb.label.empty()) cb.label = defaultShortName(body);
        if (hb) cb.marks = hb->marks;
        const std::string ring = tag.get("data-ring");
        std::vector<ChartBody>* list = &model.bodies;
        // Only the sudarshana chart splits bodies by ring; a missing or unknown ring name leaves
        // the body in the common list, which bodiesOf shows for rings without a list of their own.
        if (model.kind == ChartKind::Sudarshana) {
            if (ring == "lagna") list = &model.ringBodies[static_cast<int>(Ring::Lagna)];
            else if (ring == "moon") list = &model.ringBodies[static_cast<int>(Ring::Moon)];
            else if (ring == "sun") list = &model.ringBodies[static_cast<int>(Ring::Sun)];
        }
        // Repeats are judged within the chosen list, so one body may stand in several rings.
        bool duplicate = false;
        for (const ChartBody& other : *list) duplicate = duplicate || other.body == body;
        if (!duplicate) list->push_back(cb);
    }
    return true;
}

}  // namespace hv::viewer
