// ukxc: the elevated command helper. One command per run; the outcome's lines go to standard
// output, the details of a failure to standard error, and the status is the exit status.
#include <iostream>
#include <string>
#include <vector>

#include "ukxc/CommandHelper.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const hv::ukxc::Outcome outcome = hv::ukxc::runCommand(args, hv::ukxc::HelperEnvironment::current());
    for (const std::string& line : outcome.lines) std::cout << line << '\n';
    std::cout.flush();
    if (!outcome.detail.empty()) std::cerr << "ukxc: " << outcome.detail << '\n';
    return outcome.status;
}
