/*
 * Redirects the process-wide folder lookup, so code that asks paths for a folder lands in the tree
 * without being told. The destructor clears the overrides and does not bring back earlier ones, so
 * two sandboxes must not overlap in one process. File helpers take paths from the root, such as
 * "user/replog.db".
 */
#pragma once
// A private set of folders for one test: program, data, per-user and temporary folders under a
// fresh directory, installed as path overrides for the test's lifetime.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/Paths.h"

namespace hv::test {

class Sandbox {
public:
    Sandbox() {
        // mkdtemp replaces the X characters in place, so it needs a writable string of its own.
        std::string templ = (std::filesystem::temp_directory_path() / "hvtest-XXXXXX").string();
        root_ = ::mkdtemp(templ.data());
        for (const char* sub : {"program/DATA", "user", "tmp"}) std::filesystem::create_directories(root_ + "/" + sub);
        // Overrides end with a slash so that a file name can be appended directly.
        paths::setOverride(paths::Folder::Program, root_ + "/program/");
        paths::setOverride(paths::Folder::Data, root_ + "/program/DATA/");
        paths::setOverride(paths::Folder::User, root_ + "/user/");
        paths::setOverride(paths::Folder::Temp, root_ + "/tmp/");
    }
    ~Sandbox() {
        for (auto f : {paths::Folder::Program, paths::Folder::Data, paths::Folder::User, paths::Folder::Temp})
            paths::setOverride(f, "");
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::string& root() const { return root_; }
    std::string program() const { return root_ + "/program/"; }
    std::string data() const { return root_ + "/program/DATA/"; }
    std::string user() const { return root_ + "/user/"; }
    std::string temp() const { return root_ + "/tmp/"; }

    // Writes bytes to a file below the root, making its folders.
    void write(const std::string& relative, const std::string& bytes) const {
        // The path must not start with a slash, or the join would drop the root.
        std::filesystem::path p = std::filesystem::path(root_) / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return; binary mode keeps CR LF as given.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A missing file reads as empty text; exists tells the two apart.
    std::string read(const std::string& relative) const {
        std::ifstream in(std::filesystem::path(root_) / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& relative) const {
        return std::filesystem::exists(std::filesystem::path(root_) / relative);
    }

private:
    std::string root_;
};

}  // namespace hv::test
