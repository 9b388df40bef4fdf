#pragma once
// Loopback HTTP fixtures for the network tests: a recording server on 127.0.0.1, a port that
// refuses connections, and a port that accepts but never answers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Debian builds cpp-httplib as a library: its options (CPPHTTPLIB_*) come from pkg-config.
#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hv::test {

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query exactly as sent
    httplib::Headers headers;
    std::string body;    // the body bytes (empty for a multipart form, which is parsed into files)
    httplib::MultipartFormDataMap files;
};

class LoopbackServer {
public:
    // Every request is recorded and answered with `status` and `body` of `contentType`.
    explicit LoopbackServer(int status = 200, std::string body = "ok", std::string contentType = "text/plain")
        : status_(status), reply_(std::move(body)), contentType_(std::move(contentType)) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back({req.method, req.target, req.headers, req.body, req.files});
            }
            res.status = status_;
            res.set_content(reply_, contentType_);
        };
        // One request per connection, so that a client's idle connection never delays stop().
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    std::string url(const std::string& target = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + target;
    }
    std::vector<RecordedRequest> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    httplib::Server server_;
    int status_;
    std::string reply_;
    std::string contentType_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
};

// A loopback socket bound to a free port; listening when asked (connections then wait for ever,
// since nothing accepts them), else closed at once so that connections are refused.
class RawPort {
public:
    explicit RawPort(bool listening) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (listening) {
            ::listen(fd_, 8);
        } else {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RawPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }
    std::string url(const std::string& target = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + target;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace hv::test
