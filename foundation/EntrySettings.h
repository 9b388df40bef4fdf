#pragma once
// The birth-data entry window's preferences: the form language and the map of per-language records
// loaded from Settings.dat, with the four operations the window runs on them. No widgets; the
// window holds one of these (or derives from it) and calls the operations in the order
// saveSettings, loadSettings, writeDefaultUserDefinedAyanamsa when it is built.
#include <map>
#include <string>

#include "foundation/HoravelSettings.h"

namespace hv {

class EntrySettings {
public:
    virtual ~EntrySettings() = default;

    // The language the form starts with: line 0 of Settings.dat once loaded.
    std::string FillFormForLanguage = "ENG";
    // The records by language code (field 0 upper-cased).
    std::map<std::string, HoravelSettings> horavelSettings;

    // Writes the default Settings.dat when the file does not exist; an existing file is never
    // touched. A failed write is reported by the writer.
    void saveSettings();

    // Reads Settings.dat: line 0 becomes FillFormForLanguage, every later line a record under its
    // code (a later line of the same code replaces an earlier one). A line the reader rejects (fewer
    // than 16 fields, a field that is not its number) is reported once through
    // Messages::showCriticalErrorMessage and its language gets the default record, so the later
    // languages still load.
    void loadSettings();

    // Rewrites the Settings.dat line of the form language from its record in horavelSettings; the
    // other lines, line 0 included, stay. A missing record or a file that gives no lines writes
    // nothing; such failures go to the error output.
    virtual void saveUpdatedSettings();

    // Writes the default Ayanamsa.dat when the file does not exist (an existing file, even an empty
    // one, stays). A failed write raises IoError to the caller.
    static void writeDefaultUserDefinedAyanamsa();
};

}  // namespace hv
