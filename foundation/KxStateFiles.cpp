#include "foundation/KxStateFiles.h"

#include <algorithm>
#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/SettingsFile.h"
#include "foundation/XML.h"

namespace hv {

namespace {

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

IndexError indexError(size_t index, size_t length) {
    return IndexError("Index " + std::to_string(index) + " out of bounds for length " + std::to_string(length));
}

// A plain file split at CR LF; a missing or unreadable file counts as the empty text.
std::vector<std::string> plainLines(const std::string& path) {
    return split(KxTextFiles::readFileFromDisk(path, false), "\r\n");
}

}  // namespace

std::string KxStateFiles::openCountPath() { return paths::userDir() + "SWOPCNT.DAT"; }
std::string KxStateFiles::versionInfoPath() { return paths::userDir() + "version.info"; }
std::string KxStateFiles::clientCodePath() { return paths::userDir() + "DLClient.xml"; }
std::string KxStateFiles::userHistoryPath() { return paths::userDir() + "userhistory.log"; }
std::string KxStateFiles::userTypePath() { return paths::userDir() + "usertype.info"; }

// --- Settings.dat ---------------------------------------------------------------------------------

HoravelSettings KxStateFiles::getSettingsForLanguage(const std::string& code) {
    return SettingsFile::readForLanguage(code);
}

std::string KxStateFiles::getDefaultLanguageFromSettingsFile() { return SettingsFile::readInterfaceLanguage(); }

std::vector<std::string> KxStateFiles::getLanguage(const std::string& mask) {
    if (trim(mask).empty()) return {"English"};
    if (mask == "1023")
        return {"English", "Malayalam", "Tamil", "Hindi", "Telugu", "Kannada", "Marathi", "Bengali", "Oriya"};
    static const std::pair<int, const char*> bits[] = {{2, "English"},   {4, "Malayalam"}, {8, "Tamil"},
                                                       {16, "Telugu"},   {32, "Kannada"},  {64, "Marathi"},
                                                       {128, "Gujarati"}, {256, "Hindi"},  {512, "Bengali"}};
    const int value = parseInt(mask);
    std::vector<std::string> names;
    for (const auto& [bit, name] : bits)
        if (value & bit) names.push_back(name);
    if (names.empty()) names.push_back("English");
    return names;
}

// --- State files ------------------------------------------------------------------------------------

int KxStateFiles::GetAppOpenedCount() {
    int count = 0;
    const std::string path = openCountPath();
    if (!fileExists(path)) return count;
    const std::vector<std::string> lines = KxTextFiles::readFileIntoList(path, 1);
    try {
        for (const std::string& line : lines) {
            if (line.size() <= 6) continue;
            // The file is plain: undoing the read's unscramble gives the stored line back.
            const std::string plain = toUpperAscii(KxTextFiles::Scramble(trim(line)));
            if (substring(plain, 0, 7) != "SW_OPEN") continue;
            const std::vector<std::string> fields = split(plain, ",");
            if (fields.size() < 2) throw indexError(1, fields.size());
            count = parseInt(fields[1]);
        }
    } catch (const std::exception&) {
        // The count found so far stands.
    }
    return count;
}

std::vector<std::string> KxStateFiles::GetAppVersionInfo() { return plainLines(versionInfoPath()); }

std::vector<std::string> KxStateFiles::GetUserHistoryFile() { return plainLines(userHistoryPath()); }

std::string KxStateFiles::GetDownloadedClientCode(const std::string& mode) {
    const std::string path = clientCodePath();
    if (!fileExists(path)) return "";
    try {
        const std::string code = XML::getXmlTagContent(files::readAll(path), "DLClient/Client");
        return (mode == "Single" ? "?dclnt=" : "&dclnt=") + code;
    } catch (const std::exception&) {
        return "";
    }
}

int KxStateFiles::userTypeFlag(int type, size_t field) {
    try {
        const auto rows = KxTextFiles::readUnSFileIntoStringArrayList(userTypePath(), ",");
        if (type < 1 || static_cast<size_t>(type) > rows.size()) return 0;
        const auto& row = rows[static_cast<size_t>(type) - 1];
        if (field >= row.size()) return 0;
        return parseInt(row[field]);
    } catch (const std::exception&) {
        return 0;
    }
}

int KxStateFiles::IsClientUserTypeSet(int type) { return userTypeFlag(type, 0); }
int KxStateFiles::IsServerUserTypeSet(int type) { return userTypeFlag(type, 1); }

int KxStateFiles::GetUserType() {
    for (int type = 1; type <= 3; ++type)
        if (IsServerUserTypeSet(type) == 1) return type;
    for (int type = 1; type <= 3; ++type)
        if (IsClientUserTypeSet(type) == 1) return type;
    return 0;
}

void KxStateFiles::setUserTypeFlag(int type, size_t field, const char* value) {
    const std::string path = userTypePath();
    try {
        // A file that exists but cannot be read must not be replaced by the little we would know.
        if (fileExists(path)) files::readAll(path);
        auto rows = KxTextFiles::readUnSFileIntoStringArrayList(path, ",");
        if (type < 1 || static_cast<size_t>(type) > rows.size())
            throw IndexError("Index " + std::to_string(type - 1) + " out of bounds for length " +
                             std::to_string(rows.size()));
        const auto& row = rows[static_cast<size_t>(type) - 1];
        if (field >= row.size()) throw indexError(field, row.size());
        // Only the field's own bytes change: every other line, blank or not, stays where it is, so
        // each flag stays on its user type.
        std::string text = KxTextFiles::readFileFromDisk(path, false);
        auto after = [&](size_t from, std::string_view separator) {
            const size_t p = text.find(separator, from);
            if (p == std::string::npos) throw IoError(path + " (changed while it was read)");
            return p + separator.size();
        };
        size_t at = 0;
        for (int line = 1; line < type; ++line) at = after(at, "\r\n");
        const size_t lineEnd = std::min(text.find("\r\n", at), text.size());
        for (size_t k = 0; k < field; ++k) at = after(at, ",");
        if (at > lineEnd) throw IoError(path + " (changed while it was read)");
        const size_t fieldEnd = std::min({text.find(',', at), text.find("\r\n", at), lineEnd});
        text.replace(at, fieldEnd - at, value);
        files::writeAll(path, text);
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

void KxStateFiles::SetClientUserType(int type) { setUserTypeFlag(type, 0, "1"); }
void KxStateFiles::ReSetClientUserType(int type) { setUserTypeFlag(type, 0, "0"); }
void KxStateFiles::SetServerUserType(int type) { setUserTypeFlag(type, 1, "1"); }
void KxStateFiles::ReSetServerUserType(int type) { setUserTypeFlag(type, 1, "0"); }

}  // namespace hv
