// The scrambles: the main one is an involution over every byte; the calendar and the extended
// ones read any bytes.
#include "foundation/KxTextFiles.h"
#include "foundation/Scramble.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const std::string bytes = fuzz::text(data, size);
    fuzz::check(KxTextFiles::Scramble(KxTextFiles::Scramble(bytes)) == bytes);
    KxTextFiles::CalScrambler(bytes);
    KxTextFiles::ExScrambler(bytes);
    KxTextFiles::isScrambled(bytes);
    if (size > 0) {
        scramble::xorKeepingLineEnds(bytes, data[0]);
        scramble::xorFiltered(bytes, data[0]);
    }
    return 0;
}
