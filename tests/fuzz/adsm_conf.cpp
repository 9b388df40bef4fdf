// libFuzzer entry point (seeds in corpus/adsm_conf, links hv_promoview): the pop-up's INI reader
// and writer over any adsm.conf text. A write must read back as written and leave every other value
// of the file as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "promoview/IniDocument.h"
#include "tests/fuzz/FuzzSupport.h"

using hv::fuzz::check;
using hv::promoview::IniDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = hv::fuzz::text(data, size);
    IniDocument doc(text);
    check(doc.text() == text);  // parsing keeps every byte

    const char* keys[] = {"API_URI", "CURRENT_AD", "AD_FREQUENCY", "SHOW_AD", "PROD_GROUP", "SHOW_AD_AFTERSWOPEN"};
    const auto otherBefore = IniDocument(text).value("Other", "CURRENT_AD");
    const auto uriBefore = doc.value("Config", "API_URI");
    doc.set("Config", "CURRENT_AD", "42");
    doc.set("config", "show_ad", "0");
    IniDocument reread(doc.text());
    check(reread.value("Config", "CURRENT_AD") == "42" && reread.value("CONFIG", "SHOW_AD") == "0");
    check(reread.value("Config", "API_URI") == uriBefore);
    check(reread.value("Other", "CURRENT_AD") == otherBefore);
    for (const char* key : keys) (void)reread.value("Config", key);
    return 0;
}
