// The birth-data record that the report run hands the viewer.
#include "platform/viewer/BirthRecord.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hv::viewer::BirthRecord::parse(hv::fuzz::text(data, size));
    return 0;
}
