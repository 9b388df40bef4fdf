// kxc: the file worker that ukxc runs through pkexec. One command per run:
//   kxc copy <from> <to> | move <from> <to> | movdir <from> <to> | movdirkxview <from> <to>
//   kxc regadd <root> <key> <name> <value> <registry.ini>
//   kxc start <program> [<argument>...]   (returns once the program runs)
// Exit status 0 on success, else the errno code of the failure (see workerExitStatus), with a line
// on standard error.
#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "ukxc/actions/FileActions.h"
#include "ukxc/actions/ProgramStart.h"
#include "ukxc/actions/RegistryAction.h"

using namespace hv::ukxc;

namespace {

ActionResult run(const std::vector<std::string>& a) {
    const std::string word = a.empty() ? "" : a[0];
    auto usage = [&] { return ActionResult::failure(EINVAL, "usage: kxc " + word + ": wrong arguments"); };
    if (word == "copy" || word == "move" || word == "movdir" || word == "movdirkxview") {
        if (a.size() != 3) return usage();
        if (word == "copy") return copyFile(a[1], a[2]);
        if (word == "move") return moveFile(a[1], a[2]);
        return moveFolder(a[1], a[2]);
    }
    if (word == "regadd") {
        if (a.size() != 6) return usage();
        const std::optional<int> root = parseRoot(a[1]);
        if (!root) return ActionResult::failure(EINVAL, "registry root \"" + a[1] + "\" is not a decimal integer");
        return writeRegistryValue(*root, a[2], a[3], a[4], a[5]);
    }
    if (word == "start") {
        if (a.size() < 2) return usage();
        return startProgram(a[1], std::vector<std::string>(a.begin() + 2, a.end()));
    }
    return ActionResult::failure(EINVAL, "unknown command \"" + word + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const ActionResult r = run(std::vector<std::string>(argv + 1, argv + argc));
        if (r.ok()) return 0;
        std::cerr << "kxc: " << r.detail << '\n';
        return workerExitStatus(r.error);
    } catch (const std::exception& e) {
        std::cerr << "kxc: " << e.what() << '\n';
        return workerExitStatus(EIO);
    }
}
