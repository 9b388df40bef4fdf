#include "app/Promotions.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <regex>

#include "app/FormLists.h"
#include "app/FormSettings.h"
#include "foundation/FormEncoding.h"
#include "foundation/HttpClient.h"
#include "foundation/InstallInfo.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Paths.h"
#include "foundation/Url.h"
#include "foundation/kxConstants.h"
#include "platform/system/capture/GifWriter.h"

namespace hv {

namespace fs = std::filesystem;

namespace {

const char* const kKeys[] = {"id =>", "url =>", "target =>", "expiry =>", "lang =>", "type =>"};

bool webAddress(const std::string& s) {
    const std::string lower = toLowerAscii(s);
    return (startsWith(lower, "http://") && lower.size() > 7) || (startsWith(lower, "https://") && lower.size() > 8);
}

// Writes a picture through a new file renamed over the old one.
bool writePicture(const QImage& image, const std::string& path) {
    const std::string part = path + ".part";
    if (!platform::writeGif(image, part)) {
        std::remove(part.c_str());
        return false;
    }
    std::error_code ec;
    fs::rename(part, path, ec);
    if (ec) std::remove(part.c_str());
    return !ec;
}

std::string interfaceLanguage() {
    return FormSettings::interfaceLanguage(KxStateFiles::getDefaultLanguageFromSettingsFile());
}

}  // namespace

std::string ServerPromotion::key() const { return "oa" + toLowerAscii(lang) + type; }

Promotions::Promotions(Clock clock) : clock_(std::move(clock)) {}

std::time_t Promotions::now() const { return clock_ ? clock_() : std::time(nullptr); }

std::string Promotions::folder() { return kxConstants::kxAppDataPath() + "kxad/"; }
std::string Promotions::cacheFile() { return folder() + "kxad.db"; }
std::string Promotions::pictureFolder() { return folder() + "oa/"; }

std::vector<ServerPromotion> Promotions::parse(const std::string& reply) {
    std::vector<ServerPromotion> out;
    const std::string text = trim(reply);
    if (text.empty()) return out;
    for (const std::string& line : split(text, "\r\n")) {
        const std::vector<std::string> fields = split(line, ";");
        if (fields.size() < 6) continue;
        std::string v[6];
        for (int k = 0; k < 6; ++k) v[k] = trim(replaceAll(fields[k], kKeys[k], ""));
        ServerPromotion p{v[0], v[1], v[2], v[3], v[4], v[5]};
        if (!FormLists::isLanguageCode(toUpperAscii(p.lang))) continue;
        if (p.type.size() != 1 || p.type[0] < '0' || p.type[0] > '3') continue;
        if (!webAddress(p.url) || !webAddress(p.target)) continue;
        out.push_back(p);
    }
    return out;
}

std::string Promotions::today() const {
    const std::time_t t = now();
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

bool Promotions::live(const std::string& expiry) const {
    if (expiry == "EVER") return true;
    static const std::regex form("([0-9]{1,2})-([0-9]{1,2})-([0-9]{4})");
    std::smatch m;
    if (!std::regex_match(expiry, m, form)) return false;
    std::tm tm{};
    tm.tm_mday = std::stoi(m[1]);  // out-of-range days and months roll over, as mktime does
    tm.tm_mon = std::stoi(m[2]) - 1;
    tm.tm_year = std::stoi(m[3]) - 1900;
    tm.tm_isdst = -1;
    const std::time_t start = std::mktime(&tm);
    return start != static_cast<std::time_t>(-1) && start >= now();
}

bool Promotions::fetchPicture(const std::string& url, const std::string& path) {
    const HttpReply reply = HttpClient::get(trim(url), kMaxPictureBytes);
    if (!reply.ok() || reply.body.empty()) return false;
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(reply.body.data()),
                                          static_cast<int>(reply.body.size()));
    return !image.isNull() && writePicture(image, path);
}

void Promotions::writeDefaultPictures() {
    for (size_t i = 1; i < kxConstants::kxReportLanguages.size(); ++i) {
        const std::string code = toLowerAscii(kxConstants::kxReportLanguages[i].substr(0, 3));
        for (char n = '0'; n <= '3'; ++n) {
            const std::string path = folder() + "def" + code + n + ".gif";
            if (fs::exists(path)) continue;
            const QImage image(QString::fromStdString(":/images/" + std::string(1, n) + code + ".gif"));
            if (!image.isNull()) writePicture(image, path);
        }
    }
}

Promotions::Rows Promotions::readCache() {
    const std::string path = cacheFile();
    Rows rows;
    if (fs::exists(path)) rows = KxTextFiles::readFileIntoStringArrayList(path, ";");
    if (rows.empty() || rows[0].empty() || rows[0][0] != "KXAD") {
        KxTextFiles::writeFileFromString("KXAD\r\n", path, false);
        rows = {{"KXAD"}};
    }
    Rows kept{rows[0]};
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].size() >= 5) kept.push_back(rows[i]);
    return kept;
}

std::string Promotions::requestAddress() const {
    std::string q = "?cd=" + today();
    q += "&lang=" + formEncode(KxStateFiles::getDefaultLanguageFromSettingsFile());
    q += "&type=" + std::to_string(KxStateFiles::GetUserType());
    const std::string client = KxStateFiles::GetDownloadedClientCode("Multiple");
    if (startsWith(client, "&dclnt=")) q += "&dclnt=" + formEncode(client.substr(7));
    q += "&hvlid=" + formEncode(InstallInfo::installationId());
    return kxConstants::kxWebsite() + "/horavel_lite/ads/kx-ad-manager-1.0.5.0.php" + q;
}

void Promotions::merge(Rows& rows, const std::vector<ServerPromotion>& server) const {
    for (const ServerPromotion& p : server) {
        const std::string key = p.key();
        const std::string picture = pictureFolder() + key + ".gif";
        size_t k = 0;
        for (size_t i = 1; i < rows.size() && !k; ++i)
            if (rows[i][0] == key) k = i;
        if (!k) {
            rows.push_back({key, p.type, toLowerAscii(p.lang), p.expiry, p.target});
            fetchPicture(p.url, picture);
        } else if (rows[k][3] != p.expiry) {
            rows[k][3] = p.expiry;
            rows[k][4] = p.target;
            fetchPicture(p.url, picture);
        } else if (!fs::exists(picture)) {
            fetchPicture(p.url, picture);
        }
    }
}

void Promotions::refresh(bool online) {
    paths::makeDirs(pictureFolder());
    writeDefaultPictures();
    Rows rows = readCache();
    std::vector<ServerPromotion> server;
    if (online) {
        const std::string reply = Url::getURL(requestAddress());
        if (reply != "0") server = parse(reply);
    }
    merge(rows, server);
    KxTextFiles::writeFileFromStringArrayList(cacheFile(), rows, ";", false, true);
}

PromotionChoice Promotions::choose() const {
    const int t = KxStateFiles::GetUserType();
    const std::string lang = toLowerAscii(interfaceLanguage());
    PromotionChoice c{folder() + "def" + lang + std::to_string(t) + ".gif",
                      kxConstants::getDefaultAdLink(toUpperAscii(lang), t)};
    if (!fs::exists(cacheFile())) return c;
    const Rows rows = KxTextFiles::readFileIntoStringArrayList(cacheFile(), ";");
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string>& r = rows[i];
        if (r.size() < 5) continue;
        if (live(r[3]) && r[1] == std::to_string(t) && r[2] == lang) {
            // The key names a file of ours only in its own form; a foreign one falls back.
            if (!std::regex_match(r[0], std::regex("oa[a-z]{3}[0-3]"))) continue;
            return {pictureFolder() + r[0] + ".gif", r[4]};
        }
    }
    return c;
}

}  // namespace hv
