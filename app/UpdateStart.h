#pragma once
// The update road once the reply offers updates: the question, "~installed@", the per-user copy of
// the program folder's update manager Renovex, and "ukxc cum", which starts it. The program then
// ends with 0; `endProgram` asks the GUI thread for that end.
#include <functional>
#include <string>

namespace hv {

class UpdateStart {
public:
    static constexpr const char* kQuestion = "Updates are available. Do you want to update now?";

    // False when the user said No (nothing written); otherwise the road was taken and the end of
    // the program has been asked for.
    static bool run(const std::function<void(int)>& endProgram);

    // Copies `source` to `target` through a new file beside it, compared byte for byte with the
    // source before it is renamed over the target. Raises IoError; the target is then untouched.
    static void copyVerified(const std::string& source, const std::string& target);
};

}  // namespace hv
