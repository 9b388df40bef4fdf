// The e-mail check accepts exactly what its pattern matches (compared on short texts, where the
// backtracking match stays quick).
#include <regex>

#include "foundation/Url.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = hv::fuzz::text(data, size);
    const bool valid = hv::Url::emailValidate(text);
    if (size <= 24) {
        static const std::regex pattern("[A-Za-z0-9_.-]+@([A-Za-z0-9-]+\\.)+([A-Za-z0-9]{2,4})+");
        hv::fuzz::check(valid == std::regex_match(text, pattern));
    }
    return 0;
}
