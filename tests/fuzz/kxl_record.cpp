// The birth-data file (*.KXL): its bytes decoded, the record parsed, and a parsed record written
// back and parsed again.
#include "app/BirthDataFile.h"
#include "app/FormRecord.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = hv::FormRecord::unquoted(hv::BirthDataFile::decode(hv::fuzz::text(data, size)));
    if (const auto record = hv::FormRecord::parse(text)) {
        hv::FormSnapshot form;
        form.name = record->name;
        form.place = record->place;
        hv::FormRecord::parse(hv::FormRecord::write(form));
    }
    return 0;
}
