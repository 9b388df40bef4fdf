#pragma once
// The network operations of the main program: the system's HTTP proxy and its copy in proxy.ini
// of the per-user folder, the body of a web address, and two text checks.
#include <array>
#include <string>

namespace hv {

class Url {
public:
    // [0] "1" when a proxy is used for the maker's site, else "0"; [1] its host; [2] its port.
    // A failure goes to Messages::showCriticalErrorMessage; what was found so far is returned.
    static std::array<std::string, 3> getProxy();
    // Writes the proxy of getProxy to proxy.ini ("[Proxy]", " ip = <host> ", " port = <port>";
    // empty values for a direct connection); true when the file was written.
    static bool saveProxy();
    // Deletes proxy.ini when it exists.
    static void deleteProxy();
    // The body of the reply to a GET, every line followed by CR LF; "0" on any failure (no
    // server, timeout, refused proxy, an HTTP error status).
    static std::string getURL(const std::string& address);
    // The same body; "" on any failure.
    static std::string getHtmlContent(const std::string& address);
    // Every blank becomes "%20".
    static std::string UrlEncode(const std::string& text);
    // True when the whole text has the form name@label.label...tld.
    static bool emailValidate(const std::string& text);
};

}  // namespace hv
