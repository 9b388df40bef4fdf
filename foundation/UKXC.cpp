#include "foundation/UKXC.h"

#include <cstdio>

#include "foundation/Messages.h"
#include "foundation/kxConstants.h"
#include "platform/system/CommandLine.h"
#include "platform/system/ProcessLauncher.h"

namespace hv {

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The logged command text of a command word and its values, each value in double quotes.
std::string commandText(const std::string& word, const std::vector<std::string>& values) {
    std::string line = "ukxc " + word;
    for (const std::string& v : values) line += " " + quoted(v);
    return line;
}

}  // namespace

int UKXC::pCallUMElevate() { return exec("ukxc cum"); }

int UKXC::pCallKXToolbarElevate() { return exec("ukxc KXT"); }

int UKXC::pCallElevate(const std::string& file, const std::string& parameters) {
    std::fprintf(stderr, "%s\n", commandText("eef", {file, parameters}).c_str());
    return run("eef", {file, parameters});
}

int UKXC::pCopyElevate(const std::string& from, const std::string& to) { return run("emf", {from, to}); }

int UKXC::pMoveElevate(const std::string& from, const std::string& to) { return run("emf", {from, to}); }

int UKXC::pMoveDirectory(const std::string& from, const std::string& to) { return run("emd", {from, to}); }

int UKXC::pAddKeyInRegistry(int root, const std::string& key, const std::string& name, const std::string& value) {
    return run("ear", {std::to_string(root), key, name, value});
}

int UKXC::run(const std::string& word, const std::vector<std::string>& values) {
    // Each value is one argument as it stands; a value that its double quotes in the command text
    // cannot hold (a quote, a NUL) is refused rather than split or altered.
    for (const std::string& v : values) {
        if (v.find_first_of(std::string("\"\0", 2)) != std::string::npos) {
            Messages::showCriticalErrorMessage("UKXC failed!: a value holds a double quote or NUL: " +
                                               commandText(word, values));
            return -1;
        }
    }
    std::vector<std::string> args{word};
    args.insert(args.end(), values.begin(), values.end());
    return start("ukxc", args);
}

int UKXC::exec(const std::string& commandLine) {
    std::vector<std::string> words = platform::splitCommandLine(commandLine);
    if (words.empty()) return -1;
    const std::string program = words.front();
    words.erase(words.begin());
    return start(program, words);
}

int UKXC::start(const std::string& program, const std::vector<std::string>& args) {
    // The program is ours, in the program folder, named by its absolute path.
    const std::string folder = kxConstants::kxRootPath();
    platform::ProcessResult r = platform::runAndWait(folder + program, args, folder);
    // A failure to start and a failure to wait for the helper are both reported.
    if (!r.error.empty()) {
        Messages::showCriticalErrorMessage("UKXC failed!: " + r.error);
        return -1;
    }
    return r.exitStatus;
}

}  // namespace hv
