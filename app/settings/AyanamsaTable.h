#pragma once
// The table of user-defined ayanamsas without widgets: Ayanamsa.dat read and written byte for byte
// (the name's UTF-8 text; each line a quoted name, base year and precision, LF after every line,
// written through a renamed new file), the preview of the ayanamsa on a date, the day lists and
// the checks of Add, Update and the entry fields.
#include <optional>
#include <string>
#include <vector>

namespace hv::settings {

struct AyanamsaRow {
    std::string name, baseYear, precision;
    bool operator==(const AyanamsaRow&) const = default;
};

class AyanamsaTable {
public:
    std::vector<AyanamsaRow> rows;

    // kxAppDataPath + "Ayanamsa.dat".
    static std::string path();

    // Replaces the rows by the file's. Lines that are empty or do not split into three fields are
    // skipped and counted in `skipped`. A missing or unreadable file raises IoError (no rows).
    void load(int* skipped = nullptr);
    // Writes every row; "" when written, else why not (the old file stays).
    std::string save() const;

    // The preview for a date from the two entry texts, D°MM'SS" with two digits at least each;
    // none when a text is not a decimal integer.
    static std::optional<std::string> preview(const std::string& baseYear, const std::string& precision, int month,
                                              int day, int year);
    // 28 to 31 (February 29 days in every fourth year; over 1901 to 2025 that is the calendar's
    // rule).
    static int monthLength(int month, int year);
    static const std::vector<std::string>& monthNames();
    static constexpr int kFirstYear = 1901;
    static constexpr int kLastYear = 2025;

    // A typed character the number fields let through: a digit, backspace, LF or delete.
    static bool numberKey(char32_t c);
    // The text of a number field on leaving it: limited to lo..hi; a text that is not a decimal
    // integer stays.
    static std::string limited(const std::string& text, int lo, int hi);

    // Why a name cannot be kept ("" when it can): a ",", a double quote or a control character
    // would break the file's fields and Settings.dat's line.
    static std::string nameError(const std::string& name);
    // The message of Add for the three entry texts, "" when the row may be added.
    std::string addError(const std::string& name, const std::string& baseYear, const std::string& precision) const;
    // The message of Update of a row, "" when it may be updated.
    std::string updateError(const std::string& name, const std::string& baseYear, const std::string& precision) const;
    // The row of the three entry texts, trimmed.
    static AyanamsaRow rowOf(const std::string& name, const std::string& baseYear, const std::string& precision);
};

}  // namespace hv::settings
