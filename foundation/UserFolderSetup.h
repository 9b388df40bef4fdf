#pragma once
// First-run provisioning of the per-user folder, run at every start: the folder is made, every
// shipped default that the user does not have yet is copied into it from the program folder
// (the tree defaults/ mirrors the per-user folder: place files, usertype.info, userhistory.log;
// CALENDARS/ holds the regional calendar files), and install.info is made on first run.
// Files the user already has are never touched.
#include <string>
#include <vector>

namespace hv {

class UserFolderSetup {
public:
    struct Result {
        std::vector<std::string> copied;  // per-user paths of the files copied by this run
        std::vector<std::string> failures;  // one message per file or folder that failed
        bool ok() const { return failures.empty(); }
    };

    // Provisions the per-user folder; the failures are also reported together in one
    // Messages::showCriticalErrorMessage, and the program goes on.
    static Result run();
};

}  // namespace hv
