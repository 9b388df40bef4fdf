#pragma once
// The rule for the user's folders, header-only so that the small programs beside the main program
// (the promotion pop-up) share it without linking the foundation: the application-data folder is
// $APPDATA, else $XDG_DATA_HOME, else ~/.local/share; a program's per-user folder is a folder of
// that name below it, and the main program's one ("HoravelLite") is HORAVEL_USER_DIR when that is
// set. Every folder text ends with "/"; "\" becomes "/".
#include <cstdlib>
#include <string>
#include <string_view>

namespace hv::paths {

// Turns every "\" into "/" and folds repeated "/" into one.
inline std::string normalizeSlashes(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

inline std::string asFolder(std::string_view path) {
    std::string s = normalizeSlashes(path);
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

inline std::string environmentValue(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

// The user's application-data folder.
inline std::string applicationDataFolder() {
    std::string env = environmentValue("APPDATA");
    if (!env.empty()) return asFolder(env);
    env = environmentValue("XDG_DATA_HOME");
    if (!env.empty()) return asFolder(env);
    const std::string home = environmentValue("HOME");
    return asFolder((home.empty() ? std::string("/tmp") : home) + "/.local/share");
}

// The main program's per-user folder name.
inline constexpr std::string_view kUserFolderName = "HoravelLite";

// The per-user folder `name` below the application-data folder; for the main program's name,
// HORAVEL_USER_DIR when set. The name is taken as it stands: callers check it.
inline std::string namedUserFolder(std::string_view name) {
    if (name == kUserFolderName) {
        const std::string env = environmentValue("HORAVEL_USER_DIR");
        if (!env.empty()) return asFolder(env);
    }
    return asFolder(applicationDataFolder() + std::string(name));
}

}  // namespace hv::paths
