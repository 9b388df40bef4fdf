#include "app/devtools/WorkFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/Paths.h"

namespace hv::devtools {

namespace fs = std::filesystem;

WorkFolder::WorkFolder(const std::string& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    fs::path resolved = fs::weakly_canonical(fs::absolute(root, ec), ec);
    std::string text = resolved.string();
    if (text.empty() || text.back() != '/') text += '/';
    root_ = text;
}

WorkFolder WorkFolder::configured() {
    const char* env = std::getenv("HORAVEL_FILETESTER_DIR");
    return WorkFolder(env && *env ? std::string(env) : paths::userDir() + "FileTester/");
}

std::optional<std::string> WorkFolder::resolve(std::string_view path) const {
    std::string text = replaceAll(path, "\\", "/");
    // "C:" and "C:/..." name the folder itself and what lies below it.
    bool fromRoot = false;
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':') {
        text.erase(0, text.find_first_not_of('/', 2));
        fromRoot = true;
    }
    if (text.empty() && !fromRoot) return std::nullopt;
    // An absolute path is taken as it stands, a relative one (and one on the drive) from the folder.
    const fs::path candidate = !fromRoot && text[0] == '/' ? fs::path(text) : fs::path(root_) / text;
    std::error_code ec;
    // Every symbolic link of the existing part is followed, "." and ".." folded.
    const fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec) return std::nullopt;
    std::string out = resolved.string();
    const std::string rootNoSlash = root_.substr(0, root_.size() - 1);
    if (out == rootNoSlash) return root_;
    if (!startsWith(out, root_)) return std::nullopt;
    return out;
}

std::string WorkFolder::relative(const std::string& resolved) const {
    return startsWith(resolved, root_) ? resolved.substr(root_.size()) : std::string();
}

std::vector<std::string> WorkFolder::entries(const std::string& folder) const {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw IoError(folder + " (Not a folder)");
    std::vector<std::string> names;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().string());
    if (ec) throw IoError(folder + " (" + ec.message() + ")");
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace hv::devtools
