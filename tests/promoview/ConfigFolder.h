#pragma once
// A per-user folder of its own for one test (the main program's, through HORAVEL_USER_DIR), with
// its adsm.conf, so that tests running side by side never share the file.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/ScopedEnv.h"

namespace hv::test {

class ConfigFolder {
public:
    // Writes `text` as adsm.conf unless it is empty.
    explicit ConfigFolder(const std::string& text = "") {
        std::filesystem::create_directories(HV_TEST_SANDBOX);
        std::string templ = std::string(HV_TEST_SANDBOX) + "/user-XXXXXX";
        folder_ = std::string(::mkdtemp(templ.data())) + "/";
        env_ = std::make_unique<ScopedEnv>(std::initializer_list<std::pair<const char*, const char*>>{
            {"HORAVEL_USER_DIR", folder_.c_str()}});
        if (!text.empty()) write(text);
    }
    ~ConfigFolder() {
        env_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    const std::string& folder() const { return folder_; }
    std::string path() const { return folder_ + "adsm.conf"; }
    void write(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
    std::string text() const {
        std::ifstream in(path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string folder_;
    std::unique_ptr<ScopedEnv> env_;
};

}  // namespace hv::test
