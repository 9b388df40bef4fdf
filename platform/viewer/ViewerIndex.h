#pragma once
// The viewer index file that the report run writes: "KX-Viewer-Files(1.0)", the report's caption
// line and one line per report file with its tab caption and path, each ended by CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace hv::viewer {

struct IndexEntry {
    std::string caption;  // "&" marks the accelerator
    std::string path;
};

struct ViewerIndex {
    std::string caption;  // "Orvantis Horoscope [name]"
    std::vector<IndexEntry> entries;
};

// Reads the index text. False, with `error` set, when the first line is not the index's header or
// no report file is named. Lines may end in CR LF or LF; lines of another form are passed over.
bool parseViewerIndex(std::string_view text, ViewerIndex& index, std::string& error);

// Reads the index file and keeps the entries whose file lies in the index file's own folder; false
// with `error` set when it cannot be read or parsed or no such entry is left.
bool readViewerIndex(const std::string& path, ViewerIndex& index, std::string& error);

}  // namespace hv::viewer
