// kxad.db as found on disk (its unscrambled text): the cache read never fails, starts with the
// header and keeps only whole records; the choice made from it names a picture of the promotion
// folder.
#include "app/Promotions.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    fuzz::Folders::get();
    const std::string text = fuzz::text(data, size);
    fuzz::Folders::get().write("user/kxad/kxad.db", KxTextFiles::Scramble(text));
    const PromotionChoice c = Promotions([] { return std::time_t(1700000000); }).choose();
    fuzz::check(startsWith(c.picture, Promotions::folder()) && c.picture.find("..") == std::string::npos);
    const Promotions::Rows rows = Promotions::readCache();
    fuzz::check(!rows.empty() && rows[0][0] == "KXAD");
    for (size_t i = 1; i < rows.size(); ++i) fuzz::check(rows[i].size() >= 5);
    return 0;
}
