#include "foundation/KxTextFiles.h"

#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "foundation/Scramble.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

std::string messageOf(const std::exception& e) { return e.what(); }

// Writes bytes through the safe replacement; a failure goes to the unexpected-error window.
void writeReporting(const std::string& path, std::string_view bytes, bool append) {
    try {
        files::writeAll(path, bytes, append);
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(messageOf(e));
    }
}

}  // namespace

// --- Reading ---------------------------------------------------------------------------------

std::string KxTextFiles::readFileFromDisk(const std::string& path, bool reportErrors) {
    try {
        return files::readAll(path);
    } catch (const std::exception& e) {
        if (reportErrors) Messages::showCriticalErrorMessage(messageOf(e));
        return "";
    }
}

std::string KxTextFiles::readDataFileFromDisk(const std::string& path) { return readFileFromDisk(path, true); }

KxTextFiles::Lines KxTextFiles::readFileIntoList(const std::string& path, int kind) {
    Lines lines;
    std::string raw = readFileFromDisk(path, true);
    try {
        const std::string text = kind == 1 ? unscrambled(std::move(raw)) : CalScrambler(raw);
        // Each LF ends a line; a text that ends with LF has no empty line after it.
        size_t start = 0;
        while (start < text.size()) {
            size_t lf = text.find('\n', start);
            if (lf == std::string::npos) {
                lines.push_back(trim(std::string_view(text).substr(start)));
                break;
            }
            lines.push_back(trim(std::string_view(text).substr(start, lf - start)));
            start = lf + 1;
        }
    } catch (const std::exception& e) {
        Messages::showErrorMessage(messageOf(e));
    }
    return lines;
}

KxTextFiles::Lines KxTextFiles::readCalFileIntoList(const std::string& path) { return readFileIntoList(path, 0); }

KxTextFiles::Rows KxTextFiles::readFileIntoStringArrayList(const std::string& path, std::string_view separator) {
    Rows rows;
    for (const std::string& line : readFileIntoList(path, 1)) rows.push_back(split(line, separator));
    return rows;
}

KxTextFiles::Rows KxTextFiles::readUnSFileIntoStringArrayList(const std::string& path, std::string_view separator) {
    Rows rows;
    for (const std::string& line : split(readFileFromDisk(path, false), "\r\n")) rows.push_back(split(line, separator));
    return rows;
}

std::optional<std::string> KxTextFiles::readLine(std::istream& in) {
    try {
        std::string line;
        bool any = false;
        char c;
        while (in.get(c)) {
            any = true;
            if (c == '\n') break;
            line += c;
        }
        if (!any) return std::nullopt;
        return trim(line);
    } catch (...) {
        return std::nullopt;
    }
}

// --- Writing ---------------------------------------------------------------------------------

void KxTextFiles::writeFileFromString(std::string_view content, const std::string& path, bool append, bool scramble) {
    if (scramble) {
        writeReporting(path, ScrambleLine(content), append);
    } else {
        writeReporting(path, content, append);
    }
}

void KxTextFiles::writeFileFromStringOS(std::string_view content, const std::string& path, bool append, bool scramble) {
    writeFileFromString(content, path, append, scramble);
}

void KxTextFiles::writeFileFromList(const Lines& lines, const std::string& path) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += trim(lines[i]);
    }
    writeReporting(path, ScrambleLine(text), false);
}

void KxTextFiles::writeFileFromStringArrayList(const std::string& path, const Rows& rows, std::string_view separator,
                                               bool append, bool scramble) {
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (const std::string& field : row) {
            line += separator;
            line += field;
        }
        // Drops the first character: the leading separator when it is one character long.
        text += substring(line, 1);
        text += "\r\n";
    }
    writeFileFromStringOS(trim(text), path, append, scramble);
}

void KxTextFiles::CopyFile(const std::string& source, const std::string& destination) {
    try {
        files::copy(source, destination);
    } catch (const std::exception& e) {
        Messages::showErrorMessage(messageOf(e));
    }
}

bool KxTextFiles::deleteDir(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return false;
    if (fs::is_directory(st)) {
        fs::directory_iterator it(path, ec), end;
        if (ec) return false;
        for (; it != end; it.increment(ec)) {
            if (ec || !deleteDir(it->path().string())) return false;
        }
        if (ec) return false;
    }
    return fs::remove(path, ec) && !ec;
}

// --- The text scramble -----------------------------------------------------------------------

std::string KxTextFiles::Scramble(std::string_view text) {
    return scramble::xorKeepingLineEnds(text, scramble::kMainMask);
}

std::string KxTextFiles::unscrambled(std::string text) {
    scramble::xorKeepingLineEndsInPlace(text, scramble::kMainMask);
    return text;
}

KxTextFiles::Lines& KxTextFiles::scrambleUnscrambleList(Lines& list, bool scramble) {
    for (std::string& element : list) element = scramble ? ScrambleLine(element) : UnScrambleLine(element);
    return list;
}

std::string KxTextFiles::CalScrambler(std::string_view text) {
    return scramble::xorFiltered(text, scramble::kCalendarMask);
}

std::string KxTextFiles::ExScrambler(std::string_view text) { return scramble::xorFiltered(text, scramble::kThirdMask); }

bool KxTextFiles::isScrambled(std::string_view text) {
    for (char ch : text) {
        unsigned char v = static_cast<unsigned char>(ch) ^ scramble::kCalendarMask;
        if (v >= 32 && v <= 126) return true;
    }
    return false;
}

void KxTextFiles::writePrintLog(const std::string& path, std::string_view content) {
    writeReporting(path, scramble::xorKeepingLineEnds(content, scramble::kCalendarMask), false);
}

std::string KxTextFiles::FileReadUnScrambleString(const std::string& path) {
    std::string result;
    try {
        std::vector<std::string> pieces = split(files::readAll(path), "\r\n");
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (i == 0 && pieces[i] == kxConstants::ScrambleSignature) continue;  // the header line
            result += trim(pieces[i]).empty() ? pieces[i] : UnScrambleLine(pieces[i]);
        }
    } catch (const std::exception& e) {
        Messages::showErrorMessage(messageOf(e));
    }
    return result;
}

}  // namespace hv
