// The promotion list reply: every line that counts names a key of the nine codes and the types 0
// to 3, and web addresses only.
#include <regex>

#include "app/Promotions.h"
#include "foundation/JavaText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    static const std::regex key("oa(eng|mal|tam|hin|tel|kan|mar|ben|ori)[0-3]");
    for (const ServerPromotion& p : Promotions::parse(fuzz::text(data, size))) {
        fuzz::check(std::regex_match(p.key(), key));
        for (const std::string* a : {&p.url, &p.target})
            fuzz::check(startsWith(toLowerAscii(*a), "http://") || startsWith(toLowerAscii(*a), "https://"));
    }
    return 0;
}
