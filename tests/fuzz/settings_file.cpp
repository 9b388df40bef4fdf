// Settings.dat: a line of the settings file, and the file read for a language and the interface.
#include "foundation/SettingsFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto& f = fuzz::Folders::get();
    const std::string bytes = fuzz::text(data, size);
    try {
        SettingsFile::parseLine(bytes);
    } catch (const std::exception&) {
    }
    f.write("user/Settings.dat", bytes);
    try {
        SettingsFile::readForLanguage("ENG");
        SettingsFile::readInterfaceLanguage();
    } catch (const std::exception&) {
    }
    return 0;
}
