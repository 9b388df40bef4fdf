#include "foundation/ProxySettings.h"

#include <cstdlib>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? trim(v) : std::string();
}

// The host of "scheme://[user@]host[:port][/...]".
std::string hostOf(const std::string& address) {
    std::string rest = address;
    size_t scheme = rest.find("://");
    if (scheme != std::string::npos) rest = rest.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    size_t at = rest.rfind('@');
    if (at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest[0] == '[') return rest.substr(1, rest.find(']') - 1);
    return rest.substr(0, rest.find(':'));
}

bool bypassed(const std::string& host) {
    std::string list = env("no_proxy");
    if (list.empty()) list = env("NO_PROXY");
    for (std::string entry : split(list, ",")) {
        entry = toLowerAscii(trim(entry));
        if (entry == "*") return true;
        if (!entry.empty() && entry[0] == '.') entry = entry.substr(1);
        if (entry.empty()) continue;
        const std::string h = toLowerAscii(host);
        if (h == entry || endsWith(h, "." + entry)) return true;
    }
    return false;
}

}  // namespace

std::string ProxySettings::file() { return kxConstants::kxAppDataPath() + "proxy.ini"; }

SavedProxy ProxySettings::readSaved() {
    SavedProxy saved;
    std::string text;
    try {
        text = files::readAll(file());
    } catch (const HvError&) {
        return saved;
    }
    saved.present = true;
    for (const std::string& line : split(replaceAll(text, "\r", ""), "\n")) {
        int eq = indexOf(line, "=");
        if (eq < 0) continue;
        const std::string key = toLowerAscii(trim(line.substr(0, eq)));
        const std::string value = trim(line.substr(eq + 1));
        if (key == "ip") saved.ip = value;
        else if (key == "port") saved.port = value;
    }
    return saved;
}

SystemProxy ProxySettings::forAddress(const std::string& address) {
    SystemProxy proxy;
    const bool https = startsWith(toLowerAscii(address), "https:");
    std::string text = https ? env("https_proxy") : env("http_proxy");
    if (text.empty() && https) text = env("HTTPS_PROXY");
    if (text.empty()) text = env("all_proxy");
    if (text.empty()) text = env("ALL_PROXY");
    if (text.empty() || bypassed(hostOf(address))) return proxy;

    std::string rest = text;
    size_t scheme = rest.find("://");
    if (scheme != std::string::npos) rest = rest.substr(scheme + 3);
    rest = rest.substr(0, rest.find('/'));
    size_t at = rest.rfind('@');
    if (at != std::string::npos) rest = rest.substr(at + 1);
    std::string host = rest, port;
    if (!rest.empty() && rest[0] == '[') {
        size_t close = rest.find(']');
        host = rest.substr(1, close - 1);
        if (close != std::string::npos && close + 1 < rest.size() && rest[close + 1] == ':') port = rest.substr(close + 2);
    } else if (size_t colon = rest.rfind(':'); colon != std::string::npos) {
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
    }
    if (host.empty()) return proxy;
    proxy.found = true;
    proxy.host = host;
    try {
        proxy.port = port.empty() ? 1080 : parseInt(port);
    } catch (const NumberFormatError&) {
        throw InvalidArgumentError("Invalid proxy port in \"" + text + "\"");
    }
    return proxy;
}

}  // namespace hv
