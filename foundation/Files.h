#pragma once
// A plain byte copy of one file.
#include <string>

namespace hv {

class Files {
public:
    // Copies the source over the destination (created, or replaced when it exists). A file that
    // cannot be opened is reported through Messages::showCriticalErrorMessage with its name, the
    // reason and " in the specified directory."; other failures with their message. Returns
    // whether the copy was made; the destination is untouched when it was not.
    static bool copyfile(const std::string& source, const std::string& destination);
};

}  // namespace hv
