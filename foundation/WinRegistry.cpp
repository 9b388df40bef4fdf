#include "foundation/WinRegistry.h"

#include <mutex>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/RegistryIni.h"

namespace hv {

namespace {

// One change at a time within the process; the path has its own lock.
std::mutex& storeMutex() {
    static std::mutex m;
    return m;
}
std::mutex& pathMutex() {
    static std::mutex m;
    return m;
}
std::string& storePathOverride() {
    static std::string p;
    return p;
}

// The section name of a key: the root's name, a backslash and the key.
std::string sectionOf(int hkey, const std::string& key) {
    if (hkey == WinRegistry::HKEY_CURRENT_USER) return "HKEY_CURRENT_USER\\" + key;
    if (hkey == WinRegistry::HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE\\" + key;
    throw InvalidArgumentError("hkey=" + std::to_string(hkey));
}

[[noreturn]] void fail(int rc, const std::string& key) {
    throw InvalidArgumentError("rc=" + std::to_string(rc) + "  key=" + key);
}
[[noreturn]] void fail(int rc, const std::string& key, const std::string& valueName) {
    throw InvalidArgumentError("rc=" + std::to_string(rc) + "  key=" + key + "  value=" + valueName);
}

// The store for a read; an unreadable store reads as empty, so reads find nothing.
RegistryIni loadForRead() {
    try {
        return RegistryIni::load(WinRegistry::storePath());
    } catch (const IoError&) {
        return RegistryIni();
    }
}

// Loads, changes and saves the store; a store that cannot be read is never rewritten.
template <typename Change, typename Fail>
void modify(Change change, Fail onRefused) {
    RegistryIni store;
    try {
        store = RegistryIni::load(WinRegistry::storePath());
    } catch (const IoError&) {
        onRefused(WinRegistry::REG_ACCESSDENIED);
    }
    const int rc = change(store);
    if (rc != WinRegistry::REG_SUCCESS) onRefused(rc);
    try {
        store.save(WinRegistry::storePath());
    } catch (const IoError&) {
        onRefused(WinRegistry::REG_ACCESSDENIED);
    }
}

}  // namespace

void WinRegistry::setStorePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(pathMutex());
    storePathOverride() = path;
}

std::string WinRegistry::storePath() {
    {
        std::lock_guard<std::mutex> lock(pathMutex());
        if (!storePathOverride().empty()) return storePathOverride();
    }
    return RegistryIni::defaultPath();
}

std::optional<std::string> WinRegistry::readString(int hkey, const std::string& key, const std::string& valueName) {
    const std::string section = sectionOf(hkey, key);
    const RegistryIni store = loadForRead();
    const RegistryIni::Section* s = store.find(section);
    if (!s) return std::nullopt;
    const std::string* v = RegistryIni::valueOf(*s, valueName);
    if (!v) return std::nullopt;
    return *v;
}

std::optional<std::map<std::string, std::string>> WinRegistry::readStringValues(int hkey, const std::string& key) {
    const std::string section = sectionOf(hkey, key);
    const RegistryIni store = loadForRead();
    if (!store.hasKey(section)) return std::nullopt;
    std::map<std::string, std::string> values;
    if (const RegistryIni::Section* s = store.find(section))
        for (const auto& [name, value] : s->values) values[name] = value;
    return values;
}

std::optional<std::vector<std::string>> WinRegistry::readStringSubKeys(int hkey, const std::string& key) {
    const std::string section = sectionOf(hkey, key);
    const RegistryIni store = loadForRead();
    if (!store.hasKey(section)) return std::nullopt;
    return store.subKeyNames(section);
}

void WinRegistry::createKey(int hkey, const std::string& key) {
    const std::string section = sectionOf(hkey, key);
    std::lock_guard<std::mutex> lock(storeMutex());
    modify(
        [&](RegistryIni& store) {
            store.ensure(section);
            return REG_SUCCESS;
        },
        [&](int rc) { fail(rc, key); });
}

void WinRegistry::writeStringValue(int hkey, const std::string& key, const std::string& valueName,
                                   const std::string& value) {
    const std::string section = sectionOf(hkey, key);
    std::lock_guard<std::mutex> lock(storeMutex());
    modify(
        [&](RegistryIni& store) {
            if (!store.hasKey(section)) return REG_NOTFOUND;
            RegistryIni::Section& s = store.ensure(section);
            for (auto& [name, v] : s.values) {
                if (equalsIgnoreCase(name, valueName)) {
                    v = value;
                    return REG_SUCCESS;
                }
            }
            s.values.emplace_back(valueName, value);
            return REG_SUCCESS;
        },
        [&](int rc) { fail(rc, key, valueName); });
}

void WinRegistry::deleteKey(int hkey, const std::string& key) {
    const std::string section = sectionOf(hkey, key);
    std::lock_guard<std::mutex> lock(storeMutex());
    modify(
        [&](RegistryIni& store) {
            if (!store.hasKey(section)) return REG_NOTFOUND;
            if (!store.subKeyNames(section).empty()) return REG_ACCESSDENIED;
            store.remove(section);
            return REG_SUCCESS;
        },
        [&](int rc) { fail(rc, key); });
}

void WinRegistry::deleteValue(int hkey, const std::string& key, const std::string& valueName) {
    const std::string section = sectionOf(hkey, key);
    std::lock_guard<std::mutex> lock(storeMutex());
    modify(
        [&](RegistryIni& store) {
            RegistryIni::Section* s = store.find(section);
            if (!s) return REG_NOTFOUND;
            for (auto it = s->values.begin(); it != s->values.end(); ++it) {
                if (equalsIgnoreCase(it->first, valueName)) {
                    s->values.erase(it);
                    return REG_SUCCESS;
                }
            }
            return REG_NOTFOUND;
        },
        [&](int rc) { fail(rc, key, valueName); });
}

}  // namespace hv
