#pragma once
// The registry store of the system: the INI file registry.ini in the per-user folder, one section
// per key path ("[HKEY_CURRENT_USER\Software\...]"), one "name=value" entry per string value. In
// names and values a backslash, "=", ";", "[", CR and LF are escaped ("\\", "\=", "\;", "\[",
// "\r", "\n"); key paths compare ignoring ASCII case, as registry keys do. A key exists when its
// section or a section below it exists. The file worker is given the path of the same file.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

class RegistryIni {
public:
    struct Section {
        std::string key;
        std::vector<std::pair<std::string, std::string>> values;
    };

    // kxAppDataPath + "registry.ini".
    static std::string defaultPath();

    // The store of a file; a missing file is an empty store, an unreadable one raises IoError.
    static RegistryIni load(const std::string& path);
    // Replaces the file through a renamed new file; raises IoError. Every line and byte of the file
    // that the store does not change stays as written (comments, blank lines, line ends, values
    // with any byte, NUL included). A key path holding CR or LF raises InvalidArgumentError.
    void save(const std::string& path) const;

    // The section of exactly this key, or null.
    Section* find(std::string_view key);
    const Section* find(std::string_view key) const;
    // The section of the key, added at the end when absent.
    Section& ensure(std::string_view key);
    // The key has a section or a section below it.
    bool hasKey(std::string_view key) const;
    // The names of the keys directly below the key, in file order, each once.
    std::vector<std::string> subKeyNames(std::string_view key) const;
    // Removes the section of the key; true when there was one.
    bool remove(std::string_view key);

    // The value of a name in a section, or none.
    static const std::string* valueOf(const Section& section, std::string_view name);

    std::vector<Section> sections;
};

}  // namespace hv
