#include "ukxc/CommandHelper.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "foundation/JavaText.h"
#include "foundation/RegistryIni.h"
#include "platform/system/CommandLine.h"
#include "platform/system/ProcessLauncher.h"
#include "ukxc/actions/FileActions.h"
#include "ukxc/actions/ProgramStart.h"
#include "ukxc/actions/RegistryAction.h"

namespace hv::ukxc {

namespace {

Outcome fromAction(const ActionResult& r) {
    return r.ok() ? Outcome::success() : Outcome::actionFailed(r.error, r.detail);
}

// The outcome of a worker (kxc itself or pkexec running it) that was waited for.
Outcome fromWorker(const platform::ProcessResult& r, const std::string& what, bool throughPkexec) {
    if (!r.started) return Outcome::abnormal(what + " could not be started: " + r.error);
    if (r.signal != 0) return Outcome::abnormal(what + " ended by signal " + std::to_string(r.signal));
    if (r.exitStatus == 0) return Outcome::success();
    if (throughPkexec && r.exitStatus == 126) return Outcome::promptDismissed();
    if (throughPkexec && r.exitStatus == 127) return Outcome::notAuthorized();
    if (r.exitStatus < 0) return Outcome::abnormal(what + " ended abnormally");
    return Outcome::actionFailed(r.exitStatus, what + " reported failure");
}

// Runs kxc with `args`: through pkexec, or with the user's own rights when others than root could
// change kxc.
Outcome runWorker(const HelperEnvironment& env, const std::vector<std::string>& args) {
    int error = 0;
    const std::string kxc = realPath(env.folder + "kxc", error);
    if (kxc.empty()) return Outcome::actionFailed(error, env.folder + "kxc: " + std::strerror(error));
    std::string why;
    if (changeableByOthers(kxc, &why)) {
        if (env.root) return Outcome::accessDenied(kxc + " refused: " + why + " can be changed by others than root");
        return fromWorker(platform::runAndWait(kxc, args), "kxc", false);
    }
    const std::string pkexec = env.pkexecNamed ? platform::findProgram(env.pkexec) : platform::findProgram("pkexec");
    if (pkexec.empty()) return Outcome::notSupported("no pkexec" + (env.pkexecNamed ? " at " + env.pkexec : ""));
    std::vector<std::string> argv{kxc};
    argv.insert(argv.end(), args.begin(), args.end());
    return fromWorker(platform::runAndWait(pkexec, argv), "pkexec", true);
}

// Starts a program without waiting for it, as root only when no one else can change it.
Outcome start(const HelperEnvironment& env, const std::string& program, const std::vector<std::string>& args) {
    int error = 0;
    const std::string real = realPath(program, error);
    if (real.empty()) return Outcome::actionFailed(error, program + ": " + std::strerror(error));
    std::string why;
    const bool changeable = changeableByOthers(real, &why);
    if (env.root && changeable)
        return Outcome::accessDenied(real + " refused: " + why + " can be changed by others than root");
    if (env.actsItself() || changeable) return fromAction(startProgram(real, args));
    std::vector<std::string> workerArgs{"start", real};
    workerArgs.insert(workerArgs.end(), args.begin(), args.end());
    return runWorker(env, workerArgs);
}

// EEF's program: a path as given (made absolute), a bare name next to ukxc, else from PATH.
std::string programNamed(const HelperEnvironment& env, const std::string& name) {
    if (name.empty()) return "";
    if (name.find('/') != std::string::npos) return absolutePath(name);
    const std::string beside = env.folder + name;
    if (::access(beside.c_str(), X_OK) == 0) return beside;
    const std::string found = platform::findProgram(name);
    return found.empty() ? beside : found;
}

Outcome fileCommand(const HelperEnvironment& env, const std::string& workerWord, const std::string& from,
                    const std::string& to,
                    const std::function<ActionResult(const std::string&, const std::string&)>& action) {
    if (env.actsItself()) return fromAction(action(from, to));
    // The worker may run in another folder: it gets absolute paths.
    return runWorker(env, {workerWord, absolutePath(from), absolutePath(to)});
}

Outcome folderCommand(const HelperEnvironment& env, const std::string& workerWord, const std::string& from,
                      const std::string& to) {
    // The missing parents are made first on either road; the worker makes any it could not.
    ActionResult parents = makeParents(to);
    if (env.actsItself()) return fromAction(parents.ok() ? moveFolder(from, to) : parents);
    return runWorker(env, {workerWord, absolutePath(from), absolutePath(to)});
}

Outcome registryCommand(const HelperEnvironment& env, const std::string& rootText, const std::string& key,
                        const std::string& name, const std::string& value) {
    const std::optional<int> root = parseRoot(rootText);
    if (!root) return Outcome::actionFailed(EINVAL, "registry root \"" + rootText + "\" is not a decimal integer");
    if (env.actsItself()) return fromAction(writeRegistryValue(*root, key, name, value, ""));
    // The worker runs with root's home: it is given the user's store explicitly.
    return runWorker(env, {"regadd", std::to_string(*root), key, name, value, RegistryIni::defaultPath()});
}

}  // namespace

HelperEnvironment HelperEnvironment::current() {
    HelperEnvironment env;
    env.folder = ownFolder();
    env.root = ::geteuid() == 0;
    if (const char* named = std::getenv("HORAVEL_PKEXEC"); named && *named) {
        env.pkexecNamed = true;
        env.pkexec = named;
    }
    return env;
}

Outcome runCommand(const std::vector<std::string>& args, const HelperEnvironment& env) {
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
    const std::string word = toUpperAscii(arg(0));
    const std::string a2 = arg(1), a3 = arg(2), a4 = arg(3), a5 = arg(4);
    try {
        if (word == "ECF") return fileCommand(env, "copy", a2, a3, copyFile);
        if (word == "EMF") return fileCommand(env, "move", a2, a3, moveFile);
        if (word == "EMD") return folderCommand(env, "movdir", a2, a3);
        if (word == "KXVIEW") return folderCommand(env, "movdirkxview", a2, a3);
        if (word == "EAR") return registryCommand(env, a2, a3, a4, a5);
        if (word == "CUM") return start(env, env.folder + "Renovex", {"10256"});
        if (word == "KXT") return start(env, env.folder + "KxToolbar", {"update"});
        if (word == "EEF") {
            const std::string program = programNamed(env, a2);
            if (program.empty()) return Outcome::actionFailed(ENOENT, "no program named");
            return start(env, program, platform::splitCommandLine(a3));
        }
        return Outcome::success();
    } catch (const std::exception& e) {
        return Outcome::abnormal(e.what());
    }
}

}  // namespace hv::ukxc
