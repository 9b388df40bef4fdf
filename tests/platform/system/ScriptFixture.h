#pragma once
// Small shell scripts that stand in for outside programs: each records its working folder and its
// arguments, one per line, into a file, so tests see exactly what the program was given.
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace hv::test {

class ScriptFolder {
public:
    ScriptFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "hvscript-XXXXXX").string();
        root_ = ::mkdtemp(templ.data());
    }
    ~ScriptFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::string& root() const { return root_; }

    // A script `name` that writes "cwd=<folder>" and one "arg=<a>" line per argument to `log`, then
    // ends with `status`.
    std::string recorder(const std::string& name, const std::string& log, int status = 0) const {
        return script(name, "{ echo \"cwd=$(pwd)\"; for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done; } > '" +
                                log + ".part'\nmv '" + log + ".part' '" + log + "'\nexit " + std::to_string(status) +
                                "\n");
    }
    std::string script(const std::string& name, const std::string& body) const {
        std::string path = root_ + "/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        ::chmod(path.c_str(), 0755);
        return path;
    }
    // Waits (up to ten seconds) for a file that a detached program writes, and returns its content.
    static std::string awaitFile(const std::string& path) {
        for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string root_;
};

}  // namespace hv::test
