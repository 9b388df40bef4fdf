#pragma once
// Whether a promotion is due, from the reply's number and limit, the open count, the mode and the
// counters of adsm.conf, and the counters a showing writes.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "promoview/AdsmConfig.h"
#include "promoview/PromoArguments.h"

namespace hv::promoview {

// A text that must be a number and is not one; the message names it.
class NumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A decimal integer of 32 bits with an optional sign; otherwise NumberError naming `what`.
int parseNumber(std::string_view text, const std::string& what);

struct Decision {
    bool due = false;
    int number = 0;     // the promotion's number (field 0): the new CURRENT_AD
    int frequency = 0;  // the new AD_FREQUENCY when due: the old one (0 for a newer promotion) + 1
};

// Reads the open count, field 0 and field 2 first, then the counters only as far as the tests
// need them (an empty counter counts as 0):
// - "True": due; a newer promotion (CURRENT_AD < n) starts its frequency again;
// - else a newer promotion after more than SHOW_AD_AFTERSWOPEN opens: due, frequency again;
// - else due when SHOW_AD = 1, the limit (0 none) is not reached and the opens are enough.
// Raises NumberError for a text that is no number, or a reply of fewer than three fields.
Decision decide(const PromoArguments& args, const std::vector<std::string>& fields, const ConfigValues& config);

}  // namespace hv::promoview
