#pragma once
// The command table of ukxc. Running as root it acts itself; otherwise it hands the work to the
// file worker kxc of its own folder through pkexec, with an argument vector, and waits for pkexec
// (kxc's "start" returns once the program runs, so ukxc never waits for a started program).
// A program that anyone but root can change never gets root: as root it is refused, otherwise it
// runs with the user's own rights without pkexec.
#include <string>
#include <vector>

#include "ukxc/HelperStatus.h"

namespace hv::ukxc {

struct HelperEnvironment {
    std::string folder;   // the folder of ukxc, kxc, Renovex and KxToolbar, ending in "/"
    bool root = false;    // the helper runs as root
    bool pkexecNamed = false;  // HORAVEL_PKEXEC names the pkexec to use (tests: a recording fake)
    std::string pkexec;   // that setting's value

    // The running helper's own: its folder, its user and the HORAVEL_PKEXEC setting.
    static HelperEnvironment current();
    // Acts itself: as root, unless a pkexec is named.
    bool actsItself() const { return root && !pkexecNamed; }
};

// Runs one command line (the command word, then its arguments); the word is compared after ASCII
// upper-casing, an unknown or empty word does nothing.
Outcome runCommand(const std::vector<std::string>& args, const HelperEnvironment& env);

}  // namespace hv::ukxc
