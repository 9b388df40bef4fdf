#include "app/OffersEmail.h"

#include "foundation/InstallInfo.h"

namespace hv {

bool OffersEmail::promptNeeded() { return InstallInfo::storedEmail() == InstallInfo::kNotEntered; }

std::optional<std::string> OffersEmail::continueValue(const std::string& typed) {
    if (typed.empty()) return std::string();
    if (typed.find('@') != std::string::npos && typed.find('.') != std::string::npos) return typed;
    return std::nullopt;
}

void OffersEmail::onContinue(const std::string& typed) {
    if (const auto value = continueValue(typed)) InstallInfo::setStoredEmail(*value);
}

void OffersEmail::onSkip() { InstallInfo::setStoredEmail(""); }

}  // namespace hv
