/*
 * Saves each variable before changing it and puts the saved values back on destruction. The
 * environment belongs to the whole process, so the change is seen everywhere meanwhile.
 */
#pragma once
// Sets (or clears, for nullptr) environment variables for the lifetime of the object.
#include <stdlib.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hv::test {

class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars) {
        for (auto [name, value] : vars) {
            const char* old = ::getenv(name);
            // Copied at once, because setenv may invalidate the pointer from getenv; nullopt
            // records a variable that was unset.
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value) ::setenv(name, value, 1);
            else ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // Restores in listed order, so each name should be given once.
        for (auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace hv::test
