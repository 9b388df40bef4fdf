// kxscramble main|calendar|printlog scramble|unscramble IN OUT
//
// Whole files, byte for byte. "main" and "printlog" are their own inverse. Calendar files are
// written as plain XOR with the calendar mask, tab, LF and CR kept; the program reads them through
// the lossy calendar filter, so a byte that would not come back unchanged is refused.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "foundation/FileBytes.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Scramble.h"

namespace {

using namespace hv;

int usage() {
    std::fprintf(stderr, "usage: kxscramble main|calendar|printlog scramble|unscramble IN OUT\n");
    return 2;
}

bool isLineByte(unsigned char c) { return c == 9 || c == 10 || c == 13; }

// Plain XOR keeping tab, LF and CR; -1 when every byte survives the calendar reader, else the
// offset of the first byte that would not.
long encodeCalendar(std::string_view in, std::string& out) {
    out.assign(in);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (isLineByte(c)) continue;
        unsigned char stored = c ^ scramble::kCalendarMask;
        bool readable = ((c >= 32 && c <= 126) || c >= 160) && !isLineByte(stored);
        if (!readable) return static_cast<long>(i);
        out[i] = static_cast<char>(stored);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return usage();
    const std::string mask = argv[1], direction = argv[2], in = argv[3], out = argv[4];
    if (mask != "main" && mask != "calendar" && mask != "printlog") return usage();
    if (direction != "scramble" && direction != "unscramble") return usage();
    try {
        const std::string text = files::readAll(in);
        std::string result;
        if (mask == "main") {
            result = KxTextFiles::Scramble(text);
        } else if (mask == "printlog") {
            result = scramble::xorKeepingLineEnds(text, scramble::kCalendarMask);
        } else if (direction == "unscramble") {
            result = KxTextFiles::CalScrambler(text);
        } else {
            long bad = encodeCalendar(text, result);
            if (bad >= 0) {
                std::fprintf(stderr, "kxscramble: %s: byte 0x%02x at offset %ld cannot be read back from a calendar file\n",
                             in.c_str(), static_cast<unsigned char>(text[static_cast<size_t>(bad)]), bad);
                return 1;
            }
        }
        files::writeAll(out, result);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kxscramble: %s\n", e.what());
        return 1;
    }
    return 0;
}
