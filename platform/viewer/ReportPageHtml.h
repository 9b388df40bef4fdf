#pragma once
// Turns a report file as the report run wrote it into the page that the viewer shows: commented
// lines hidden, charts drawn, the viewer mark-up rendered, the report's fonts mapped to installed
// ones, and the character set, base address and viewer styles declared in the head.
#include <string>
#include <string_view>

namespace hv::viewer {

struct PageOptions {
    std::string link;     // where the mark-up's phrases lead: the full edition's page
    std::string baseUrl;  // the report file's own address, so that relative pictures are found
};

// Removes each "'#cmtopen" ... "'#cmtclose" piece with its markers; an opening marker without a
// closing one is removed alone.
std::string hideCommentedLines(std::string_view html);

// The head additions: <meta charset="utf-8"> (unless the page names a character set), <base>
// (when a base address is given) and the viewer's style sheet, placed at the start of <head>, or
// after <html> when there is no head, or at the very start.
std::string declareHead(std::string_view html, const std::string& baseUrl);

// Every step, in order.
std::string prepareReportPage(std::string_view reportFile, const PageOptions& options);

}  // namespace hv::viewer
