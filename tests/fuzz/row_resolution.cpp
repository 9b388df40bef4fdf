// Resolving comma pieces of a row against resources: RC file, then a value of comma pieces. The
// resolved value grows only by what its pieces resolve to.
#include "foundation/KXUtils.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto& f = fuzz::Folders::get();
    const auto p = fuzz::parts(data, size, 2);
    f.write("program/DATA/LANG/ENG/HRVLENG.RC", p[0]);
    f.write("program/DATA/LANG/ENG/JOSTYL.KER", "");
    try {
        KXUtils u;
        const RCList rc = u.getRCDataArray("ENG");
        size_t longest = 0;
        for (const RCEntry& e : rc) longest = std::max(longest, e[1].size());
        std::vector<VendralOutput> rows{VendralOutput{"[K]", "RC", p[1], "", "", ""}};
        u.VendralOutputArray(rows, "ENG", 1, "REP");
        fuzz::check(rows[0].Value.size() <= (p[1].size() + 1) * (longest + 1) + 16);
    } catch (const std::exception&) {
    }
    return 0;
}
