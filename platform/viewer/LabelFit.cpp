#include "platform/viewer/LabelFit.h"

#include <algorithm>
#include <cmath>

namespace hv::viewer {

namespace {

// Fills the rows that start at `top` with the labels in order, at most `perRow` to a row; the
// labels of each stretch are centred in it. True when every label found a place.
bool fillRows(const CellOutline& outline, const std::vector<double>& widths, double font, double margin,
              const Box* avoid, double top, size_t rows, size_t perRow, std::vector<Point>& centres) {
    const double lineH = kLineHeight * font, gap = kLabelGap * font;
    centres.clear();
    size_t next = 0;
    for (size_t r = 0; r < rows && next < widths.size(); ++r) {
        const double y0 = top + r * lineH, y1 = y0 + lineH;
        // The label's own height is the font size; the rest of the line is space between rows.
        const double inset = (lineH - font) / 2;
        size_t inRow = 0;
        for (const Interval& piece : outline.band(y0 + inset, y1 - inset, margin, avoid)) {
            const size_t first = next;
            double used = 0;
            while (next < widths.size() && inRow < perRow) {
                const double need = used + (next > first ? gap : 0) + widths[next];
                if (need > piece.length() + 1e-9) break;
                used = need;
                ++next;
                ++inRow;
            }
            double x = piece.from + (piece.length() - used) / 2;
            for (size_t i = first; i < next; ++i) {
                centres.push_back({x + widths[i] / 2, (y0 + y1) / 2});
                x += widths[i] + gap;
            }
        }
    }
    return next == widths.size();
}

}  // namespace

LabelFit fitLabels(const CellOutline& outline, const std::vector<double>& widths, double font, double margin,
                   const Box* avoid) {
    LabelFit best;
    if (widths.empty()) {
        best.complete = true;
        return best;
    }
    const double lineH = kLineHeight * font;
    const double from = outline.top() + margin, to = outline.bottom() - margin;
    const double middle = outline.middle().y;
    std::vector<Point> centres;
    const size_t maxRows = static_cast<size_t>(std::max(0.0, std::floor((to - from) / lineH + 1e-9)));
    for (size_t rows = 1; rows <= maxRows; ++rows) {
        // Where the block of rows may start, nearest the middle first, in steps of a quarter line.
        const double slack = (to - from) - rows * lineH;
        const double ideal = std::clamp(middle - rows * lineH / 2, from, from + slack);
        const double step = lineH / 4;
        const int steps = static_cast<int>(std::floor(slack / step + 1e-9));
        std::vector<double> tops;
        tops.push_back(ideal);
        for (int k = 1; k <= 2 * steps + 1; ++k) {
            for (double t : {ideal - k * step, ideal + k * step})
                if (t >= from - 1e-9 && t <= from + slack + 1e-9) tops.push_back(t);
        }
        // Rows of equal length first (so that eight bodies stand 3, 3, 2 rather than 4, 4, 0 in three
        // rows), then as many to a row as go.
        const size_t even = (widths.size() + rows - 1) / rows;
        for (size_t perRow : {even, widths.size()}) {
            for (double top : tops) {
                if (fillRows(outline, widths, font, margin, avoid, top, rows, perRow, centres)) {
                    best.complete = true;
                    best.centres = centres;
                    return best;
                }
            }
        }
    }
    return best;
}

}  // namespace hv::viewer
