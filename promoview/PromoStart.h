#pragma once
// One run of the pop-up without its window: adsm.conf, the request, the reply, the decision, the
// checks of the reply's fields and the counters of a showing; then, when the window closes, the
// record of the showing and of the user's choice.
#include <functional>
#include <string>
#include <utility>

#include "promoview/PromoArguments.h"

namespace hv::promoview {

struct ShowPlan {
    std::string configPath;
    std::string pageUrl;  // field 1 + "?hvlid=" + the form-encoded installation identifier
    int width = 0, height = 0;  // the page area
    int number = 0;             // the promotion being shown
    bool offersOptOut = false;
    bool writesOnClose = false;
};

struct StartResult {
    enum Kind { Nothing, ErrorBox, Show };
    Kind kind = Nothing;
    std::string message;  // the box's text, or why nothing is shown
    ShowPlan plan;
};

// The body of a GET, or "" when there is none; raises when no HTTP client can be set up.
using Fetcher = std::function<std::string(const std::string& address)>;
// The size of the screen the window would be shown on; asked only for a promotion that is due.
using ScreenSize = std::function<std::pair<int, int>()>;

// Everything before the window: a promotion that is due, with all five fields sound, has its
// showing recorded in adsm.conf (CURRENT_AD, AD_FREQUENCY) and comes back as Show; nothing is
// written in any other case.
StartResult startPromotion(const PromoArguments& args, const Fetcher& fetch, const ScreenSize& screen);

// After the window closed: with "False" or without a fourth argument, writes CURRENT_AD = the
// promotion shown and SHOW_AD = "0" after the opt-out, else "1". False with `error` when the file
// could not be written.
bool recordClose(const ShowPlan& plan, bool optedOut, std::string* error = nullptr);

}  // namespace hv::promoview
