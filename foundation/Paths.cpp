#include "foundation/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>

#include "foundation/UserFolders.h"

namespace hv::paths {

namespace {
std::mutex& overrideMutex() {
    static std::mutex m;
    return m;
}
std::map<Folder, std::string>& overrides() {
    static std::map<Folder, std::string> m;
    return m;
}

std::string withSlash(std::string s) { return asFolder(s); }

bool overridden(Folder which, std::string& out) {
    std::lock_guard<std::mutex> lock(overrideMutex());
    auto it = overrides().find(which);
    if (it == overrides().end()) return false;
    out = it->second;
    return true;
}

std::string fromEnv(const char* name) { return environmentValue(name); }
}  // namespace

std::string normalize(std::string_view path) { return normalizeSlashes(path); }

std::string join(std::string_view folder, std::string_view name) {
    std::string f(folder), n(name);
    return normalize(f + "/" + n);
}

bool makeDirs(const std::string& folder) {
    std::string path = normalize(folder);
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void setOverride(Folder which, const std::string& folder) {
    std::lock_guard<std::mutex> lock(overrideMutex());
    if (folder.empty())
        overrides().erase(which);
    else
        overrides()[which] = withSlash(folder);
}

std::string programDir() {
    std::string o;
    if (overridden(Folder::Program, o)) return o;
    std::string env = fromEnv("HORAVEL_PROGRAM_DIR");
    if (!env.empty()) return withSlash(env);
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    std::string exe(buf, static_cast<size_t>(n));
    return withSlash(exe.substr(0, exe.rfind('/')));
}

std::string dataDir() {
    std::string o;
    if (overridden(Folder::Data, o)) return o;
    std::string env = fromEnv("HORAVEL_DATA_DIR");
    if (!env.empty()) return withSlash(env);
    return programDir() + "DATA/";
}

std::string userAppDir() { return applicationDataFolder(); }

std::string userDir() {
    std::string o;
    if (overridden(Folder::User, o)) return o;
    return namedUserFolder(kUserFolderName);
}

std::string tempDir() {
    std::string o;
    if (overridden(Folder::Temp, o)) return o;
    std::string env = fromEnv("HORAVEL_TEMP_DIR");
    if (!env.empty()) {
        makeDirs(env);
        return withSlash(env);
    }
    static std::once_flag once;
    static std::string made;
    std::call_once(once, [] {
        std::string base = fromEnv("TMPDIR");
        if (base.empty()) base = "/tmp";
        std::string templ = normalize(base + "/horavel-XXXXXX");
        if (char* p = ::mkdtemp(templ.data())) made = withSlash(p);
        else made = withSlash(base);
    });
    return made;
}

}  // namespace hv::paths
