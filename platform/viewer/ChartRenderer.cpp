/*
 * Chooses a renderer from the model and runs it, and helps renderers place a sign number in a
 * cell. The kind is looked at before the style, so a sudarshana chart gets the same renderer
 * whatever style the header names.
 */
#include "platform/viewer/ChartRenderer.h"

#include <cmath>

#include "platform/viewer/EastIndianChart.h"
#include "platform/viewer/NorthIndianChart.h"
#include "platform/viewer/SouthIndianChart.h"
#include "platform/viewer/SriLankanChart.h"
#include "platform/viewer/SudarshanaChakra.h"

namespace hv::viewer {

std::unique_ptr<ChartRenderer> rendererFor(const ChartModel& model) {
    if (model.kind == ChartKind::Sudarshana) return std::make_unique<SudarshanaChakra>();
    switch (model.style) {
        case ChartStyle::NorthIndian: return std::make_unique<NorthIndianChart>();
        case ChartStyle::EastIndian: return std::make_unique<EastIndianChart>();
        case ChartStyle::SriLankan: return std::make_unique<SriLankanChart>();
        case ChartStyle::SouthIndian: break;
    }
    return std::make_unique<SouthIndianChart>();
}

std::string renderChartSvg(const ChartModel& model) { return rendererFor(model)->render(model); }

void numberTowards(ChartCell& cell, Point centre) {
    if (cell.shape.empty()) return;
    Point nearest = cell.shape[0];
    double best = 1e300;
    for (const Point& p : cell.shape) {
        const double d = std::hypot(p.x - centre.x, p.y - centre.y);
        // The small margin lets the earlier vertex win when two distances differ only by rounding.
        if (d < best - 1e-9) {
            best = d;
            nearest = p;
        }
    }
    const Point c = centroid(cell.shape);
    cell.numbered = true;
    // Three tenths of the way from that vertex to the centroid: vertex (100, 100) and centroid
    // (50, 0) give (85, 70).
    cell.numberAt = {nearest.x + 0.3 * (c.x - nearest.x), nearest.y + 0.3 * (c.y - nearest.y)};
}

}  // namespace hv::viewer
