#include "app/PromotionLauncher.h"

#include "app/FormSettings.h"
#include "foundation/InstallInfo.h"
#include "foundation/KxStateFiles.h"
#include "foundation/Paths.h"
#include "platform/system/ProcessLauncher.h"

namespace hv {

std::vector<std::string> PromotionLauncher::arguments(const std::string& language, int openCount,
                                                      const std::string& installationId, bool showNow) {
    return {"HoravelLite" + language, std::to_string(openCount), installationId, showNow ? "True" : "False"};
}

std::string PromotionLauncher::interfaceLanguage() {
    return FormSettings::interfaceLanguage(KxStateFiles::getDefaultLanguageFromSettingsFile());
}

std::string PromotionLauncher::program() { return paths::programDir() + "promoview"; }

void PromotionLauncher::start(int openCount, bool showNow) {
    try {
        std::string id;
        try {
            id = InstallInfo::installationId();
        } catch (const std::exception&) {
        }
        platform::startDetached(program(), arguments(interfaceLanguage(), openCount, id, showNow), paths::programDir());
    } catch (const std::exception&) {
        // The pop-up is optional: the program goes on without it.
    }
}

}  // namespace hv
