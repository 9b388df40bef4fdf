// libFuzzer entry point (seeds in corpus/promo_reply, links hv_promoview): the ad service's reply
// as the pop-up reads it (NUL cut per piece, acceptance, the field split), and the decision over its
// fields.
#include <cstddef>
#include <cstdint>
#include <string>

#include "promoview/PromoDecision.h"
#include "promoview/PromoReply.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace hv::promoview;
using hv::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body = cutAtNulPerPiece(hv::fuzz::text(data, size));
    check(body.find('\0') == std::string::npos);
    const std::optional<std::string> reply = acceptReply(body);
    const std::vector<std::string> fields = splitFields(reply ? *reply : body);
    size_t total = 0;
    for (const std::string& f : fields) total += f.size();
    check(total <= body.size() && fields.size() <= body.size() + 1);
    try {
        (void)decide(PromoArguments::from({"HoravelLiteENG", "4", "", "False"}), fields,
                     ConfigValues{"http://a/", "1", "2", "1", "G", "3"});
    } catch (const NumberError&) {
    }
    return 0;
}
