#pragma once
// Small file helpers: a file as a list of trimmed lines, its first line, writing a text with an
// optional LF before it, de-duplicating the lines of one file into another, deleting and testing
// paths. Files are read as bytes (one byte one character); the writer stores each text byte as
// the low 8 bits of its Windows-1252 reading, so bytes 0x80 to 0x9F change (0x80 becomes 0xAC).
#include <optional>
#include <string>
#include <vector>

namespace hv {

class FileUtil {
public:
    using List = std::vector<std::string>;

    // Every line trimmed (ends at LF, CR or CR LF; the last needs none); the lines read so far,
    // or none, on a failure.
    List fileToVector(const std::string& path);
    // The first line, untrimmed; none for an empty, missing or unreadable file.
    std::optional<std::string> readFromFile(const std::string& path);
    // Writes data (after an LF when newLine is true), appended or replacing the file; false when
    // it cannot be written. The file is replaced through a renamed new file.
    bool writeToFile(const std::string& path, const std::string& data, bool append, bool newLine);
    // writeToFile(path, item, true, true) for each item, so the file gets LF + item per item.
    void vectorToFile(const List& list, const std::string& path);
    // The source's lines without repeats (MiscUtil::removeDuplicates) appended to the destination.
    void copyUniqueElements(const std::string& source, const std::string& destination);
    // Deletes a file or an empty folder; true when deleted.
    bool deleteFile(const std::string& path);
    // A file or folder exists at the path.
    bool isFileExists(const std::string& path);
};

}  // namespace hv
