#pragma once
// The scramble test window's work without widgets: the main scramble of a plain text, and back with
// the main or the calendar scramble, each result also written to a file of the folder (the
// process's current folder in the program). Texts are bytes, one byte one character.
#include <functional>
#include <string>
#include <string_view>

namespace hv::devtools {

class ScrambleCheck {
public:
    static constexpr const char* kScrambledFile = "scramble.txt";
    static constexpr const char* kUnscrambledFile = "unscramble.txt";

    // The files go into `folder`; "" is the current folder.
    explicit ScrambleCheck(std::string folder = "");

    // Receives a result before its file is written, so a window shows it also when the write fails.
    using Show = std::function<void(const std::string&)>;

    // The main scramble of the plain text, shown, then written to "scramble.txt" (replaced, never
    // appended). A failed write goes to the unexpected-error window; the result stands.
    std::string scramble(std::string_view plain, const Show& show = {}) const;
    // The scrambled text unscrambled, with the calendar scramble when `calendar` is set, else with
    // the main one; shown, then "unscramble.txt" receives the main scramble's result in any case.
    std::string unscramble(std::string_view scrambled, bool calendar, const Show& show = {}) const;

    std::string pathOf(const char* name) const;

private:
    std::string folder_;
};

}  // namespace hv::devtools
