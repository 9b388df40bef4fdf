#pragma once
// The one HTTP client of the program, over libcurl. Every request has a bounded connect and total
// time, so a missing server, a silent one or a refused proxy ends in a failure, never a hang.
// The proxy is the one saved in proxy.ini of the per-user folder (an empty ip means a direct
// connection); without that file libcurl takes it from the environment (http_proxy, https_proxy,
// all_proxy, no_proxy).
#include <atomic>
#include <string>
#include <vector>

namespace hv {

struct HttpReply {
    bool transferred = false;  // a reply arrived (any status)
    long status = 0;           // the HTTP status of the reply
    std::string body;
    std::string error;         // the transfer failure, or "HTTP <status>" for an error status
    // A reply arrived with a status below 400.
    bool ok() const { return transferred && status > 0 && status < 400; }
};

class HttpClient {
public:
    static HttpReply get(const std::string& url);
    // The same, failing once the body would exceed `maxBytes` (0: no bound).
    static HttpReply get(const std::string& url, size_t maxBytes);
    // POST of `body` with the given extra header lines ("Name: value").
    static HttpReply post(const std::string& url, const std::string& body, const std::vector<std::string>& headers);

    // The bounds of every request, in milliseconds (defaults 15 s to connect, 60 s in all).
    static void setTimeouts(long connectMs, long totalMs);

    // A flag that ends the requests of the calling thread early (checked several times a second),
    // so a worker can be stopped during a hanging request; null for none.
    static void setCancelFlag(const std::atomic<bool>* flag);
};

}  // namespace hv
