#include "foundation/Url.h"

#include <regex>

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

bool Url::emailValidate(const std::string& text) {
    static const std::regex pattern("[A-Za-z0-9_.-]+@([A-Za-z0-9-]+\\.)+([A-Za-z0-9]{2,4})+");
    return std::regex_match(text, pattern);
}

}  // namespace hv
