#pragma once
// Members of the utility object KXUtils (see KXUtils.h): the per-user settings and state files.
// Settings.dat (through SettingsFile), the software-open count SWOPCNT.DAT (plain on disk: its
// writer scrambles the line before the scrambling write), version.info, userhistory.log and
// usertype.info (plain, CR LF lines), and DLClient.xml (only read). Every member is static and
// reads its file afresh; the readers report nothing and fall back to 0, "" or the lines so far.
#include <string>
#include <vector>

#include "foundation/HoravelSettings.h"

namespace hv {

class KxStateFiles {
public:
    // --- Settings.dat ---------------------------------------------------------------------------

    // The record of a language; see SettingsFile::readForLanguage for the errors it raises.
    static HoravelSettings getSettingsForLanguage(const std::string& code);
    // Line 0 of Settings.dat, "ENG" on any failure.
    static std::string getDefaultLanguageFromSettingsFile();
    // The report-language names of a mask: "1023" gives all nine ("English", "Malayalam", "Tamil",
    // "Hindi", "Telugu", "Kannada", "Marathi", "Bengali", "Oriya"); another mask one name per set
    // bit; a blank mask, or one without named bits, gives "English". A mask that is not an integer
    // raises NumberFormatError.
    static std::vector<std::string> getLanguage(const std::string& mask);

    // --- State files ----------------------------------------------------------------------------

    // The count after "SW_OPEN," in SWOPCNT.DAT (a later line wins); 0 without one.
    static int GetAppOpenedCount();
    // The lines of version.info split at CR LF; one empty line when the file is missing.
    static std::vector<std::string> GetAppVersionInfo();
    // "?dclnt=" (mode "Single") or "&dclnt=" (any other mode) + the DLClient/Client element of
    // DLClient.xml; "" when the file is missing or unreadable.
    static std::string GetDownloadedClientCode(const std::string& mode);
    // The lines of userhistory.log split at CR LF; one empty line when the file is missing.
    static std::vector<std::string> GetUserHistoryFile();

    // The user type 1 to 3 of the first set flag, server flags (types 1, 2, 3) before client
    // flags; 0 when none is set.
    static int GetUserType();
    // The client (field 0) or server (field 1) flag of line `type` of usertype.info; 0 on any
    // failure.
    static int IsClientUserTypeSet(int type);
    static int IsServerUserTypeSet(int type);
    // Set ("1") or reset ("0") a flag of line `type` and rewrite usertype.info plain (fields joined
    // by ",", CR LF between lines, nothing after the last). A missing line or field, a file that
    // exists but cannot be read, or a failed write goes to Messages::showCriticalErrorMessage and
    // leaves the file as it was.
    static void SetClientUserType(int type);
    static void ReSetClientUserType(int type);
    static void SetServerUserType(int type);
    static void ReSetServerUserType(int type);

    // The per-user paths of the state files.
    static std::string openCountPath();
    static std::string versionInfoPath();
    static std::string clientCodePath();
    static std::string userHistoryPath();
    static std::string userTypePath();

private:
    static int userTypeFlag(int type, size_t field);
    static void setUserTypeFlag(int type, size_t field, const char* value);
};

}  // namespace hv
