// The state files of the per-user folder: the open count, version info, client code, history and
// user types, and a flag written back (which must keep the other lines).
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto& f = fuzz::Folders::get();
    const std::string bytes = fuzz::text(data, size);
    for (const char* name : {"SWOPCNT.DAT", "version.info", "DLClient.xml", "userhistory.log", "usertype.info"})
        f.write(std::string("user/") + name, bytes);
    try {
        KxStateFiles::GetAppOpenedCount();
        KxStateFiles::GetAppVersionInfo();
        KxStateFiles::GetDownloadedClientCode("Single");
        KxStateFiles::GetUserHistoryFile();
        KxStateFiles::GetUserType();
        KxStateFiles::getLanguage(bytes.substr(0, 12));
        const int type = size % 4;
        const int server = KxStateFiles::IsServerUserTypeSet(type == 1 ? 2 : 1);
        KxStateFiles::SetClientUserType(type);
        // Setting one flag changes no other user type's flag.
        fuzz::check(KxStateFiles::IsServerUserTypeSet(type == 1 ? 2 : 1) == server);
    } catch (const std::exception&) {
    }
    return 0;
}
