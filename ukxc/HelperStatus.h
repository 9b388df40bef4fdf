#pragma once
// The exit statuses of ukxc and the line each prints on standard output (README.md lists them).
// Each line carries, in parentheses, the error code that callers of the helper know.
#include <string>
#include <vector>

namespace hv::ukxc {

enum HelperStatus {
    StatusSuccess = 0,
    StatusActionFailed = 1,     // "The process returned an error: (errno) text"
    StatusNotSupported = 2,     // no pkexec: 740
    StatusPromptDismissed = 3,  // pkexec's 126: 1223
    StatusNotAuthorized = 4,    // pkexec's 127: 0x800704C7
    StatusAccessDenied = 5,     // as root, a program others can change: 5
    StatusAbnormal = 6,         // anything else: 0x800300FA
};

struct Outcome {
    int status = StatusSuccess;
    std::vector<std::string> lines;  // for standard output
    std::string detail;              // for standard error: what exactly failed

    static Outcome success() { return {}; }
    static Outcome actionFailed(int error, std::string detail = "");
    static Outcome notSupported(std::string detail = "");
    static Outcome promptDismissed();
    static Outcome notAuthorized();
    static Outcome accessDenied(std::string detail = "");
    static Outcome abnormal(const std::string& message);
};

}  // namespace hv::ukxc
