/*
 * Turns bytes into Base64 text and back, three bytes against four characters at a time. The short
 * forms of encode and decode pass the full range on to the ranged ones, which check it before
 * touching the data. Line-broken text is built by encoding block after block, and read by dropping
 * the white space first and decoding the rest in one go. Nothing is kept between calls except the
 * constant tables.
 */
#include "foundation/Base64Encode.h"

#include <algorithm>
#include <array>

#include "foundation/Errors.h"

namespace hv {

namespace {
constexpr char kMap1[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kMap1, built once on first use: 'A' gives 0, '/' gives 63, and -1 marks a
// character outside the alphabet, '=' among them. It has 128 entries, so callers must refuse
// larger codes before indexing.
const std::array<signed char, 128>& map2() {
    static const std::array<signed char, 128> table = [] {
        std::array<signed char, 128> t{};
        t.fill(-1);
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kMap1[i])] = static_cast<signed char>(i);
        return t;
    }();
    return table;
}

// The sum is taken in size_t after the sign tests, so two large ints cannot overflow it. An empty
// range at the very end passes.
void checkRange(std::string_view data, int offset, int length) {
    if (offset < 0 || length < 0 || static_cast<size_t>(offset) + static_cast<size_t>(length) > data.size())
        throw IndexError("Range [" + std::to_string(offset) + ", " + std::to_string(offset) + " + " +
                         std::to_string(length) + ") out of bounds for length " + std::to_string(data.size()));
}

std::string illegal() { return "Illegal character in Base64 encoded data."; }
}  // namespace

const std::string Base64Encode::systemLineSeparator = "\r\n";

std::string Base64Encode::encode(std::string_view bytes) { return encode(bytes, 0, static_cast<int>(bytes.size())); }

std::string Base64Encode::encode(std::string_view bytes, int length) { return encode(bytes, 0, length); }

std::string Base64Encode::encode(std::string_view bytes, int offset, int length) {
    checkRange(bytes, offset, length);
    const size_t dataLen = (static_cast<size_t>(length) * 4 + 2) / 3;
    const size_t outLen = (static_cast<size_t>(length) + 2) / 3 * 4;
    // Starting from all '=' means the padding never has to be written: the loop stores only the
    // first dataLen characters. One byte gives dataLen 2 and outLen 4, so two '=' remain; two
    // bytes give 3 and 4, so one remains.
    std::string out(outLen, '=');
    size_t ip = static_cast<size_t>(offset), end = ip + static_cast<size_t>(length), op = 0;
    while (ip < end) {
        const unsigned i0 = static_cast<unsigned char>(bytes[ip++]);
        const unsigned i1 = ip < end ? static_cast<unsigned char>(bytes[ip++]) : 0;
        const unsigned i2 = ip < end ? static_cast<unsigned char>(bytes[ip++]) : 0;
        const unsigned o[4] = {i0 >> 2, ((i0 & 3) << 4) | (i1 >> 4), ((i1 & 0xF) << 2) | (i2 >> 6), i2 & 0x3F};
        for (unsigned v : o) {
            if (op < dataLen) out[op] = kMap1[v];
            ++op;
        }
    }
    return out;
}

std::string Base64Encode::encodeLines(std::string_view bytes) {
    return encodeLines(bytes, 0, static_cast<int>(bytes.size()), 76, systemLineSeparator);
}

std::string Base64Encode::encodeLines(std::string_view bytes, int offset, int length, int lineLength,
                                      std::string_view lineSeparator) {
    // 76 gives 57 bytes, which fill exactly 76 characters. A block that is no multiple of 3 is
    // padded on its own line: lineLength 10 gives 7 bytes, written as 10 characters plus "==".
    // decode refuses such inner padding, so text meant for decodeLines needs blocks that are
    // multiples of 3.
    const int block = lineLength * 3 / 4;
    if (block <= 0) throw InvalidArgumentError("");
    checkRange(bytes, offset, length);
    std::string out;
    for (int ip = 0; ip < length; ip += block) {
        const int n = std::min(length - ip, block);
        out += encode(bytes, offset + ip, n);
        out += lineSeparator;
    }
    return out;
}

std::string Base64Encode::encodeString(std::string_view text) { return encode(text); }

std::string Base64Encode::decode(std::string_view text) { return decode(text, 0, static_cast<int>(text.size())); }

std::string Base64Encode::decode(std::string_view chars, int offset, int length) {
    checkRange(chars, offset, length);
    if (length % 4 != 0) throw InvalidArgumentError("Length of Base64 encoded input string is not a multiple of 4.");
    size_t begin = static_cast<size_t>(offset);
    size_t n = static_cast<size_t>(length);
    while (n > 0 && chars[begin + n - 1] == '=') --n;
    // With the trailing '=' gone, n gives the true byte count: "QQ==" leaves 2 characters and 1
    // byte, "QUI=" leaves 3 characters and 2 bytes.
    const size_t outLen = n * 3 / 4;
    std::string out(outLen, '\0');
    // The second character of a group is always read, so a lone last character meets a dropped "=".
    size_t ip = begin, end = begin + n, op = 0;
    while (ip < end) {
        const unsigned char c0 = static_cast<unsigned char>(chars[ip++]);
        const unsigned char c1 = static_cast<unsigned char>(chars[ip++]);
        // 'A' stands for the value 0, so a short last group passes the checks below; the bytes it
        // would add are held back by the outLen tests.
        const unsigned char c2 = ip < end ? static_cast<unsigned char>(chars[ip++]) : 'A';
        const unsigned char c3 = ip < end ? static_cast<unsigned char>(chars[ip++]) : 'A';
        if (c0 > 127 || c1 > 127 || c2 > 127 || c3 > 127) throw InvalidArgumentError(illegal());
        const int b0 = map2()[c0], b1 = map2()[c1], b2 = map2()[c2], b3 = map2()[c3];
        if (b0 < 0 || b1 < 0 || b2 < 0 || b3 < 0) throw InvalidArgumentError(illegal());
        const unsigned o0 = (static_cast<unsigned>(b0) << 2) | (static_cast<unsigned>(b1) >> 4);
        const unsigned o1 = ((static_cast<unsigned>(b1) & 0xF) << 4) | (static_cast<unsigned>(b2) >> 2);
        const unsigned o2 = ((static_cast<unsigned>(b2) & 3) << 6) | static_cast<unsigned>(b3);
        out[op++] = static_cast<char>(o0);
        if (op < outLen) out[op++] = static_cast<char>(o1);
        if (op < outLen) out[op++] = static_cast<char>(o2);
    }
    return out;
}

// White space must go before decode, whose multiple-of-4 test would otherwise count the line ends.
std::string Base64Encode::decodeLines(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') kept += c;
    return decode(kept);
}

std::string Base64Encode::decodeString(std::string_view text) { return decode(text); }

}  // namespace hv
