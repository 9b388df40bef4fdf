#pragma once
// Fits a cell's labels into rows at one font size: the fewest rows that hold them all, the block
// of rows as near the cell's middle as it goes, the labels of a row centred in their stretch, one
// blank or more between them. Everything is measured from estimated text widths.
#include <vector>

#include "platform/viewer/CellOutline.h"

namespace hv::viewer {

// The layout's measures, in units of the font size.
constexpr double kLineHeight = 1.2;  // from one row's middle to the next
constexpr double kLabelGap = 0.5;    // between two labels of a row: a blank with room to spare

struct LabelFit {
    bool complete = false;       // every label found a place
    std::vector<Point> centres;  // the middle of each label, in order, when complete
};

// Places labels of the given widths (drawing units) at font size `font` inside `outline`, clear of
// its edges by `margin` and of `avoid`. Not complete when they do not all fit.
LabelFit fitLabels(const CellOutline& outline, const std::vector<double>& widths, double font, double margin,
                   const Box* avoid = nullptr);

}  // namespace hv::viewer
