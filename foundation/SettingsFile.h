#pragma once
// Settings.dat in the per-user folder: line 0 the interface language code, every later line one
// report language's HoravelSettings as 16 comma-separated fields (code, AyanamsaName, Ayanamsa,
// AyanamsaBaseYear, AyanamsaPrecision, Chart, ClockType, PariyandharReqInYears, DasaBaseYear,
// FavourablePeriodInYears, GulikadiGroup, MercuryBeneficMethodForBhavaBala, SunriseMethod,
// PariyandharIncYear, CalendarType, BhavaType). The whole text is under the main scramble, lines
// joined with CR LF and nothing after the last; no field is quoted.
#include <optional>
#include <string>
#include <vector>

#include "foundation/HoravelSettings.h"

namespace hv {

class SettingsFile {
public:
    static constexpr int kFieldCount = 16;

    // kxAppDataPath + "Settings.dat".
    static std::string path();

    // The line of a record: the first three characters of the language text upper-cased ("Malayalam"
    // gives "MAL"), then the 15 fields, each after ",". DasaBaseYear is the shortest decimal text
    // ("365.25", "360.0"). A language text shorter than three characters raises IndexError.
    static std::string buildLine(const std::string& language, const HoravelSettings& record);

    // The record of one language line: AyanamsaName and ClockType verbatim, the numbers after
    // trimming. A line of fewer than 16 fields raises IndexError for the first missing field, a
    // field that is not its number NumberFormatError; field 0 is not looked at.
    static HoravelSettings parseLine(const std::string& line);

    // The record of a language (its code or name; the first three characters upper-cased are
    // compared with the start of each trimmed line, case-sensitively). The last matching line wins;
    // no line, or a file of fewer than two lines, gives the empty record. A missing file is
    // reported by the read. A line shorter than three characters or a matching line that
    // parseLine rejects raises its error to the caller.
    static HoravelSettings readForLanguage(const std::string& language);

    // Line 0 as stored, untrimmed; "ENG" when the file is missing, unreadable or shorter than two
    // characters. Never reports and never fails.
    static std::string readInterfaceLanguage();

    // Replaces, in their places, every line after line 0 that starts with the code by `line`
    // (nothing is added when none does) and, when given, line 0 by `firstLine`; then replaces the
    // file through a renamed new file. A file that gives no lines (missing, unreadable, empty) is
    // never rewritten. Returns true when the file was written; a failed write is reported through
    // Messages::showCriticalErrorMessage.
    static bool replaceLanguageLine(const std::string& code, const std::string& line,
                                    const std::optional<std::string>& firstLine = std::nullopt);

    // Replaces the file by the lines (each trimmed, CR LF between them, main-scrambled) through a
    // renamed new file; true when written, else the failure goes to showCriticalErrorMessage.
    static bool writeLines(const std::vector<std::string>& lines);
};

}  // namespace hv
