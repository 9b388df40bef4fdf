// The update reply as a server may send it: the user-type block, the stored Data, the captcha
// flag, the deletions of report data and the version lines. Nothing outside the report-data
// folders is ever deleted, and usertype.info keeps its client flags.
#include <stdlib.h>

#include <filesystem>

#include "app/UpdateCheck.h"
#include "foundation/KxStateFiles.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto& f = fuzz::Folders::get();
    ::setenv("HORAVEL_SERVER_URL", "http://127.0.0.1:1", 1);  // the personalities fetch is refused at once
    f.write("user/version.info", "1.0\r\n2.1\r\n3.0\r\n4.5");
    f.write("user/usertype.info", "1,0\r\n0,0\r\n1,1\r\n");
    f.write("user/keep.txt", "k");
    f.write("user/Reports/ENG/0/s/keep/a", "a");
    try {
        UpdateCheck::apply(fuzz::text(data, size));
    } catch (const std::exception&) {
    }
    fuzz::check(std::filesystem::exists(f.user() + "keep.txt"));
    fuzz::check(KxStateFiles::IsClientUserTypeSet(1) == 1 && KxStateFiles::IsClientUserTypeSet(2) == 0);
    for (const std::string name : {"", "..", "/x", "a/../../x", "../keep.txt"})
        fuzz::check(!UpdateCheck::entryInside(f.user() + "Reports/ENG/0/s/", name));
    return 0;
}
