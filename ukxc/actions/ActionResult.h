#pragma once
// The outcome of one action of the helper or its worker: 0, or the errno-style code of the
// failure with a line that says what failed.
#include <string>

namespace hv::ukxc {

struct ActionResult {
    int error = 0;
    std::string detail;
    bool ok() const { return error == 0; }

    static ActionResult success() { return {}; }
    static ActionResult failure(int error, std::string detail) { return {error, std::move(detail)}; }
};

// The exit status of the worker kxc for a failure code: the code itself from 1 to 125, else EIO,
// so that it never reads as success nor as pkexec's own 126 and 127.
inline int workerExitStatus(int error) { return error >= 1 && error <= 125 ? error : 5; }

}  // namespace hv::ukxc
