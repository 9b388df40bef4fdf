#include "promoview/PromoDecision.h"

#include <charconv>
#include <climits>

namespace hv::promoview {

int parseNumber(std::string_view text, const std::string& what) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || ec != std::errc() || ptr != end || (text.front() == '+' && digits.front() == '-'))
        throw NumberError("\"" + std::string(text) + "\" is not a valid number (" + what + ").");
    return value;
}

Decision decide(const PromoArguments& args, const std::vector<std::string>& fields, const ConfigValues& config) {
    const int opens = parseNumber(args.openCount, "the open count");
    if (fields.size() < 3)
        throw NumberError("The promotion reply has " + std::to_string(fields.size()) + " fields, too few.");
    const int n = parseNumber(fields[0], "the promotion number");
    const int max = parseNumber(fields[2], "the promotion's most showings");

    // Counters are read when a test needs them; an installed file may leave one empty.
    auto counter = [](const std::string& text, const char* key) {
        return text.empty() ? 0 : parseNumber(text, std::string(key) + " of adsm.conf");
    };
    auto currentAd = [&] { return counter(config.currentAd, "CURRENT_AD"); };
    auto frequency = [&] { return counter(config.adFrequency, "AD_FREQUENCY"); };
    auto showAd = [&] { return counter(config.showAd, "SHOW_AD"); };
    auto afterOpens = [&] { return counter(config.showAdAfterSwOpen, "SHOW_AD_AFTERSWOPEN"); };

    bool due = false, restart = false;
    if (args.forced()) {
        due = true;
        restart = currentAd() < n;
    } else if (currentAd() < n && afterOpens() < opens) {
        due = restart = true;
    } else {
        due = showAd() == 1 && (max == 0 || frequency() < max) && afterOpens() < opens;
    }
    Decision d;
    d.due = due;
    d.number = n;
    if (due) {
        const int old = restart ? 0 : frequency();
        d.frequency = old == INT_MAX ? INT_MAX : old + 1;
    }
    return d;
}

}  // namespace hv::promoview
