#pragma once
// String values of the registry, kept in the INI store registry.ini (RegistryIni) under the two
// roots HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE. Reads give nothing for a missing key or value;
// changes that the store refuses raise InvalidArgumentError with "rc=<code>  key=<key>" (and
// "  value=<name>" for values), the codes being those of the registry: 2 not found, 5 refused
// (a key with sub-keys cannot be deleted; a store that cannot be read or written).
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class WinRegistry {
public:
    static constexpr int HKEY_CURRENT_USER = static_cast<int>(0x80000001u);
    static constexpr int HKEY_LOCAL_MACHINE = static_cast<int>(0x80000002u);
    static constexpr int REG_SUCCESS = 0;
    static constexpr int REG_NOTFOUND = 2;
    static constexpr int REG_ACCESSDENIED = 5;
    static constexpr int KEY_ALL_ACCESS = 0xF003F;
    static constexpr int KEY_READ = 0x20019;

    // Every operation raises InvalidArgumentError "hkey=<number>" for another root.
    static std::optional<std::string> readString(int hkey, const std::string& key, const std::string& valueName);
    static std::optional<std::map<std::string, std::string>> readStringValues(int hkey, const std::string& key);
    static std::optional<std::vector<std::string>> readStringSubKeys(int hkey, const std::string& key);
    static void createKey(int hkey, const std::string& key);
    // The key must exist.
    static void writeStringValue(int hkey, const std::string& key, const std::string& valueName,
                                 const std::string& value);
    static void deleteKey(int hkey, const std::string& key);
    static void deleteValue(int hkey, const std::string& key, const std::string& valueName);

    // The store's file; the per-user registry.ini unless set (tests, the file worker). An empty
    // text restores the default.
    static void setStorePath(const std::string& path);
    static std::string storePath();
};

}  // namespace hv
