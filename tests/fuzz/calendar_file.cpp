// A regional calendar file: one year line read into a record, and a date looked up in the file.
#include "foundation/Calendar.h"
#include "foundation/KXUtils.h"
#include "foundation/KxTextFiles.h"
#include "foundation/kxConstants.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto& f = fuzz::Folders::get();
    const std::string bytes = fuzz::text(data, size);
    TYearRecord record;
    KXUtils::StuffYearRecord(bytes, record);
    const std::string path = KxCalendarData::calendarFilePath("ENG", 1);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << KxTextFiles::CalScrambler(bytes);
    try {
        KXUtils u;
        u.findRegionalDate(Calendar(2015, Calendar::JUNE, 1), "ENG", 1);
    } catch (const std::exception&) {
    }
    (void)f;
    return 0;
}
