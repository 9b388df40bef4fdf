#pragma once
// Sends standard error to /dev/null while it lives: timing loops compute thousands of charts,
// each writing its retrograde trace lines there. Asked to keep it, it sends it to an unnamed
// temporary file instead, which `kept` reads back.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace hv::bench {

class StderrSilencer {
public:
    explicit StderrSilencer(bool keep = false) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        if (keep) kept_ = std::tmpfile();
        int target = kept_ ? ::dup(::fileno(kept_)) : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (target >= 0) {
            ::dup2(target, STDERR_FILENO);
            ::close(target);
        }
    }
    ~StderrSilencer() {
        restore();
        if (kept_) std::fclose(kept_);
    }

    // Standard error as it was again, and what was written to it meanwhile (when kept).
    std::string kept() {
        restore();
        std::string text;
        if (!kept_) return text;
        std::rewind(kept_);
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, kept_)) > 0) text.append(buf, n);
        return text;
    }
    StderrSilencer(const StderrSilencer&) = delete;
    StderrSilencer& operator=(const StderrSilencer&) = delete;

private:
    void restore() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }

    int saved_ = -1;
    std::FILE* kept_ = nullptr;
};

}  // namespace hv::bench
