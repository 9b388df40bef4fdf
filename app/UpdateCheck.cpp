#include "app/UpdateCheck.h"

#include <filesystem>
#include <regex>

#include "foundation/Errors.h"
#include "foundation/FormEncoding.h"
#include "foundation/InstallInfo.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/Url.h"
#include "foundation/XML.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace fs = std::filesystem;

namespace {

const char* const kReportLanguages[] = {"BEN", "ENG", "HIN", "KAN", "MAL", "MAR", "TAM", "TEL"};
const char* const kKinds[] = {"s", "n", "e"};

std::string user(const std::string& name) { return kxConstants::kxAppDataPath() + name; }

// The report run's record "&date=Y-M-D&count=N", unscrambled; any other text is not sent.
std::string reportLog() {
    const std::string text = KxTextFiles::Scramble(KxTextFiles::readFileFromDisk(user("replog.db"), false));
    static const std::regex form("&date=[0-9]{1,4}-[0-9]{1,2}-[0-9]{1,2}&count=[0-9]{1,9}");
    return std::regex_match(text, form) ? text : "";
}

std::string withoutDots(const std::string& s) { return replaceAll(s, ".", ""); }

void writePlain(const std::string& name, const std::string& text) {
    KxTextFiles::writeFileFromStringOS(text, user(name), false, false);
}

// One server flag of usertype.info (line `line`, 0-based), read and written back on its own.
void setServerFlag(size_t line, bool set) {
    const std::string path = KxStateFiles::userTypePath();
    if (!fs::exists(path)) return;
    KxTextFiles::Rows rows = KxTextFiles::readUnSFileIntoStringArrayList(path, ",");
    if (rows.size() <= line || rows[line].size() < 2) return;
    rows[line][1] = set ? "1" : "0";
    while (!rows.empty() && rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    KxTextFiles::writeFileFromStringArrayList(path, rows, ",", false, false);
}

}  // namespace

std::optional<std::string> UpdateCheck::query() {
    const std::vector<std::string> version = KxStateFiles::GetAppVersionInfo();
    if (version.size() < 4) return std::nullopt;
    const std::vector<std::string> history = KxStateFiles::GetUserHistoryFile();
    if (history.size() < 4) throw HvError("userhistory.log holds fewer than four lines");
    std::string q = "lang=" + formEncode(KxStateFiles::getDefaultLanguageFromSettingsFile());
    q += reportLog();
    q += "&serial=" + formEncode(InstallInfo::installationId());
    q += "&rdate=" + formEncode(InstallInfo::installationDate());
    q += "&ver=" + formEncode(withoutDots(version[0]));
    q += "&dmver=" + formEncode(withoutDots(version[1]));
    q += "&repver=" + formEncode(withoutDots(version[2]));
    q += "&perver=" + formEncode(withoutDots(version[3]));
    q += "&clickhistory=" + formEncode(history[0]);
    q += "&tabhistory=" + formEncode(history[1]);
    q += "&treehistory=" + formEncode(history[2]);
    q += "&firstclick=" + formEncode(history[3]);
    const std::string client = KxStateFiles::GetDownloadedClientCode("Multiple");
    if (startsWith(client, "&dclnt=")) q += "&dclnt=" + formEncode(client.substr(7));
    const std::string email = InstallInfo::storedEmail();
    if (email != InstallInfo::kNotEntered) q += "&email=" + formEncode(email);
    return q;
}

UpdateCheck::Outcome UpdateCheck::run() {
    Outcome out;
    try {
        const std::optional<std::string> q = query();
        if (!q) return out;
        const std::string reply = Url::getURL(kxConstants::kxWebsite() + "/horavel_lite/updates/updatelist.php?" + *q);
        if (reply == "0" || trim(reply).empty()) {  // an empty reply is no answer either
            out.reached = false;
            return out;
        }
        return apply(reply);
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
        out.updates = false;
        return out;
    }
}

UpdateCheck::Outcome UpdateCheck::apply(const std::string& reply) {
    Outcome out;
    applyUserType(reply);
    const std::string data = "<Data>" + XML::getXmlTagContent(reply, "ROOT/Data") + "</Data>";
    if (XML::getXmlTagContent(data, "Data").empty()) return out;
    out.captcha = XML::getXmlTagContent(data, "Data/ShowCaptchaEx") == "1";
    writePlain("updatelist.xml", data);

    std::vector<std::string> version = KxStateFiles::GetAppVersionInfo();
    version.resize(std::max<size_t>(version.size(), 4));
    version.resize(4);
    if (!XML::getXmlTagContent(data, "Data/PERSONALITY").empty()) {
        const std::string body = Url::getURL(kxConstants::kxWebsite() + "/horavel_lite/updates/personalities.txt");
        if (body != "0") {
            writePlain("Personalities.txt", body);
            version[3] = XML::getXmlTagContent(data, "Data/PERSONALITY/PERVer");
        }
    }
    const std::string repData = XML::getXmlTagContent(data, "Data/RepData");
    if (!repData.empty()) {
        try {
            deleteReportData("<RepData>" + repData + "</RepData>");
        } catch (const std::exception& e) {
            // Nothing was deleted; the check ends here, as the reply cannot be trusted further.
            Messages::showCriticalErrorMessage(e.what());
            return out;
        }
        version[2] = XML::getXmlTagContent(data, "Data/RepData/RepVer");
    }
    writePlain("version.info", version[0] + "\r\n" + version[1] + "\r\n" + version[2] + "\r\n" + version[3]);
    out.updates = !XML::getXmlTagContent(data, "Data/UPDATES").empty() ||
                  !XML::getXmlTagContent(data, "Data/DMData").empty();
    return out;
}

void UpdateCheck::applyUserType(const std::string& reply) {
    const std::string block = "<usertype>" + XML::getXmlTagContent(reply, "ROOT/usertype") + "</usertype>";
    if (XML::getXmlTagContent(block, "usertype").empty()) return;
    const char* const names[] = {"usertype/astrologer", "usertype/business", "usertype/personal"};
    for (size_t line = 0; line < 3; ++line) {
        try {
            setServerFlag(line, XML::getXmlTagContent(block, names[line]) == "1");
        } catch (const std::exception&) {
            // One flag that cannot be updated leaves the others to be tried.
        }
    }
}

std::optional<std::string> UpdateCheck::entryInside(const std::string& folder, const std::string& name) {
    if (trim(name).empty()) return std::nullopt;
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() || relative.empty() || relative == ".") return std::nullopt;
    for (const fs::path& part : relative)
        if (part == ".." || part == ".") return std::nullopt;
    // Every folder on the way must be a real folder: a link would lead outside.
    fs::path at(folder);
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(fs::path(folder).parent_path(), ec))) return std::nullopt;
    auto last = std::prev(relative.end());
    for (auto it = relative.begin(); it != last; ++it) {
        at /= *it;
        if (fs::symlink_status(at, ec).type() != fs::file_type::directory) return std::nullopt;
    }
    return (at / *last).string();
}

void UpdateCheck::deleteReportData(const std::string& repData) {
    const std::string countText = trim(XML::getXmlTagContent(repData, "RepData/DelCount"));
    int count = -1;
    try {
        count = parseInt(countText);
    } catch (const std::exception&) {
    }
    if (count < 0 || count > kMaxDeletions)
        throw NumberFormatError("For input string: \"" + countText + "\"");
    const std::string root = kxConstants::kxAppDataPath() + "Reports/";
    for (int k = 1; k <= count; ++k) {
        const std::string name = XML::getXmlTagContent(repData, "RepData/D" + std::to_string(k));
        for (const char* code : kReportLanguages)
            for (int n = 0; n <= 2; ++n)
                for (const char* kind : kKinds) {
                    const std::string folder = root + code + "/" + std::to_string(n) + "/" + kind + "/";
                    const std::optional<std::string> entry = entryInside(folder, name);
                    std::error_code ec;
                    if (!entry || !fs::exists(fs::symlink_status(*entry, ec))) continue;
                    KxTextFiles::deleteDir(*entry);  // removes a link itself, never its target
                }
    }
}

}  // namespace hv
