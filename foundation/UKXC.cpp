#include "foundation/UKXC.h"

#include <cstdio>

#include "foundation/Messages.h"
#include "foundation/kxConstants.h"
#include "platform/system/CommandLine.h"
#include "platform/system/ProcessLauncher.h"

namespace hv {

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

int UKXC::pCallUMElevate() { return exec("ukxc cum"); }

int UKXC::pCallKXToolbarElevate() { return exec("ukxc KXT"); }

int UKXC::pCallElevate(const std::string& file, const std::string& parameters) {
    const std::string line = "ukxc eef " + quoted(file) + " " + quoted(parameters);
    std::fprintf(stderr, "%s\n", line.c_str());
    return exec(line);
}

int UKXC::pCopyElevate(const std::string& from, const std::string& to) {
    return exec("ukxc emf " + quoted(from) + " " + quoted(to));
}

int UKXC::pMoveElevate(const std::string& from, const std::string& to) {
    return exec("ukxc emf " + quoted(from) + " " + quoted(to));
}

int UKXC::pMoveDirectory(const std::string& from, const std::string& to) {
    return exec("ukxc emd " + quoted(from) + " " + quoted(to));
}

int UKXC::pAddKeyInRegistry(int root, const std::string& key, const std::string& name, const std::string& value) {
    return exec("ukxc ear " + quoted(std::to_string(root)) + " " + quoted(key) + " " + quoted(name) + " " +
                quoted(value));
}

int UKXC::exec(const std::string& commandLine) {
    std::vector<std::string> words = platform::splitCommandLine(commandLine);
    if (words.empty()) return -1;
    // The program is ours, in the program folder, named by its absolute path.
    const std::string folder = kxConstants::kxRootPath();
    const std::string program = folder + words.front();
    words.erase(words.begin());
    platform::ProcessResult r = platform::runAndWait(program, words, folder);
    // A failure to start and a failure to wait for the helper are both reported.
    if (!r.error.empty()) {
        Messages::showCriticalErrorMessage("UKXC failed!: " + r.error);
        return -1;
    }
    return r.exitStatus;
}

}  // namespace hv
