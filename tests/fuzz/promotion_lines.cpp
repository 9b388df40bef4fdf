// The promotion list reply: every line that counts names a key of the nine codes and types 0 to 3.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "app/Promotions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    static const std::regex key("oa[a-z]{3}[0-3]");
    for (const hv::ServerPromotion& p : hv::Promotions::parse(reply))
        if (!std::regex_match(p.key(), key)) std::abort();
    return 0;
}
