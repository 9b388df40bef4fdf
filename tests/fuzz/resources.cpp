// The resource, style, data-block and template files of a language, and filling rows of every
// kind into a template: RC file, data file, template file and one row's type, key and value.
#include "foundation/KXUtils.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    const auto& f = fuzz::Folders::get();
    const auto p = fuzz::parts(data, size, 6);
    f.write("program/DATA/LANG/ENG/HRVLENG.RC", p[0]);
    f.write("program/DATA/LANG/ENG/JOSTYL.KER", p[0]);
    f.write("program/DATA/LANG/ENG/JOGBIT.DAT", p[1]);
    f.write("program/DATA/TPL/TEMPLATES.REP", p[2]);
    f.write("program/DATA/STYLE/STYLE_REP.RC", p[0]);
    try {
        KXUtils u;
        const RCList rc = u.getRCDataArray("ENG");
        KxResources::getRCString(rc, p[4]);
        u.getDataFileArrayList("JOGBIT.DAT", "ENG");
        u.getDataStringFromFile(p[4], f.data() + "LANG/ENG/JOGBIT.DAT");
        const TemplateMap sections = u.getTemplateFileArrayList("TEMPLATES.REP");
        std::vector<std::string> templates;
        for (const auto& [name, text] : sections) templates.push_back(text);
        static const char* const kTypes[] = {"RC", "DT", "ME", "RW", "CM"};
        std::vector<VendralOutput> rows{VendralOutput{p[3], kTypes[size % 5], p[4], "JOGBIT.DAT", p[5], ""},
                                        VendralOutput{p[4], "RW", p[5], "", "", size % 2 ? p[3] : ""}};
        u.VendralOutputArray(rows, "ENG", 1, "REP");
        KxResources::ReplaceContent(rows, templates, "REP");
        KxResources::ReplaceME(p[3], p[5], rc);
    } catch (const std::exception&) {
    }
    return 0;
}
