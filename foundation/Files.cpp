#include "foundation/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/FileBytes.h"
#include "foundation/Messages.h"

namespace hv {

namespace {
const char* kOpenSuffix = " in the specified directory.";
}

bool Files::copyfile(const std::string& source, const std::string& destination) {
    // Ending the program over a missing file would lose the user's work; the failure is
    // reported and the caller goes on.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        Messages::showCriticalErrorMessage(source + " (" + std::strerror(errno) + ")" + kOpenSuffix);
        return false;
    }
    std::string data;
    char block[1024];
    for (;;) {
        const ssize_t n = ::read(in, block, sizeof block);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string reason = std::strerror(errno);
            ::close(in);
            Messages::showCriticalErrorMessage(source + " (" + reason + ")");
            return false;
        }
        data.append(block, static_cast<size_t>(n));
    }
    ::close(in);
    try {
        // Written to a new file renamed over the destination, so a failure leaves it as it was.
        files::writeAll(destination, data);
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(std::string(e.what()) + kOpenSuffix);
        return false;
    }
    return true;
}

}  // namespace hv
