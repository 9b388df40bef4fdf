/*
 * Runs settings windows without the real entry window and exposes what they changed: the file
 * text, the messages shown and the calls made on the host. A test creates SettingsSandbox first,
 * so that the settings file exists before a form reads it, and then passes a FakeHost to the form.
 * The host's records and the file both start from SettingsDefaults but are separate copies, so a
 * test has to check each of them.
 */
#pragma once
// A sandbox with the default Settings.dat, recorded messages and a stand-in for the entry window.
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/settings/PreferencesHost.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/SettingsDefaults.h"
#include "foundation/SettingsFile.h"
#include "foundation/FileBytes.h"
#include "tests/support/Sandbox.h"

namespace hv::test {

struct CountingAds : settings::AdRefresher {
    int calls = 0;
    void adjustAds() override { ++calls; }
};

struct FakeHost : settings::PreferencesHost {
    std::map<std::string, HoravelSettings> records;
    // One list for all the recorded calls, so their order across different methods can be checked
    // too.
    std::vector<std::string> calls;
    CountingAds counting;
    FakeHost() {
        for (const std::string& code : SettingsDefaults::languages()) records[code] = SettingsDefaults::record(code);
    }
    // The pointer leads into the map, so what a form writes through it shows up in records. An
    // unknown code gives null and adds no entry.
    HoravelSettings* record(const std::string& code) override {
        const auto it = records.find(code);
        return it == records.end() ? nullptr : &it->second;
    }
    void selectLanguage(const std::string& name) override { calls.push_back("language " + name); }
    void selectChartStyle(const std::string& style) override { calls.push_back("style " + style); }
    void setFormLanguage() override { calls.push_back("form"); }
    settings::AdRefresher& ads() override { return counting; }
};

struct SettingsSandbox {
    Sandbox box;
    // Mutable so that the const shown() can read the entries through it.
    mutable ScopedRecordingSink messages;
    // The sandbox is declared first and so exists before this writes the file.
    SettingsSandbox() { SettingsFile::writeLines(SettingsDefaults::settingsLines()); }
    std::vector<std::string> lines() const { return KxTextFiles::readFileIntoList(SettingsFile::path(), 1); }
    std::string bytes() const { return files::readAll(SettingsFile::path()); }
    // The texts of the boxes and questions shown, in order.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& e : messages->entries()) out.push_back(e.text);
        return out;
    }
};

// Saves a picture of the widget into HV_SHOT_DIR when that is set (scripts/show-settings-windows.sh).
inline void saveShot(QWidget* w, const char* name) {
    if (const char* dir = std::getenv("HV_SHOT_DIR"))
        w->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromLatin1(name) + ".png");
}

}  // namespace hv::test
