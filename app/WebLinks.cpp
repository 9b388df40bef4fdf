#include "app/WebLinks.h"

#include <filesystem>

#include "foundation/FormEncoding.h"
#include "foundation/InstallInfo.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Paths.h"
#include "foundation/XML.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace fs = std::filesystem;

namespace {

std::string id() { return formEncode(InstallInfo::installationId()); }

// "?dclnt=" (mode "Single") or "&dclnt=" + the encoded client code; "" without DLClient.xml.
std::string clientPair(const std::string& mode) {
    const std::string pair = KxStateFiles::GetDownloadedClientCode(mode);
    return pair.size() < 7 ? "" : pair.substr(0, 7) + formEncode(pair.substr(7));
}

// "dclnt=" + the code when DLClient.xml exists, else "".
std::string clientKey() {
    const std::string pair = clientPair("Multiple");
    return pair.empty() ? "" : pair.substr(1);
}

std::string padded(const std::string& s, size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), '0') + s;
}

std::string element(const char* name, const std::string& value) {
    return std::string("<") + name + ">" + XML::escape(value) + "</" + name + ">";
}

}  // namespace

std::string WebLinks::offerAddress(bool singlePage) {
    const std::string page = kxConstants::kxWebsite() + "/professional/horoscope-software-with-remedies.php";
    return singlePage ? page + "?cmpCode=HVLITE_Singlepage" + clientPair("Multiple") : page + clientPair("Single");
}

std::string WebLinks::knowMoreAddress(const std::string& address) {
    return address + (contains(address, "?") ? "&" : "?") + "hvlid=" + id();
}

std::string WebLinks::reviewAddress() {
    std::string lang = "ENG";
    try {
        const std::string text =
            KxTextFiles::Scramble(KxTextFiles::readFileFromDisk(kxConstants::kxAppDataPath() + "Settings.dat", false));
        if (text.size() > 1) lang = split(text, "\r\n", -1)[0];
    } catch (const std::exception&) {
    }
    const std::string date = formEncode(InstallInfo::installationDate());
    return kxConstants::kxWebsite() + "/horavel_lite/review_req.php?serial=" + id() + "&lang=" + formEncode(lang) +
           "&ver=" + formEncode(KxStateFiles::GetAppVersionInfo()[0]) + "&rdate=" + date + "&rdate=" + date +
           clientPair("Multiple");
}

std::string WebLinks::likeUsAddress() {
    return kxConstants::kxWebsite() + "/hvlite_fb/likeus.php?" + clientKey() + "&hvlid=" + id();
}

std::string WebLinks::soulmateAddress() {
    return kxConstants::kxCampaignSite() + "/astro-campaign/freehoroscopematch.php?" + clientKey() + "&hvlid=" + id();
}

std::string WebLinks::matchXml(const MatchForm& f) {
    const int hour = f.hourIndex + (f.hourCount == 12 && f.pm ? 12 : 0);
    std::string x = "<BIRTHDATA><DT>";
    x += element("HVID", f.installationId);
    x += element("NAME", f.name);
    x += element("GENDER", f.male ? "M" : "F");
    x += element("DAY", std::to_string(parseInt(f.day)));
    x += element("MONTH", std::to_string(f.monthIndex + 1));
    x += element("YEAR", std::to_string(parseInt(f.year)));
    x += element("HR", std::to_string(hour));
    x += element("MIN", std::to_string(parseInt(f.minute)));
    x += element("SEC", std::to_string(parseInt(f.second)));
    x += element("LONG", padded(f.longDegree, 3) + "." + padded(f.longMinute, 2));
    x += element("LAT", padded(f.latDegree, 2) + "." + padded(f.latMinute, 2));
    x += element("LONGDIR", toUpperAscii(f.longDirection.substr(0, 1)));
    x += element("LATDIR", toUpperAscii(f.latDirection.substr(0, 1)));
    x += element("TZONE", f.zone.substr(0, 5));
    x += element("TZONEDIR", f.zone.size() > 5 ? f.zone.substr(5, 1) : "");
    x += element("LANG", toUpperAscii(f.language.substr(0, 3)));
    x += element("CHSTYLE", std::to_string(f.chartStyle));
    x += element("EMAIL", f.email);
    x += element("TCORR", std::to_string(f.correction));
    x += element("CNTRY", f.country);
    x += element("STATE", f.state);
    x += element("CITY", f.city);
    return x + "</DT></BIRTHDATA>";
}

std::string WebLinks::matchAddress(const std::string& xml) {
    return kxConstants::kxCampaignSite() + "/astro-campaign/freehoroscopematch.php?hvlitereq=" + formEncode(xml) +
           clientPair("Multiple") + "&hvlid=" + id();
}

std::string WebLinks::likeUsMarkerPath() {
    return kxConstants::kxUserAppPath() + "{9E8BD24C-7A8E-4AB5-BAD5-5EC1BB272FFF}/fblib.dll";
}

void WebLinks::writeLikeUsMarker() {
    const fs::path marker(likeUsMarkerPath());
    std::error_code ec;
    paths::makeDirs(marker.parent_path().string());  // the data folder itself may be missing here
    if (!fs::exists(marker, ec)) KxTextFiles::writePrintLog(marker.string(), kMarker);
}

}  // namespace hv
