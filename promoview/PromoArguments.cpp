#include "promoview/PromoArguments.h"

namespace hv::promoview {

PromoArguments PromoArguments::from(const std::vector<std::string>& args) {
    PromoArguments a;
    if (args.size() > 0) a.productId = args[0];
    if (args.size() > 1) a.openCount = args[1];
    if (args.size() > 2) a.installationId = args[2];
    if (args.size() > 3) a.mode = args[3];
    return a;
}

}  // namespace hv::promoview
