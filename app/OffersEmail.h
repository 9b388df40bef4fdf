#pragma once
// The stored offers e-mail address and what the offers prompt stores. The prompt is shown while the
// stored address is "NotEntered"; install.info keeps the address trimmed.
#include <optional>
#include <string>

namespace hv {

class OffersEmail {
public:
    static bool promptNeeded();
    // What Continue stores for the typed text: "" for an empty field, the text when it holds both
    // "@" and "."; none (the address stays "NotEntered") otherwise.
    static std::optional<std::string> continueValue(const std::string& typed);
    // Continue and Skip: the value stored, if any.
    static void onContinue(const std::string& typed);
    static void onSkip();
};

}  // namespace hv
