/*
 * Moves birth records between disk and memory. Reading takes the raw bytes, settles their encoding
 * by a strict UTF-8 test and strips the quotes last; writing passes the record through unchanged.
 */
#include "app/BirthDataFile.h"

#include <cstdint>

#include "app/FormRecord.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"

namespace hv {

namespace {

bool validUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int more = 0;
        uint32_t cp = 0;
        if (c < 0x80) { ++i; continue; }
        // The lead byte gives the number of continuation bytes and the top bits of the code point;
        // 0xC0 and 0xC1 could only begin overlong forms and are refused. For C3 A9, cp starts as 3
        // and ends as 3 * 64 + 0x29 = 0xE9.
        if (c >= 0xC2 && c <= 0xDF) more = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) more = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) more = 3, cp = c & 0x07;
        else return false;
        for (int k = 1; k <= more; ++k) {
            if (i + k >= s.size()) return false;
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond U+10FFFF are not UTF-8.
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += more + 1;
    }
    return true;
}

std::string latin1ToUtf8(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Two bytes are enough for 0x80 to 0xFF: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29
            // = 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

std::string BirthDataFile::savePath(const std::string& chosen) {
    std::string path = chosen;
    if (!contains(path, ".KXL")) path += ".KXL";
    return path;
}

// Plain ASCII passes the test and comes back unchanged, which is the same text in both encodings.
std::string BirthDataFile::decode(const std::string& bytes) { return validUtf8(bytes) ? bytes : latin1ToUtf8(bytes); }

std::string BirthDataFile::read(const std::string& path) { return FormRecord::unquoted(decode(files::readAll(path))); }

void BirthDataFile::write(const std::string& path, const std::string& record) { files::writeAll(path, record); }

}  // namespace hv
