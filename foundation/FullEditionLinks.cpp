#include "foundation/FullEditionLinks.h"

#include <array>

#include "foundation/InstallInfo.h"
#include "foundation/KxStateFiles.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

struct Page {
    const char* language;
    const char* page;
    const char* anchor;
};

constexpr std::array<Page, 9> kPages{{
    {"ENG", "professional/horoscope-software-with-remedies.php?cmpCode=HVLITE_Dataentry", ""},
    {"HIN", "business/hindi-kundli-software-with-remedies.php?cmpCode=HVLITE_Dataentry", "#hindi"},
    {"TAM", "business/tamil-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry", "#tamil"},
    {"TEL", "business/telugu-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry", "#telugu"},
    {"KAN", "business/kannada-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry", "#kannada"},
    {"MAL", "business/malayalam-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry", "#malayalam"},
    {"BEN", "business/horoscope-software-with-remedies.php?cmpCode=HVLITE_Dataentry", ""},
    {"MAR", "business/marathi-kundli-software-with-remedies.php?cmpCode=HVLITE_Dataentry", "#marathi"},
    {"ORI", "business/oriya-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry", "#oriya"},
}};

std::string site() { return kxConstants::kxWebsite() + "/"; }

}  // namespace

std::string FullEditionLinks::getDefaultAdLink(const std::string& language, int userType) {
    const std::string key = language + std::to_string(userType);
    // The key's entry among ENG0 ... ORI0, ENG1 ... ORI3; none falls back to ENG0.
    const Page* page = &kPages[0];
    int type = 0;
    bool found = false;
    for (int t = 0; t <= 3 && !found; ++t) {
        for (const Page& p : kPages) {
            if (key == std::string(p.language) + std::to_string(t)) {
                page = &p;
                type = t;
                found = true;
                break;
            }
        }
    }
    const std::string client = KxStateFiles::GetDownloadedClientCode("Multiple");
    const std::string id = InstallInfo::installationId();
    const std::string lang = page->language;
    if (lang == "KAN" && type == 0)
        return site() + "business/kannada-astrology-software-with-remedies.php?" + client + "&hvlid=" + id + page->anchor;
    if (lang == "KAN" && type == 3) return site() + page->page + client + page->anchor;
    return site() + page->page + client + "&hvlid=" + id + page->anchor;
}

std::string FullEditionLinks::getDefaultAdLink(const std::string& language) {
    std::string page = "professional/horoscope-software-with-remedies.php";
    if (language == "MAL") page = "bureau-astrology/orvantis-horavel-horoscope-malayalam.php";
    if (language == "TAM") page = "bureau-astrology/orvantis-horavel-horoscope-tamil.php";
    return site() + page + KxStateFiles::GetDownloadedClientCode("Single") + "&hvlid=" + InstallInfo::installationId();
}

std::string FullEditionLinks::getDefaultAdLink() {
    return getDefaultAdLink(KxStateFiles::getDefaultLanguageFromSettingsFile());
}

// kxConstants' link members are defined beside what they forward to, so that kxConstants itself
// depends on nothing but the folder layer (and the state files, which read kxConstants' folders
// through that layer too, do not depend on kxConstants).
std::string kxConstants::getDefaultAdLink(const std::string& language, int userType) {
    return FullEditionLinks::getDefaultAdLink(language, userType);
}
std::string kxConstants::getDefaultAdLink(const std::string& language) { return FullEditionLinks::getDefaultAdLink(language); }
std::string kxConstants::getDefaultAdLink() { return FullEditionLinks::getDefaultAdLink(); }

}  // namespace hv
