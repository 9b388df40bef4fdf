#pragma once
// The process-wide cache of parsed data files: each file is read and parsed once, kept under its
// path and a kind (the same file may be kept parsed two ways), and read again when its size or
// modification time differs from those it had when it was read, so an edited file is seen. A load
// that gives no value (a file that could not be read) is not kept, so it is tried, and reported,
// again. Safe for the report thread beside the window thread and for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hv {

class ResourceCache {
public:
    // The stamp of a file: its size and modification time, and its identity, since a file
    // replaced by a rename within one clock tick may keep both; none for a file that is not there.
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;  // nanoseconds
        std::uintmax_t device = 0, inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const std::string& path);

    static ResourceCache& process();

    // The value kept for (kind, path) while the file keeps its stamp; otherwise load() makes it,
    // and it is kept unless null. load runs outside the lock.
    template <typename T>
    std::shared_ptr<const T> get(const std::string& kind, const std::string& path,
                                 const std::function<std::shared_ptr<const T>()>& load) {
        return std::static_pointer_cast<const T>(getErased(kind, path, [&] { return load(); }));
    }

    // Forgets everything (tests that rewrite a file within the stamp's resolution).
    void clear();

private:
    std::shared_ptr<const void> getErased(const std::string& kind, const std::string& path,
                                          const std::function<std::shared_ptr<const void>()>& load);
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const void> value;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace hv
