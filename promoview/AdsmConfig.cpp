#include "promoview/AdsmConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "foundation/FileBytes.h"
#include "foundation/UserFolders.h"
#include "promoview/IniDocument.h"

namespace hv::promoview {

const char* const kMissingConfigMessage =
    "Missing Application Config File :\rRequired file \"adsm.conf\" is currupted or missing in the application path.";

namespace {

constexpr const char* kSection = "Config";

IniDocument load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + " cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw std::runtime_error(path + " cannot be read");
    return IniDocument(bytes.str());
}

}  // namespace

std::optional<std::string> configPath(const std::string& productId, std::string& refusal) {
    const std::string name = productId.size() > 3 ? productId.substr(0, productId.size() - 3) : "";
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
        refusal = "The product identifier \"" + productId + "\" names no folder of the application-data folder.";
        return std::nullopt;
    }
    return paths::namedUserFolder(name) + "adsm.conf";
}

ConfigValues readConfig(const std::string& path) {
    const IniDocument doc = load(path);
    auto get = [&](const char* key) { return doc.value(kSection, key).value_or(""); };
    // Read in the order the configuration lists them.
    ConfigValues v;
    v.apiUri = get("API_URI");
    v.currentAd = get("CURRENT_AD");
    v.adFrequency = get("AD_FREQUENCY");
    v.showAd = get("SHOW_AD");
    v.prodGroup = get("PROD_GROUP");
    v.showAdAfterSwOpen = get("SHOW_AD_AFTERSWOPEN");
    return v;
}

void updateConfig(const std::string& path, const std::map<std::string, std::string>& values) {
    IniDocument doc = load(path);
    for (const auto& [key, value] : values) doc.set(kSection, key, value);
    files::writeAll(path, doc.text());  // IoError is a std::runtime_error
}

}  // namespace hv::promoview
