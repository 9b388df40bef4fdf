// The update reply as the server might send it: user-type block, Data, deletions, versions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/UpdateCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    // Deletion names only: the rest of the reply writes files and fetches.
    (void)hv::UpdateCheck::entryInside("/nonexistent/Reports/ENG/0/s/", reply);
    return 0;
}
