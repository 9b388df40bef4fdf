// The terms window's RTF reader (Terms.DAT of the program folder).
#include "app/RtfReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hv::RtfReader::toHtml(hv::fuzz::text(data, size));
    return 0;
}
