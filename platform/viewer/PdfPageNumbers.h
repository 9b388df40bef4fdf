#pragma once
// Page numbers for the PDF that the page's own print writes: this web engine prints no page
// margin boxes, so "n / N" is added at the foot of each page afterwards, centred in the bottom
// margin, in a standard font. Each page's own drawing is kept apart from the number (its graphics
// state saved and restored round it).
#include <string>

namespace hv::viewer {

// The document with its pages numbered; false with `error` set when `pdf` cannot be read as a PDF.
bool addPageNumbers(const std::string& pdf, std::string& numbered, std::string& error);

}  // namespace hv::viewer
