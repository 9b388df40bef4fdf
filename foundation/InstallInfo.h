#pragma once
// The per-user plain file install.info: line 1 the installation identifier (a random UUID made on
// first run), line 2 the installation date (yyyy-MM-dd), line 3 the stored e-mail address,
// "NotEntered" until the user has been asked. Lines are joined with CR LF, nothing after the last.
#include <string>

namespace hv {

class InstallInfo {
public:
    static constexpr const char* kNotEntered = "NotEntered";

    // kxAppDataPath + "install.info".
    static std::string path();

    // Makes the file on first run (a new identifier, today's local date, "NotEntered"); an
    // existing file is left as it is. Raises IoError when it cannot be written.
    static void ensure();

    // The stored values; "" (the identifier, the date) or "NotEntered" (the e-mail address) when
    // the file or the line is missing.
    static std::string installationId();
    static std::string installationDate();
    static std::string storedEmail();

    // Stores the address (trimmed; may be empty) as line 3. False, and nothing written, when the
    // address holds a line end or the file cannot be read; a failed write goes to
    // Messages::showCriticalErrorMessage.
    static bool setStoredEmail(const std::string& address);

    // A random version-4 UUID in its 36-character text form.
    static std::string newUuid();
};

}  // namespace hv
