#pragma once
// adsm.conf, the pop-up's own state: where it lies, its six values (section Config), and the
// writes of a showing and of a closed window, each one rewrite of the file by rename.
#include <map>
#include <optional>
#include <string>

namespace hv::promoview {

struct ConfigValues {
    std::string apiUri, currentAd, adFrequency, showAd, prodGroup, showAdAfterSwOpen;
};

// The file's path for a product identifier: the identifier less its last three characters names
// a folder of the user's application-data folder (the main program's own per-user folder for
// "HoravelLite"). A name that is empty, "." or "..", or holds "/" or "\" is refused: none, with
// `refusal` set.
std::optional<std::string> configPath(const std::string& productId, std::string& refusal);

// The text of the box shown when the file is missing.
extern const char* const kMissingConfigMessage;

// The six values (the empty text for a missing one). Raises std::runtime_error when the file
// cannot be read.
ConfigValues readConfig(const std::string& path);

// Sets the keys of section Config in the file as it is now, keeping every other line, and
// replaces it by rename. Raises std::runtime_error (the file is then unchanged).
void updateConfig(const std::string& path, const std::map<std::string, std::string>& values);

}  // namespace hv::promoview
