#pragma once
// The HTTP proxy: the one saved in proxy.ini of the per-user folder, and the system's proxy for an
// address, which on this platform is given by the environment (https_proxy, http_proxy,
// all_proxy, no_proxy, as libcurl reads them).
#include <string>

namespace hv {

struct SavedProxy {
    bool present = false;  // proxy.ini exists and could be read
    std::string ip;        // empty: a direct connection
    std::string port;
};

struct SystemProxy {
    bool found = false;  // false: a direct connection
    std::string host;
    int port = 0;
};

class ProxySettings {
public:
    // The path of proxy.ini.
    static std::string file();
    // Reads "[Proxy]", " ip = <host> ", " port = <port>"; the values are trimmed.
    static SavedProxy readSaved();
    // The environment's proxy for the address. A proxy text without a port means libcurl's 1080.
    // Raises InvalidArgumentError for a proxy text whose port is not a number.
    static SystemProxy forAddress(const std::string& address);
};

}  // namespace hv
