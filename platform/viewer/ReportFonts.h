#pragma once
// The report header names the maker's fonts (its own 8-bit regional fonts, and Arial, Times New
// Roman, Tahoma); on this system each stands for an installed font: the Noto font of its script,
// Liberation Sans, Liberation Serif, DejaVu Sans.
#include <string>
#include <string_view>

namespace hv::viewer {

// The installed font for a font name of the report (any letter case); the name itself when it is
// none of them.
std::string installedFontFor(std::string_view reportFont);

// Replaces the report's font names inside tags (face and style attributes) and style sheets; the
// text of the report is left alone.
std::string mapReportFonts(std::string_view html);

}  // namespace hv::viewer
