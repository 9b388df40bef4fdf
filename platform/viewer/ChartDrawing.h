#pragma once
// A chart drawing in the making: the cells of a style with what stands in each, written out as
// one SVG element. Every cell carries its sign (and house, and ring) as data attributes, and every
// body label is one <text data-body> anchored inside its cell, so that the drawing's geometry can
// be checked.
//
// Labels stay legible in print: the chart is printed at its own size (one drawing unit is one CSS
// pixel, 0.75 pt), no text is set below 7 pt, the labels of a group of cells (the whole chart, or
// one ring of the chakra) share one size, and a cell that cannot hold its bodies at that size
// shows as many as it can with a key ("*1") and names the rest in a list under the chart.
#include <optional>
#include <string>
#include <vector>

#include "platform/viewer/CellOutline.h"
#include "platform/viewer/ChartGeometry.h"
#include "platform/viewer/ChartModel.h"

namespace hv::viewer {

// The smallest text of a chart: 7 pt at print size (96 units to 72 pt), a little over.
constexpr double kMinChartFont = 9.4;

// A ring sector given by its centre, radii and angles (as ringSector takes them).
struct SectorShape {
    Point centre;
    double inner = 0, outer = 0, from = 0, to = 0;
};

struct ChartCell {
    Polygon shape;                      // convex, or the outline of `sector`
    std::optional<SectorShape> sector;  // sudarshana cells
    int sign = 0;
    int house = 0;            // 0 where the style has no houses of its own
    std::string ring;         // sudarshana rings only
    bool numbered = false;    // the sign number is written in the cell
    Point numberAt;
};

class ChartDrawing {
public:
    ChartDrawing(const ChartModel& model, double width, double height);

    // Adds a cell and returns its index.
    size_t addCell(const ChartCell& cell);
    const std::vector<ChartCell>& cells() const { return cells_; }
    // The cell of a sign (and ring); -1 when there is none.
    int cellOfSign(int sign, const std::string& ring = "") const;

    // Shades the ascendant's cell; `cornerStroke` adds the stroke across its top-left corner.
    void markAscendant(size_t cell, bool cornerStroke);
    // Places every body of `bodies` in the cell of its sign (within `ring`); the cells of one call
    // share one label size.
    void placeBySign(const std::vector<ChartBody>& bodies, const std::string& ring = "");
    // Writes text lines centred in a box (the centre texts of the rasi chart); a line too long
    // for the box at the smallest size is wrapped at its blanks.
    void writeCentre(const Box& box, const std::vector<std::string>& lines);
    // Draws a plain line (frames and circles that are no cell edge).
    void addLine(Point a, Point b);
    void addCircle(Point centre, double radius);

    std::string svg() const;

private:
    // Bodies a cell could not hold, listed under the chart after their key.
    struct Overflow {
        int key = 0;
        size_t cell = 0;
        std::vector<const ChartBody*> bodies;
    };
    void writeLabel(const ChartCell& cell, const ChartBody& body, Point at, double font);
    void writeKey(const ChartCell& cell, int key, Point at, double font);
    // The legend's text and the height it adds under the drawing.
    double writeLegend(std::string& out) const;

    const ChartModel& model_;
    double width_, height_;
    std::vector<ChartCell> cells_;
    std::vector<CellOutline> outlines_;
    std::vector<Overflow> overflow_;
    std::string under_;   // shading, drawn first
    std::string lines_;   // extra strokes
    std::string texts_;   // labels, drawn last
};

// The number of characters of a UTF-8 text (code points), for estimating label widths.
size_t utf8Length(const std::string& text);

}  // namespace hv::viewer
