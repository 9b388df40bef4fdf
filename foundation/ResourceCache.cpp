#include "foundation/ResourceCache.h"

#include <sys/stat.h>

namespace hv {

ResourceCache::Stamp ResourceCache::stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, static_cast<std::uintmax_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            static_cast<std::uintmax_t>(st.st_dev), static_cast<std::uintmax_t>(st.st_ino)};
}

ResourceCache& ResourceCache::process() {
    static ResourceCache cache;
    return cache;
}

void ResourceCache::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

std::shared_ptr<const void> ResourceCache::getErased(const std::string& kind, const std::string& path,
                                                     const std::function<std::shared_ptr<const void>()>& load) {
    const std::string key = kind + '\n' + path;
    // The stamp is taken before the read: a file changed while it is read is read again next time.
    const Stamp stamp = stampOf(path);
    {
        std::lock_guard lock(mutex_);
        const auto it = entries_.find(key);
        if (it != entries_.end() && stamp.exists && it->second.stamp == stamp) return it->second.value;
    }
    std::shared_ptr<const void> value = load();
    std::lock_guard lock(mutex_);
    if (value && stamp.exists)
        entries_[key] = {stamp, value};
    else
        entries_.erase(key);
    return value;
}

}  // namespace hv
