#pragma once
// The birth-data file (*.KXL): the one-line record, read and written byte for byte. The record holds
// the form's UTF-8 text, so a name in any script comes back as it went; a file whose bytes are not
// UTF-8 (one written as ISO-8859-1) is read as ISO-8859-1.
#include <string>

namespace hv {

class BirthDataFile {
public:
    // The chosen path with ".KXL" appended unless it holds ".KXL" (upper case only, so "ravi.kxl"
    // becomes "ravi.kxl.KXL").
    static std::string savePath(const std::string& chosen);
    // The file's text as UTF-8, every ' and " removed. Raises IoError when it cannot be read.
    static std::string read(const std::string& path);
    // Replaces the file with the record (a new file renamed over the old one). Raises IoError.
    static void write(const std::string& path, const std::string& record);
    // The bytes as UTF-8: unchanged when they are valid UTF-8, else read as ISO-8859-1.
    static std::string decode(const std::string& bytes);
};

}  // namespace hv
