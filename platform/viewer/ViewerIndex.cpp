/*
 * Turns the index text into a caption and a list of report files, then narrows the list to files
 * directly in the index's folder. Parsing works on the text alone and touches no file, while
 * reading adds the file access and the folder check. Each stage fails if it leaves no entry, so a
 * caller that gets true has at least one report to show.
 */
#include "platform/viewer/ViewerIndex.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hv::viewer {

namespace {

constexpr std::string_view kHeader = "KX-Viewer-Files(1.0)";
// The caption and description prefixes end with the opening quote of their value; the file name
// separator begins with the quote that closes the description.
constexpr std::string_view kCaption = "Section Caption = \"";
constexpr std::string_view kDescription = "Section Description = \"";
constexpr std::string_view kFilename = "\" Filename = \"";

// The lines are views into `text`, which must outlive them. A line break at the very end adds no
// empty last line: "a\r\nb\r\n" gives "a" and "b".
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t i = 0;
    while (i < text.size()) {
        size_t nl = text.find('\n', i);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::string_view line = text.substr(i, end - i);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        i = end + 1;
    }
    return lines;
}

}  // namespace

bool parseViewerIndex(std::string_view text, ViewerIndex& index, std::string& error) {
    index = ViewerIndex{};
    const auto lines = splitLines(text);
    if (lines.empty() || lines[0] != kHeader) {
        error = "Not a viewer index file: the first line is not \"KX-Viewer-Files(1.0)\"";
        return false;
    }
    for (size_t n = 1; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        // The size test makes sure that the last quote is not the opening one that belongs to the
        // prefix.
        if (line.substr(0, kCaption.size()) == kCaption && line.size() > kCaption.size() && line.back() == '"') {
            // The report name is the user's text and may hold quotes: the caption runs to the last one.
            index.caption = std::string(line.substr(kCaption.size(), line.size() - kCaption.size() - 1));
        } else if (line.substr(0, kDescription.size()) == kDescription && line.back() == '"') {
            const size_t sep = line.find(kFilename, kDescription.size());
            if (sep == std::string_view::npos) continue;
            const size_t pathStart = sep + kFilename.size();
            // Here the quote at the end of the line is the one that opens the path, so there is no
            // path to take.
            if (line.size() <= pathStart) continue;
            IndexEntry entry;
            entry.caption = std::string(line.substr(kDescription.size(), sep - kDescription.size()));
            entry.path = std::string(line.substr(pathStart, line.size() - pathStart - 1));
            if (!entry.path.empty()) index.entries.push_back(entry);
        }
    }
    if (index.entries.empty()) {
        error = "The viewer index file names no report file";
        return false;
    }
    return true;
}

bool readViewerIndex(const std::string& path, ViewerIndex& index, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot read the viewer index file " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parseViewerIndex(text.str(), index, error)) return false;
    // Only the report files that the run wrote beside the index are shown: an entry naming any
    // other file (a line break smuggled into a caption, an edited index) is passed over.
    namespace fs = std::filesystem;
    std::error_code ec;
    // The path is made absolute first because a bare file name has no parent folder. Symbolic
    // links and ".." are resolved here and for each entry, so that the two sides can be compared.
    const fs::path folder = fs::weakly_canonical(fs::absolute(path, ec).parent_path(), ec);
    std::vector<IndexEntry> kept;
    for (IndexEntry& entry : index.entries) {
        fs::path file(entry.path);
        if (file.is_relative()) file = folder / file;
        const fs::path resolved = fs::weakly_canonical(file, ec);
        // The file must lie directly in the folder. With the index in /t/run, "sub/../a.html" is
        // kept, while "../a.html" and "sub/a.html" are dropped. Whether the file exists is not
        // tested here.
        if (!ec && resolved.parent_path() == folder) kept.push_back(std::move(entry));
    }
    index.entries = std::move(kept);
    if (index.entries.empty()) {
        error = "The viewer index file names no report file in its own folder";
        return false;
    }
    return true;
}

}  // namespace hv::viewer
