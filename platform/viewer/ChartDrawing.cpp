#include "platform/viewer/ChartDrawing.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "platform/viewer/HtmlText.h"

namespace hv::viewer {

namespace {

constexpr double kBodyFont = 12.0;
constexpr double kMinFont = 5.0;
constexpr double kCharWidth = 0.62;  // of the font size, a generous mean for Latin and Indic scripts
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

struct LabelLayout {
    Box box;
    size_t columns = 1;
    double font = 0;
};

// The column count that allows the largest font for `n` labels of `widest` characters in a box.
LabelLayout layoutIn(const Box& box, size_t n, double widest) {
    LabelLayout best{box, 1, 0};
    for (size_t k = 1; k <= n; ++k) {
        const size_t rows = (n + k - 1) / k;
        const double f = std::min({kBodyFont, box.h / (rows * 1.2), box.w / (k * widest * kCharWidth)});
        if (f > best.font + 0.01) {
            best.font = f;
            best.columns = k;
        }
    }
    return best;
}

}  // namespace

void ChartDrawing::placeBodies(size_t cellIndex, const std::vector<const ChartBody*>& bodies) {
    if (cellIndex >= cells_.size() || bodies.empty()) return;
    const ChartCell& cell = cells_[cellIndex];
    const Point* avoid = cell.numbered ? &cell.numberAt : nullptr;
    const size_t n = bodies.size();
    double widest = 1;
    for (const ChartBody* b : bodies)
        widest = std::max(widest, utf8Length(b->label) + 0.85 * utf8Length(visibleMarks(b->marks)));
    // Boxes round points near the middle of the cell; the one that allows the largest font wins,
    // the one nearest the middle among equals.
    const Point middle = centroid(cell.shape);
    double minX = middle.x, maxX = middle.x, minY = middle.y, maxY = middle.y;
    for (const Point& p : cell.shape) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    LabelLayout best;
    double bestScore = -1e9;
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) {
            const Point around{middle.x + (maxX - minX) * 0.06 * i, middle.y + (maxY - minY) * 0.06 * j};
            if (!contains(cell.shape, around)) continue;
            const LabelLayout l = layoutIn(labelBox(cell.shape, around, 3.0, avoid), n, widest);
            const double score = l.font - 0.03 * std::hypot(around.x - middle.x, around.y - middle.y);
            if (score > bestScore) {
                bestScore = score;
                best = l;
            }
        }
    }
    const Box box = best.box;
    const size_t columns = best.columns;
    const double font = std::max(best.font, kMinFont);
    const size_t rows = (n + columns - 1) / columns;
    const double lineH = std::min(font * 1.25, box.h / rows);
    const double colW = std::min(box.w / columns, widest * kCharWidth * font * 1.2);
    const double top = box.centre().y - lineH * rows / 2;
    const double left = box.centre().x - colW * columns / 2;
    for (size_t i = 0; i < n; ++i) {
        const ChartBody& b = *bodies[i];
        const size_t row = i / columns, col = i % columns;
        // The last row is centred when it is not full.
        const size_t inRow = row == rows - 1 ? n - row * columns : columns;
        const double rowLeft = left + colW * (columns - inRow) / 2;
        const double x = rowLeft + colW * (col + 0.5);
        const double y = top + lineH * (row + 0.5);
        texts_ += "<text class=\"kxbody\" data-body=\"" + std::to_string(b.body) + "\" data-sign=\"" +
                  std::to_string(cell.sign) + "\" x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-size=\"" +
                  num(font) + "\" fill=\"" + kBodyInk + "\">" + escapeHtml(b.label);
        const std::string marks = visibleMarks(b.marks);
        if (!marks.empty())
            texts_ += "<tspan class=\"kxmark\" font-size=\"" + num(font * 0.85) + "\" fill=\"" + kMarkInk + "\">" +
                      escapeHtml(marks) + "</tspan>";
        texts_ += "</text>";
    }
}

void ChartDrawing::placeBySign(const std::vector<ChartBody>& bodies, const std::string& ring) {
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].ring != ring) continue;
        std::vector<const ChartBody*> here;
        // The ascendant first, then the bodies in their order.
        for (const ChartBody& b : bodies)
            if (b.sign == cells_[i].sign && b.body == kBodyLagna) here.push_back(&b);
        for (const ChartBody& b : bodies)
            if (b.sign == cells_[i].sign && b.body != kBodyLagna) here.push_back(&b);
        placeBodies(i, here);
    }
}

void ChartDrawing::writeCentre(const Box& box, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    size_t widest = 1;
    for (const std::string& l : lines) widest = std::max(widest, utf8Length(l));
    const double font = std::max(kMinFont, std::min({11.0, box.h / (lines.size() * 1.3), box.w / (widest * 0.55)}));
    const double lineH = font * 1.3;
    const double top = box.centre().y - lineH * lines.size() / 2;
    for (size_t i = 0; i < lines.size(); ++i)
        texts_ += "<text class=\"kxcentre\" x=\"" + num(box.centre().x) + "\" y=\"" + num(top + lineH * (i + 0.5)) +
                  "\" font-size=\"" + num(font) + "\" fill=\"#333333\">" + escapeHtml(lines[i]) + "</text>";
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
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"kxchartsvg\" data-kind=\"" +
                      chartKindName(model_.kind) + "\" data-style=\"" + chartStyleName(model_.style) +
                      "\" viewBox=\"0 0 " + num(width_) + " " + num(height_) + "\" width=\"" + num(width_) +
                      "\" height=\"" + num(height_) +
                      "\" text-anchor=\"middle\" dominant-baseline=\"central\" font-family=\"inherit\">";
    out += "<rect x=\"0\" y=\"0\" width=\"" + num(width_) + "\" height=\"" + num(height_) + "\" fill=\"#ffffff\"/>";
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
                   "\" y=\"" + num(c.numberAt.y) + "\" font-size=\"8\" fill=\"#8a7a66\">" + std::to_string(c.sign) +
                   "</text>";
    out += texts_;
    out += "</svg>";
    return out;
}

}  // namespace hv::viewer
