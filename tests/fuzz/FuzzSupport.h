#pragma once
// What the fuzz targets share: the folders of the folder layer pointed once at a private
// temporary folder (readers of files read what a target writes there, and nothing of the user's),
// messages recorded instead of shown, and an input cut into parts at "\n--\n" for readers that take
// more than one text.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Messages.h"
#include "foundation/Paths.h"

namespace hv::fuzz {

// Messages go nowhere: a fuzz run shows millions.
class QuietSink : public MessageSink {
public:
    void critical(const std::string&) override {}
    void box(const std::string&, const std::string&, int) override {}
    bool question(const std::string&, const std::string&) override { return false; }
};

class Folders {
public:
    static const Folders& get() {
        static const Folders folders;
        return folders;
    }
    const std::string& root() const { return root_; }
    std::string user() const { return root_ + "/user/"; }
    std::string data() const { return root_ + "/program/DATA/"; }
    // Writes the bytes to a file below the root, making its folders.
    void write(const std::string& relative, std::string_view bytes) const {
        const std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<long>(bytes.size()));
    }

private:
    Folders() {
        std::string templ = (std::filesystem::temp_directory_path() / "hvfuzz-XXXXXX").string();
        root_ = ::mkdtemp(templ.data());
        for (const char* sub : {"/program/DATA", "/user", "/tmp"}) std::filesystem::create_directories(root_ + sub);
        paths::setOverride(paths::Folder::Program, root_ + "/program/");
        paths::setOverride(paths::Folder::Data, data());
        paths::setOverride(paths::Folder::User, user());
        paths::setOverride(paths::Folder::Temp, root_ + "/tmp/");
        Messages::setSink(std::make_shared<QuietSink>());
    }
    std::string root_;
};

// The input cut at every "\n--\n" into at least `count` parts (missing ones empty).
inline std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t sep = text.find("\n--\n", start);
        out.emplace_back(text.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
        if (sep == std::string_view::npos) break;
        start = sep + 4;
    }
    while (out.size() < count) out.emplace_back();
    return out;
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Stops the target when a property that must hold does not: a crash the fuzzer reports.
inline void check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace hv::fuzz
