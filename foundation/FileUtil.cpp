#include "foundation/FileUtil.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/MiscUtil.h"
#include "foundation/Windows1252.h"

namespace hv {

namespace {
// Lines ended by LF, CR or CR LF; a final end gives no empty line; at most `limit` lines.
std::vector<std::string> readLines(const std::string& path, size_t limit) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    if (!in) return lines;
    std::string line;
    bool open = false;
    char c;
    while (lines.size() < limit && in.get(c)) {
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && in.peek() == '\n') in.get(c);
        } else {
            line += c;
            open = true;
        }
    }
    if (open && lines.size() < limit) lines.push_back(line);
    return lines;
}
}  // namespace

FileUtil::List FileUtil::fileToVector(const std::string& path) {
    List lines = readLines(path, static_cast<size_t>(-1));
    for (std::string& l : lines) l = trim(l);
    return lines;
}

std::optional<std::string> FileUtil::readFromFile(const std::string& path) {
    List lines = readLines(path, 1);
    if (lines.empty()) return std::nullopt;
    return lines[0];
}

bool FileUtil::writeToFile(const std::string& path, const std::string& data, bool append, bool newLine) {
    const std::string text = newLine ? "\n" + data : data;
    std::string bytes;
    bytes.reserve(text.size());
    for (char c : text) bytes += static_cast<char>(cp1252::toUnicode(static_cast<unsigned char>(c)) & 0xFF);
    try {
        files::writeAll(path, bytes, append);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void FileUtil::vectorToFile(const List& list, const std::string& path) {
    for (const std::string& item : list) writeToFile(path, item, true, true);
}

void FileUtil::copyUniqueElements(const std::string& source, const std::string& destination) {
    vectorToFile(MiscUtil::removeDuplicates(fileToVector(source)), destination);
}

bool FileUtil::deleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool FileUtil::isFileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace hv
