#pragma once
// The one folder the data-file tester works in: the developer copies data, calendar and check files
// into it, and every path the tester reads or rewrites must lie inside it. A typed or fixed path is
// taken from the folder (a Windows drive "C:" stands for the folder itself and "\" becomes "/");
// a path that leads out of the folder, through ".." or a symbolic link, is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv::devtools {

class WorkFolder {
public:
    // The folder `root` (made absolute; created when missing).
    explicit WorkFolder(const std::string& root);
    // HORAVEL_FILETESTER_DIR, else the per-user folder + "FileTester/".
    static WorkFolder configured();

    const std::string& root() const { return root_; }  // absolute, symbolic links resolved, ends with "/"

    // The absolute path inside the folder that `path` names; none when it leads outside.
    std::optional<std::string> resolve(std::string_view path) const;
    // The text of the resolved path below the root ("" for the root itself).
    std::string relative(const std::string& resolved) const;
    // The entries of a resolved folder, sorted by name; raises IoError with the reason when it is
    // no folder or cannot be listed.
    std::vector<std::string> entries(const std::string& folder) const;

private:
    std::string root_;
};

}  // namespace hv::devtools
