#include "foundation/Url.h"

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/HttpClient.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "foundation/ProxySettings.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

// The body line by line (LF, CR or CR LF end a line), each line followed by CR LF.
std::string linesWithCrLf(const std::string& body) {
    std::string out;
    out.reserve(body.size() + body.size() / 16);
    size_t i = 0;
    while (i < body.size()) {
        size_t end = body.find_first_of("\r\n", i);
        if (end == std::string::npos) {
            out.append(body, i, std::string::npos);
            out += "\r\n";
            break;
        }
        out.append(body, i, end - i);
        out += "\r\n";
        i = end + ((body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n') ? 2 : 1);
    }
    return out;
}

}  // namespace

std::array<std::string, 3> Url::getProxy() {
    std::array<std::string, 3> found = {"0", "", ""};
    try {
        SystemProxy proxy = ProxySettings::forAddress(kxConstants::kxWebsite());
        if (proxy.found) found = {"1", proxy.host, std::to_string(proxy.port)};
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    return found;
}

bool Url::saveProxy() {
    std::array<std::string, 3> proxy = getProxy();
    try {
        files::writeAll(ProxySettings::file(), "[Proxy]\r\n ip = " + proxy[1] + " \r\n port = " + proxy[2]);
        return true;
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
        return false;
    }
}

void Url::deleteProxy() { std::remove(ProxySettings::file().c_str()); }

std::string Url::getURL(const std::string& address) {
    HttpReply reply = HttpClient::get(address);
    return reply.ok() ? linesWithCrLf(reply.body) : "0";
}

std::string Url::getHtmlContent(const std::string& address) {
    HttpReply reply = HttpClient::get(address);
    return reply.ok() ? linesWithCrLf(reply.body) : "";
}

std::string Url::UrlEncode(const std::string& text) { return replaceAll(text, " ", "%20"); }

namespace {
bool isAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
}  // namespace

// Exactly the addresses of the pattern [A-Za-z0-9_.-]+@([A-Za-z0-9-]+\.)+([A-Za-z0-9]{2,4})+, checked
// in one pass (a backtracking match takes exponential time and stack on long invalid input): the
// repeated 2-to-4 groups are any run of 2 or more letters and digits after the last ".", and
// every piece between "@" and that "." is a non-empty run of letters, digits and "-".
bool Url::emailValidate(const std::string& text) {
    const size_t at = text.find('@');
    if (at == std::string::npos || at == 0) return false;
    for (size_t i = 0; i < at; ++i)
        if (!isAlnum(text[i]) && text[i] != '_' && text[i] != '.' && text[i] != '-') return false;
    const size_t lastDot = text.rfind('.');
    if (lastDot == std::string::npos || lastDot <= at + 1 || text.size() - lastDot - 1 < 2) return false;
    for (size_t i = lastDot + 1; i < text.size(); ++i)
        if (!isAlnum(text[i])) return false;
    bool pieceEmpty = true;
    for (size_t i = at + 1; i <= lastDot; ++i) {
        if (text[i] == '.') {
            if (pieceEmpty) return false;
            pieceEmpty = true;
        } else if (isAlnum(text[i]) || text[i] == '-') {
            pieceEmpty = false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace hv
