/*
 * Keeps the entry form's preferences in step with their files. Missing files are first written
 * from defaults, loading then fills the form language and the record map, and saving writes one
 * record back. The two settings writers catch failures and log them, while the Ayanamsa writer
 * lets them through to the caller.
 */
#include "foundation/EntrySettings.h"

#include <filesystem>
#include <iostream>

#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/SettingsDefaults.h"
#include "foundation/SettingsFile.h"

namespace hv {

namespace {
bool fileExists(const std::string& path) {
    std::error_code ec;
    // The error_code form does not throw; a path whose status cannot be read counts as absent.
    return std::filesystem::exists(path, ec);
}
}  // namespace

void EntrySettings::saveSettings() {
    try {
        if (fileExists(SettingsFile::path())) return;
        SettingsFile::writeLines(SettingsDefaults::settingsLines());
    } catch (const std::exception& e) {
        std::cerr << "saveSettings: " << e.what() << '\n';
    }
}

void EntrySettings::loadSettings() {
    const std::vector<std::string> lines = KxTextFiles::readFileIntoList(SettingsFile::path(), 1);
    if (lines.empty()) return;
    FillFormForLanguage = lines[0];
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = split(lines[i], ",");
        // Taken before parsing, so that a rejected line still tells which language needs the
        // default record.
        const std::string code = fields.empty() ? std::string() : toUpperAscii(fields[0]);
        HoravelSettings record;
        try {
            record = SettingsFile::parseLine(lines[i]);
        } catch (const std::exception& e) {
            Messages::showCriticalErrorMessage(e.what());
            // Without a code there is no language to give a default to, so the line is dropped.
            if (code.empty()) continue;
            record = SettingsDefaults::record(code);
        }
        horavelSettings[code] = record;
    }
}

void EntrySettings::saveUpdatedSettings() {
    try {
        // The key is the first three letters in upper case: "English" gives "ENG".
        const std::string code = substring(toUpperAscii(FillFormForLanguage), 0, 3);
        auto it = horavelSettings.find(code);
        if (it == horavelSettings.end()) {
            std::cerr << "saveUpdatedSettings: no settings record for " << code << '\n';
            return;
        }
        SettingsFile::replaceLanguageLine(code, SettingsFile::buildLine(code, it->second));
    } catch (const std::exception& e) {
        std::cerr << "saveUpdatedSettings: " << e.what() << '\n';
    }
}

void EntrySettings::writeDefaultUserDefinedAyanamsa() {
    const std::string path = SettingsDefaults::ayanamsaPath();
    if (fileExists(path)) return;
    files::writeAll(path, SettingsDefaults::ayanamsaLine());
}

}  // namespace hv
