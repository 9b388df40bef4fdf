#pragma once
// The pop-up's command line: product identifier, open count, installation identifier and the
// display mode, all positional; a missing argument is the empty text.
#include <optional>
#include <string>
#include <vector>

namespace hv::promoview {

struct PromoArguments {
    std::string productId;       // "HoravelLite" + the language code: pid, and the folder name
    std::string openCount;       // how many times the main program was opened (a decimal text)
    std::string installationId;  // appended to the page address as hvlid
    std::optional<std::string> mode;  // "True", "False", or none

    static PromoArguments from(const std::vector<std::string>& args);  // argv[1...]

    // "True": shown whatever the counters say, no opt-out, nothing written on close.
    bool forced() const { return mode && *mode == "True"; }
    // The opt-out button is offered only at start-up ("False").
    bool offersOptOut() const { return mode && *mode == "False"; }
    // Closing records the showing and the opt-out choice with "False" or without a fourth argument.
    bool writesOnClose() const { return !mode || *mode == "False"; }
};

}  // namespace hv::promoview
