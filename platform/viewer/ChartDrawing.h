#pragma once
// A chart drawing in the making: the cells of a style with what stands in each, written out as
// one SVG element. Every cell carries its sign (and house, and ring) as data attributes, and every
// body label is one <text data-body> anchored inside its cell, so that the drawing's geometry can
// be checked.
#include <string>
#include <vector>

#include "platform/viewer/ChartGeometry.h"
#include "platform/viewer/ChartModel.h"

namespace hv::viewer {

struct ChartCell {
    Polygon shape;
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
    // Writes the bodies' labels into a cell.
    void placeBodies(size_t cell, const std::vector<const ChartBody*>& bodies);
    // Places every body of `bodies` in the cell of its sign (within `ring`).
    void placeBySign(const std::vector<ChartBody>& bodies, const std::string& ring = "");
    // Writes text lines centred in a box (the centre texts of the rasi chart).
    void writeCentre(const Box& box, const std::vector<std::string>& lines);
    // Draws a plain line (frames and circles that are no cell edge).
    void addLine(Point a, Point b);
    void addCircle(Point centre, double radius);

    std::string svg() const;

private:
    const ChartModel& model_;
    double width_, height_;
    std::vector<ChartCell> cells_;
    std::string under_;   // shading, drawn first
    std::string lines_;   // extra strokes
    std::string texts_;   // labels, drawn last
};

// The number of characters of a UTF-8 text (code points), for estimating label widths.
size_t utf8Length(const std::string& text);

}  // namespace hv::viewer
