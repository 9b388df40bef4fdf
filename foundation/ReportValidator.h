#pragma once
// The report's rule for the regional date-of-birth row: in the languages whose regional calendar
// the report does not show (English, Kannada, Marathi, Hindi) that row is commented out of the
// personal details. The row resolution of KXUtils applies it to every "RC" row.
#include <string>

namespace hv {

class ReportValidator {
public:
    // "#cmt_" when the trimmed key is "[PERS_RegDateofBirth]" and the trimmed, upper-cased language
    // is ENG, KAN, MAR or HIN; otherwise the empty text. Never fails.
    static std::string ValidateKey(const std::string& key, const std::string& language);
};

}  // namespace hv
