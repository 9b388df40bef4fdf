#include "platform/viewer/ChartDrawing.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "platform/viewer/HtmlText.h"
#include "platform/viewer/LabelFit.h"

namespace hv::viewer {

namespace {

constexpr double kBodyFont = 12.0;
constexpr double kCharWidth = 0.66;  // of the font size, a generous mean for Latin and Indic scripts
constexpr const char* kInk = "#5b3b16";
constexpr const char* kBodyInk = "#0f2a66";
constexpr const char* kMarkInk = "#b3141c";

// Two decimals at most, with a "." whatever the process locale says (SVG reads no other form).
std::string num(double v) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string points(const Polygon& shape) {
    std::string out;
    for (const Point& p : shape) {
        if (!out.empty()) out += ' ';
        out += num(p.x) + "," + num(p.y);
    }
    return out;
}

}  // namespace

size_t utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

ChartDrawing::ChartDrawing(const ChartModel& model, double width, double height)
    : model_(model), width_(width), height_(height) {}

size_t ChartDrawing::addCell(const ChartCell& cell) {
    cells_.push_back(cell);
    const SectorShape* s = cell.sector ? &*cell.sector : nullptr;
    outlines_.push_back(s ? CellOutline::sector(s->centre, s->inner, s->outer, s->from, s->to)
                          : CellOutline::convex(cell.shape));
    return cells_.size() - 1;
}

int ChartDrawing::cellOfSign(int sign, const std::string& ring) const {
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].sign == sign && cells_[i].ring == ring) return static_cast<int>(i);
    return -1;
}

void ChartDrawing::markAscendant(size_t cell, bool cornerStroke) {
    if (cell >= cells_.size()) return;
    const ChartCell& c = cells_[cell];
    under_ += "<polygon class=\"kxasc\" data-sign=\"" + std::to_string(c.sign) + "\" points=\"" + points(c.shape) +
              "\" fill=\"#fff1c1\" stroke=\"none\"/>";
    if (cornerStroke) {
        double minX = c.shape[0].x, minY = c.shape[0].y;
        for (const Point& p : c.shape) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
        }
        lines_ += "<line class=\"kxascmark\" x1=\"" + num(minX) + "\" y1=\"" + num(minY + 16) + "\" x2=\"" +
                  num(minX + 16) + "\" y2=\"" + num(minY) + "\" stroke=\"" + kInk + "\" stroke-width=\"1.2\"/>";
    }
}

namespace {

// The label sizes tried, largest first; the last is the smallest text a chart prints.
constexpr double kFontSteps[] = {kBodyFont, 11.5, 11.0, 10.5, 10.0, kMinChartFont};
constexpr double kCellMargin = 3.0;
constexpr double kLegendFont = 10.0;

double markFont(double font) { return std::max(kMinChartFont, font * 0.85); }

// The estimated width of a body's label at a size, its marks included.
double labelWidth(const ChartBody& b, double font) {
    return kCharWidth * (utf8Length(b.label) * font + utf8Length(visibleMarks(b.marks)) * markFont(font));
}

double textWidth(const std::string& text, double font) { return kCharWidth * utf8Length(text) * font; }

std::string keyText(int key) { return "*" + std::to_string(key); }

// The sign number's place in its cell, which the labels keep clear of.
Box numberBox(const ChartCell& cell) {
    const double w = textWidth(std::to_string(cell.sign), kMinChartFont), h = kMinChartFont;
    return {cell.numberAt.x - w / 2, cell.numberAt.y - h / 2, w, h};
}

std::vector<double> widthsAt(const std::vector<const ChartBody*>& bodies, size_t count, double font) {
    std::vector<double> w;
    for (size_t i = 0; i < count; ++i) w.push_back(labelWidth(*bodies[i], font));
    return w;
}

// Words of a line in runs no wider than `width` at `font` (a word longer than that stands alone).
std::vector<std::string> wrapWords(const std::string& line, double width, double font) {
    std::vector<std::string> out;
    std::string current;
    size_t at = 0;
    while (at < line.size()) {
        size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        const std::string joined = current.empty() ? word : current + " " + word;
        if (!current.empty() && textWidth(joined, font) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = joined;
        }
    }
    if (!current.empty() || out.empty()) out.push_back(current);
    return out;
}

}  // namespace

void ChartDrawing::writeLabel(const ChartCell& cell, const ChartBody& b, Point at, double font) {
    texts_ += "<text class=\"kxbody\" data-body=\"" + std::to_string(b.body) + "\" data-sign=\"" +
              std::to_string(cell.sign) + "\"";
    if (!cell.ring.empty()) texts_ += " data-ring=\"" + cell.ring + "\"";
    texts_ += " x=\"" + num(at.x) + "\" y=\"" + num(at.y) + "\" font-size=\"" + num(font) + "\" fill=\"" + kBodyInk +
              "\">" + escapeHtml(b.label);
    const std::string marks = visibleMarks(b.marks);
    if (!marks.empty())
        texts_ += "<tspan class=\"kxmark\" font-size=\"" + num(markFont(font)) + "\" fill=\"" + kMarkInk + "\">" +
                  escapeHtml(marks) + "</tspan>";
    texts_ += "</text>";
}

void ChartDrawing::writeKey(const ChartCell& cell, int key, Point at, double font) {
    texts_ += "<text class=\"kxmore\" data-sign=\"" + std::to_string(cell.sign) + "\"";
    if (!cell.ring.empty()) texts_ += " data-ring=\"" + cell.ring + "\"";
    texts_ += " x=\"" + num(at.x) + "\" y=\"" + num(at.y) + "\" font-size=\"" + num(font) + "\" fill=\"" + kMarkInk +
              "\">" + keyText(key) + "</text>";
}

void ChartDrawing::placeBySign(const std::vector<ChartBody>& bodies, const std::string& ring) {
    struct Here {
        size_t cell;
        std::vector<const ChartBody*> bodies;
        Box avoid;
        bool hasAvoid;
    };
    std::vector<Here> cells;
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].ring != ring) continue;
        Here h{i, {}, numberBox(cells_[i]), cells_[i].numbered};
        // The ascendant first, then the bodies in their order.
        for (const ChartBody& b : bodies)
            if (b.sign == cells_[i].sign && b.body == kBodyLagna) h.bodies.push_back(&b);
        for (const ChartBody& b : bodies)
            if (b.sign == cells_[i].sign && b.body != kBodyLagna) h.bodies.push_back(&b);
        if (!h.bodies.empty()) cells.push_back(std::move(h));
    }
    const auto fits = [&](const Here& h, const std::vector<double>& widths, double font) {
        return fitLabels(outlines_[h.cell], widths, font, kCellMargin, h.hasAvoid ? &h.avoid : nullptr);
    };
    // One size for the group: the largest at which every cell holds its bodies; the least size
    // when a cell cannot hold them at all, so that it shows as many as it can.
    double font = kFontSteps[0];
    for (const Here& h : cells) {
        bool held = false;
        for (double f : kFontSteps) {
            if (f > font) continue;
            if (fits(h, widthsAt(h.bodies, h.bodies.size(), f), f).complete) {
                font = f;
                held = true;
                break;
            }
        }
        if (!held) font = kMinChartFont;
    }
    for (const Here& h : cells) {
        const ChartCell& cell = cells_[h.cell];
        LabelFit fit = fits(h, widthsAt(h.bodies, h.bodies.size(), font), font);
        if (fit.complete) {
            for (size_t i = 0; i < h.bodies.size(); ++i) writeLabel(cell, *h.bodies[i], fit.centres[i], font);
            continue;
        }
        // As many as fit, with the key to the list under the chart in the last place: the most
        // bodies that fit beside the key, found by halving.
        Overflow over{static_cast<int>(overflow_.size()) + 1, h.cell, {}};
        LabelFit best;
        size_t shown = 0;
        for (size_t lo = 0, hi = h.bodies.size() - 1; lo <= hi;) {
            const size_t mid = (lo + hi) / 2;
            std::vector<double> widths = widthsAt(h.bodies, mid, font);
            widths.push_back(textWidth(keyText(over.key), font));
            fit = fits(h, widths, font);
            if (fit.complete) {
                best = std::move(fit);
                shown = mid;
                lo = mid + 1;
            } else if (mid == 0) {
                break;
            } else {
                hi = mid - 1;
            }
        }
        for (size_t i = 0; i < shown; ++i) writeLabel(cell, *h.bodies[i], best.centres[i], font);
        if (best.complete) writeKey(cell, over.key, best.centres[shown], font);
        over.bodies.assign(h.bodies.begin() + static_cast<std::ptrdiff_t>(shown), h.bodies.end());
        overflow_.push_back(std::move(over));
    }
}

void ChartDrawing::writeCentre(const Box& box, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    size_t widest = 1;
    for (const std::string& l : lines) widest = std::max(widest, utf8Length(l));
    const double font =
        std::max(kMinChartFont, std::min({11.0, box.h / (lines.size() * 1.3), box.w / (widest * kCharWidth)}));
    std::vector<std::string> shown;
    for (const std::string& l : lines)
        for (std::string& part : wrapWords(l, box.w, font)) shown.push_back(std::move(part));
    const double lineH = font * 1.3;
    const double top = box.centre().y - lineH * shown.size() / 2;
    for (size_t i = 0; i < shown.size(); ++i)
        texts_ += "<text class=\"kxcentre\" x=\"" + num(box.centre().x) + "\" y=\"" + num(top + lineH * (i + 0.5)) +
                  "\" font-size=\"" + num(font) + "\" fill=\"#333333\">" + escapeHtml(shown[i]) + "</text>";
}

double ChartDrawing::writeLegend(std::string& out) const {
    if (overflow_.empty()) return 0;
    // Each entry starts a line with its key; its bodies follow and wrap within the chart's width.
    const double lineH = kLegendFont * 1.35, left = 6, right = width_ - 6, gap = kLabelGap * kLegendFont;
    double y = height_ + 4 + lineH / 2;
    for (const Overflow& o : overflow_) {
        const ChartCell& cell = cells_[o.cell];
        const std::string ring = cell.ring.empty() ? "" : " data-ring=\"" + cell.ring + "\"";
        const std::string sign = " data-sign=\"" + std::to_string(cell.sign) + "\"";
        out += "<text class=\"kxmore\"" + sign + ring + " x=\"" + num(left) + "\" y=\"" + num(y) + "\" font-size=\"" +
               num(kLegendFont) + "\" text-anchor=\"start\" fill=\"" + kMarkInk + "\">" + keyText(o.key) + "</text>";
        const double indent = left + textWidth(keyText(o.key), kLegendFont) + gap;
        double x = indent;
        for (const ChartBody* b : o.bodies) {
            const double w = kCharWidth * (utf8Length(b->label) + utf8Length(visibleMarks(b->marks))) * kLegendFont;
            if (x > indent && x + w > right) {
                x = indent;
                y += lineH;
            }
            out += "<text class=\"kxlegend\" data-body=\"" + std::to_string(b->body) + "\"" + sign + ring + " x=\"" +
                   num(x) + "\" y=\"" + num(y) + "\" font-size=\"" + num(kLegendFont) + "\" text-anchor=\"start\" fill=\"" +
                   kBodyInk + "\">" + escapeHtml(b->label);
            const std::string marks = visibleMarks(b->marks);
            if (!marks.empty())
                out += "<tspan class=\"kxmark\" fill=\"" + std::string(kMarkInk) + "\">" + escapeHtml(marks) + "</tspan>";
            out += "</text>";
            x += w + gap;
        }
        y += lineH;
    }
    return y - lineH / 2 + 4 - height_;
}

void ChartDrawing::addLine(Point a, Point b) {
    lines_ += "<line x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) + "\" y2=\"" + num(b.y) +
              "\" stroke=\"" + kInk + "\" stroke-width=\"1\"/>";
}

void ChartDrawing::addCircle(Point centre, double radius) {
    lines_ += "<circle cx=\"" + num(centre.x) + "\" cy=\"" + num(centre.y) + "\" r=\"" + num(radius) +
              "\" fill=\"none\" stroke=\"" + kInk + "\" stroke-width=\"1\"/>";
}

std::string ChartDrawing::svg() const {
    std::string legend;
    const double height = height_ + writeLegend(legend);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"kxchartsvg\" data-kind=\"" +
                      chartKindName(model_.kind) + "\" data-style=\"" + chartStyleName(model_.style) +
                      "\" viewBox=\"0 0 " + num(width_) + " " + num(height) + "\" width=\"" + num(width_) +
                      "\" height=\"" + num(height) +
                      "\" text-anchor=\"middle\" dominant-baseline=\"central\" font-family=\"inherit\">";
    out += "<rect x=\"0\" y=\"0\" width=\"" + num(width_) + "\" height=\"" + num(height) + "\" fill=\"#ffffff\"/>";
    out += under_;
    for (const ChartCell& c : cells_) {
        out += "<polygon class=\"kxcell\" data-sign=\"" + std::to_string(c.sign) + "\"";
        if (c.house) out += " data-house=\"" + std::to_string(c.house) + "\"";
        if (!c.ring.empty()) out += " data-ring=\"" + c.ring + "\"";
        out += " points=\"" + points(c.shape) + "\" fill=\"none\" stroke=\"" + std::string(kInk) +
               "\" stroke-width=\"1\"/>";
    }
    out += lines_;
    for (const ChartCell& c : cells_)
        if (c.numbered)
            out += "<text class=\"kxsignno\" data-sign=\"" + std::to_string(c.sign) + "\" x=\"" + num(c.numberAt.x) +
                   "\" y=\"" + num(c.numberAt.y) + "\" font-size=\"" + num(kMinChartFont) + "\" fill=\"#8a7a66\">" +
                   std::to_string(c.sign) + "</text>";
    out += texts_;
    out += legend;
    out += "</svg>";
    return out;
}

}  // namespace hv::viewer
