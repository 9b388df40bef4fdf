// kxad.db as found on disk (unscrambled text): the cache read never fails and keeps whole records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Promotions.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        hv::paths::setOverride(hv::paths::Folder::User, "/tmp/hv-fuzz-kxad/");
        hv::paths::makeDirs(hv::Promotions::folder());
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    hv::KxTextFiles::writeFileFromString(text, hv::Promotions::cacheFile(), false);
    const hv::Promotions::Rows rows = hv::Promotions::readCache();
    if (rows.empty() || rows[0][0] != "KXAD") std::abort();
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].size() < 5) std::abort();
    return 0;
}
