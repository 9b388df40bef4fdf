#include "foundation/KxWeb.h"

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/XML.h"
#include "foundation/kxConstants.h"
#include "platform/system/UrlOpener.h"

namespace hv {

namespace {

std::array<char, 64> makeMap1() {
    std::array<char, 64> m{};
    int i = 0;
    for (char c = 'A'; c <= 'Z'; ++c) m[i++] = c;
    for (char c = 'a'; c <= 'z'; ++c) m[i++] = c;
    for (char c = '0'; c <= '9'; ++c) m[i++] = c;
    m[i++] = '+';
    m[i++] = '/';
    return m;
}

std::array<signed char, 128> makeMap2() {
    std::array<signed char, 128> m{};
    m.fill(-1);
    const auto map1 = makeMap1();
    for (int i = 0; i < 64; ++i) m[static_cast<unsigned char>(map1[i])] = static_cast<signed char>(i);
    return m;
}

}  // namespace

const std::array<char, 64> KxWeb::map1 = makeMap1();
const std::array<signed char, 128> KxWeb::map2 = makeMap2();

void KxWeb::browseUrl(const std::string& address) {
    std::string xml = KxTextFiles::readFileFromDisk(kxConstants::kxAppDataPath() + "options.xml", false);
    std::string browser = XML::getXmlTagContent(xml, "options/browser");
    platform::ProcessResult r = platform::openUrl(browser, address);
    if (!r.started) Messages::showErrorMessage(r.error);
}

void KxWeb::openUrl(const std::string& address) {
    for (const char* name : {"firefox", "opera", "konqueror", "epiphany", "mozilla", "netscape"}) {
        std::string browser = platform::findProgram(name);
        if (browser.empty()) continue;
        platform::ProcessResult r = platform::startDetached(browser, {address});
        if (!r.started) Messages::showErrorMessage(r.error);
        return;
    }
    Messages::showErrorMessage("Could not find web browser");
}

std::string KxWeb::encode(std::string_view bytes, int length) {
    const int n = std::max(0, std::min(length, static_cast<int>(bytes.size())));
    const int dataChars = (n * 4 + 2) / 3;
    std::string out;
    out.reserve(((n + 2) / 3) * 4);
    for (int i = 0; i < n; i += 3) {
        const unsigned b0 = static_cast<unsigned char>(bytes[i]);
        const unsigned b1 = i + 1 < n ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        const unsigned b2 = i + 2 < n ? static_cast<unsigned char>(bytes[i + 2]) : 0;
        const unsigned group = (b0 << 16) | (b1 << 8) | b2;
        for (int k = 0; k < 4; ++k) {
            const int pos = static_cast<int>(out.size());
            out += pos < dataChars ? map1[(group >> (18 - 6 * k)) & 0x3f] : '=';
        }
    }
    return out;
}

std::string KxWeb::decode(std::string_view chars) {
    int length = static_cast<int>(chars.size());
    if (length % 4 != 0) throw InvalidArgumentError("Length of Base64 encoded input string is not a multiple of 4.");
    while (length > 0 && chars[length - 1] == '=') --length;
    const int outLength = length * 3 / 4;
    std::string out;
    out.reserve(outLength);
    auto value = [&](int index, bool beyondCountsAsA) -> unsigned {
        const char c = beyondCountsAsA && index >= length ? 'A' : chars[index];
        const unsigned char u = static_cast<unsigned char>(c);
        if (u > 127 || map2[u] < 0) throw InvalidArgumentError("Illegal character in Base64 encoded data.");
        return static_cast<unsigned>(map2[u]);
    };
    for (int ip = 0; ip < length; ip += 4) {
        // The second character of a group is read even when it lies among the dropped "=".
        const unsigned b0 = value(ip, false);
        const unsigned b1 = value(ip + 1, false);
        const unsigned b2 = value(ip + 2, true);
        const unsigned b3 = value(ip + 3, true);
        const char o[3] = {static_cast<char>((b0 << 2) | (b1 >> 4)), static_cast<char>(((b1 & 0xf) << 4) | (b2 >> 2)),
                           static_cast<char>(((b2 & 3) << 6) | b3)};
        for (char c : o)
            if (static_cast<int>(out.size()) < outLength) out += c;
    }
    return out;
}

std::string KxWeb::fileNameFromUrl(std::string_view address) {
    std::vector<std::string> pieces = split(address, "/");
    if (pieces.empty()) throw IndexError("Index -1 out of bounds for length 0");
    return pieces.back();
}

std::string KxWeb::getBinaryURLContent(std::string_view) { return {}; }

}  // namespace hv
