#pragma once
// A loopback web server with a reply per path (status, body, delay), recording every request
// target; the online worker's tests point HORAVEL_SERVER_URL at it.
#include <httplib.h>

#include "../support/ScopedEnv.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hv::test {

class WebServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };
    WebServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Reply r{404, "", 0};
            {
                std::lock_guard<std::mutex> lock(mutex_);
                targets_.push_back(req.target);
                auto it = replies_.find(req.path);
                if (it != replies_.end()) r = it->second;
            }
            if (r.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
            res.status = r.status;
            res.set_content(r.body, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string site = url();
        env_ = std::make_unique<ScopedEnv>(std::initializer_list<std::pair<const char*, const char*>>{
            {"HORAVEL_SERVER_URL", site.c_str()}});
    }
    ~WebServer() {
        env_.reset();
        server_.stop();
        thread_.join();
    }
    void reply(const std::string& path, Reply r) {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_[path] = std::move(r);
    }
    std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<std::string> targets() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }
    // The targets whose path starts with `prefix`.
    std::vector<std::string> targets(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& t : targets())
            if (t.rfind(prefix, 0) == 0) out.push_back(t);
        return out;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> targets_;
    std::unique_ptr<ScopedEnv> env_;
};

}  // namespace hv::test
