// The number parsers and the decimal text: every double the parser reads prints back to a text
// that reads as the same double.
#include <cmath>

#include "foundation/JavaText.h"
#include "foundation/KxListText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const std::string bytes = fuzz::text(data, size);
    try {
        parseInt(bytes);
    } catch (const std::exception&) {
    }
    try {
        parseLong(bytes);
    } catch (const std::exception&) {
    }
    try {
        const double v = parseDouble(bytes);
        if (!std::isnan(v)) fuzz::check(parseDouble(doubleToString(v)) == v);
        toInt(v);
    } catch (const std::exception&) {
    }
    return 0;
}
