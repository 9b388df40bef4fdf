#include "promoview/PromoStart.h"

#include <filesystem>

#include "foundation/FormEncoding.h"
#include "promoview/AdsmConfig.h"
#include "promoview/PromoDecision.h"
#include "promoview/PromoReply.h"
#include "promoview/WebAddress.h"

namespace hv::promoview {

namespace {

StartResult nothing(std::string why) { return {StartResult::Nothing, std::move(why), {}}; }
StartResult errorBox(std::string text) { return {StartResult::ErrorBox, std::move(text), {}}; }

}  // namespace

StartResult startPromotion(const PromoArguments& args, const Fetcher& fetch, const ScreenSize& screen) {
    try {
        std::string refusal;
        const std::optional<std::string> path = configPath(args.productId, refusal);
        if (!path) return errorBox(refusal);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*path, ec)) return errorBox(kMissingConfigMessage);
        const ConfigValues config = readConfig(*path);
        if (!isWebAddress(config.apiUri)) return nothing("API_URI of adsm.conf is no http or https address");

        const std::string request =
            config.apiUri + "?pg=" + formEncode(config.prodGroup) + "&pid=" + formEncode(args.productId);
        const std::optional<std::string> reply = acceptReply(fetch(request));
        if (!reply) return nothing("no promotion from " + request);
        const std::vector<std::string> fields = splitFields(*reply);

        const Decision decision = decide(args, fields, config);
        if (!decision.due) return nothing("the promotion is not due");

        // Every field is checked before anything is written.
        if (fields.size() < 5)
            throw NumberError("The promotion reply has " + std::to_string(fields.size()) + " fields, too few.");
        const int width = parseNumber(fields[3], "the page width");
        const int height = parseNumber(fields[4], "the page height");
        if (!isWebAddress(fields[1])) return nothing("the promotion's address is no http or https address");
        const auto [screenWidth, screenHeight] = screen();
        if (width <= 0 || height <= 0 || width > screenWidth || height > screenHeight)
            return nothing("the page size " + fields[3] + " x " + fields[4] + " does not fit the screen");

        updateConfig(*path, {{"CURRENT_AD", std::to_string(decision.number)},
                             {"AD_FREQUENCY", std::to_string(decision.frequency)}});

        StartResult show{StartResult::Show, "", {}};
        ShowPlan& plan = show.plan;
        plan.configPath = *path;
        plan.pageUrl = fields[1] + "?hvlid=" + formEncode(args.installationId);
        plan.width = width;
        plan.height = height;
        plan.number = decision.number;
        plan.offersOptOut = args.offersOptOut();
        plan.writesOnClose = args.writesOnClose();
        return show;
    } catch (const std::exception& e) {
        return errorBox(e.what());
    }
}

bool recordClose(const ShowPlan& plan, bool optedOut, std::string* error) {
    if (!plan.writesOnClose) return true;
    try {
        updateConfig(plan.configPath, {{"CURRENT_AD", std::to_string(plan.number)}, {"SHOW_AD", optedOut ? "0" : "1"}});
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace hv::promoview
