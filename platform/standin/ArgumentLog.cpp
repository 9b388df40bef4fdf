#include "platform/standin/ArgumentLog.h"

#include <unistd.h>

#include <iostream>

#include "foundation/FileBytes.h"
#include "foundation/Paths.h"

namespace hv::standin {

int recordArguments(const std::string& name, const std::vector<std::string>& args) {
    char cwd[4096];
    std::string record = std::string("cwd=") + (::getcwd(cwd, sizeof cwd) ? cwd : "") + "\n";
    for (const std::string& a : args) record += "arg=" + a + "\n";
    std::cerr << name << " started:\n" << record;
    const std::string folder = paths::userDir();
    try {
        paths::makeDirs(folder);
        files::writeAll(folder + name + ".args", record);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << name << ": " << e.what() << '\n';
        return 1;
    }
}

}  // namespace hv::standin
