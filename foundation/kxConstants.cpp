#include "foundation/kxConstants.h"

#include <cstdlib>
#include <fstream>

#include "foundation/JavaText.h"
#include "foundation/Paths.h"

namespace hv {

std::string kxConstants::kxRootPath() { return paths::programDir(); }
std::string kxConstants::kxTempPath() { return paths::tempDir(); }
std::string kxConstants::kxUserAppPath() { return paths::userAppDir(); }
std::string kxConstants::kxAppDataPath() { return paths::userDir(); }
std::string kxConstants::kxReadDataPath() { return paths::dataDir(); }
std::string kxConstants::kxWriteDataPath() { return paths::dataDir(); }
std::string kxConstants::kxRootCalendarPath() { return paths::userDir() + "CALENDARS/"; }
std::string kxConstants::kxCityDataPath() { return paths::userDir() + "DATA/CDATA/"; }
std::string kxConstants::kxTransitDataPath() { return paths::dataDir() + "TDATA/"; }
std::string kxConstants::kxReadResourcePath() { return paths::programDir() + "RES/"; }

const std::array<std::string, 13> kxConstants::kxEnglishMonths{
    "", "January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December"};

const std::array<std::string, 12> kxConstants::kxPlanetName{
    "PlanetNames", "Moon", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu",
    "Lagnam", "Gulikan"};

const std::array<std::string, 13> kxConstants::kxHouseName{
    "HouseNames", "Medam", "Edavam", "Mithunam", "Karkatakom", "Chingam", "Kanni", "Thulam",
    "Vrischikom", "Dhanu", "Makaram", "Kumbham", "Meenam"};

// "Leo " keeps its trailing blank: report keys are built from these texts as they stand.
const std::array<std::string, 13> kxConstants::kxSunSignName{
    "SunSignNames", "Aries", "Taurus", "Gemini", "Cancer", "Leo ", "Virgo", "Libra", "Scorpio",
    "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

const std::array<std::string, 12> kxConstants::karanaAnimal{
    "KaranNames", "Lion", "Leopard", "Pig", "Donkey", "Elephant", "Cow", "Vishti", "SakunaBird",
    "Quadruped", "Snake", "Worm"};

const std::array<std::string, 6> kxConstants::kxChartStyleName{
    "", "Kerala", "SouthIndian", "NorthIndian", "EastIndian", "Srilankan"};

const std::array<std::string, 10> kxConstants::kxReportLanguages{
    "", "English", "Bengali", "Malayalam", "Tamil", "Hindi", "Telugu", "Kannada", "Marathi", "Oriya"};

const std::array<std::string, 4> kxConstants::kxTimeCorrectionValues{
    "Standard Time", "Summer Time", "Double Summer Time", "War Time"};

const std::array<std::string, 7> kxConstants::kxStandardTemplates{
    "Default",
    "KX-1 Horoscope with basic charts",
    "KX-2 Charts and detailed calculations",
    "KX-3 Basic charts",
    "KX-F Orvantis Full Horoscope",
    "KX-Y Orvantis Vistaroop",
    "KX Orvantis Vistaroop with Favourable periods & Ashtakavarga"};

const std::array<std::string, 50> kxConstants::kxTimeZone{
    "12:00W  International Date Line West",
    "11:30W  GMT -11:30 West",
    "11:00W  Midway Island, Samoa",
    "10:30W  GMT -10:30 West",
    "10:00W  Hawaii",
    "09:30W  GMT -9:30 West",
    "09:00W  Yukon Standard Time, Alaska",
    "08:30W  GMT -8:30 West",
    "08:00W  Pacific Standard Time",
    "07:30W  GMT -7:30 West",
    "07:00W  Mountain Standard Time",
    "06:30W  GMT -6:30 West",
    "06:00W  Central Standard Time",
    "05:30W  GMT -5:30 West",
    "05:00W  Eastern Standard Time",
    "04:30W  GMT -4:30 West",
    "04:00W  Atlantic Standard Time",
    "03:30W  Newfoundland Time",
    "03:00W  Brazil Standard Time",
    "02:30W  GMT -2:30 West",
    "02:00W  Mid Atlantic Time",
    "01:30W  GMT -1:30 West",
    "01:00W  Cape Verde Islands",
    "00:00W  Greenwich Mean Time",
    "00:00E  Greenwich Mean Time",
    "01:00E  Central European Time",
    "01:30E  GMT +1:30 East",
    "02:00E  Eastern European Time",
    "02:30E  GMT +2:30 East",
    "03:00E  Baghdad, Kuwait, Nairobi, Riyadh",
    "03:30E  Iran Time",
    "04:00E  Abu Dhabi, Muscat, Tashkent",
    "04:30E  Kabul",
    "05:00E  Islamabad, Karachi, Ekaterinburg",
    "05:30E  Indian Standard Time",
    "05:45E  GMT +5:45 East",
    "06:00E  Almaty, Dhaka",
    "06:30E  North Sumatra Time",
    "07:00E  South Sumatra Time",
    "07:30E  GMT +7:30 East",
    "08:00E  China Coast Time",
    "08:30E  GMT +8:30 East",
    "08:45E  GMT +8:45 East",
    "09:00E  Japan Standard Time",
    "09:30E  South Australia Standard Time",
    "10:00E  Guam Standard Time",
    "10:30E  GMT +10:30 East",
    "11:00E  Magadan, Solomon Is., New Caledonia",
    "11:30E  GMT +11:30 East",
    "12:00E  International Date Line East"};

namespace {

// The value of "key = value" in server.ini of the program folder, or "" when absent.
std::string serverSetting(const std::string& key) {
    std::ifstream in(paths::programDir() + "server.ini", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (equalsIgnoreCase(trim(line.substr(0, eq)), key)) return trim(line.substr(eq + 1));
    }
    return "";
}

std::string setting(const char* envName, const std::string& key, const std::string& fallback) {
    const char* env = std::getenv(envName);
    std::string v = env && *env ? trim(env) : serverSetting(key);
    return v.empty() ? fallback : v;
}

}  // namespace

std::string kxConstants::kxWebsite() {
    std::string site = setting("HORAVEL_SERVER_URL", "site", "https://www.orvantis.example");
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

std::string kxConstants::kxPlaceSearchPage() {
    std::string page = setting("HORAVEL_PLACE_SEARCH_URL", "place_search", "https://places.orvantis.example");
    while (!page.empty() && page.back() == '/') page.pop_back();
    return page;
}

std::string kxConstants::kxCampaignSite() {
    std::string site = setting("HORAVEL_CAMPAIGN_URL", "campaign_site", "https://match.orvantis.example");
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

std::string kxConstants::kxBrowserTestSite() {
    std::string site = setting("HORAVEL_BROWSER_TEST_URL", "browser_test_site", kxWebsite());
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

std::vector<std::string> kxConstants::kxBrowserTestPublicSites() {
    std::vector<std::string> sites;
    for (const std::string& site : split(setting("HORAVEL_BROWSER_TEST_PUBLIC", "browser_test_public",
                                                 "https://www.example.com/,https://www.example.org/,"
                                                 "https://www.example.net/,https://www.iana.org/"),
                                         ","))
        sites.push_back(trim(site));
    sites.resize(4);
    return sites;
}

std::string kxConstants::kxSupport() { return kxWebsite() + "/support"; }

std::string kxConstants::kxSupportEmail() {
    return setting("HORAVEL_SUPPORT_EMAIL", "support_email", "support@orvantis.example");
}

std::string kxConstants::kxSupportPhone() {
    return setting("HORAVEL_SUPPORT_PHONE", "support_phone", "+91 484 000 0000");
}

std::string kxConstants::kxHVLServerRoot() { return kxWebsite() + "/horavel_lite/"; }
std::string kxConstants::kxErrorSubmitPage() { return kxHVLServerRoot() + "error/post_error.php"; }
std::string kxConstants::kxCheckUpdates_URL() { return kxHVLServerRoot() + "update/updatelist.xml"; }

}  // namespace hv
