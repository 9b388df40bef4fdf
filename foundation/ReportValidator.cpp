#include "foundation/ReportValidator.h"

#include "foundation/JavaText.h"

namespace hv {

std::string ReportValidator::ValidateKey(const std::string& key, const std::string& language) {
    if (trim(key) != "[PERS_RegDateofBirth]") return "";
    const std::string lang = toUpperAscii(trim(language));
    for (const char* hidden : {"ENG", "KAN", "MAR", "HIN"})
        if (lang == hidden) return "#cmt_";
    return "";
}

}  // namespace hv
