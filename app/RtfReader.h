#pragma once
// Our own reader of the RTF that the terms window shows (Qt reads none): text, paragraphs, line
// breaks, tabs, bold, italic and underline become HTML. Characters come from \'hh (Windows-1252)
// and \uN (with its fallback characters skipped); font, colour and style tables, document info,
// pictures and every \* destination are skipped. It never fails: unknown words are ignored and an
// unbalanced group ends where the text ends.
#include <string>
#include <string_view>

namespace hv {

class RtfReader {
public:
    // The document as an HTML fragment (UTF-8), its text HTML-escaped.
    static std::string toHtml(std::string_view rtf);
};

}  // namespace hv
