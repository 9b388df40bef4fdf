/*
 * Runs one online pass that another thread can stop: the update request settles isNet_, isNet_
 * tells the promotions whether they may refresh, and the choice made from them goes to the panel.
 * cancelled_ is tested between the steps, and since nothing resets it, a cancelled object stays
 * cancelled.
 */
#include "app/AdThread.h"

#include "app/UpdateCheck.h"
#include "app/UpdateStart.h"
#include "foundation/HttpClient.h"

namespace hv {

AdThread::AdThread(Promotions::Clock clock) : promotions_(std::move(clock)) {}

void AdThread::run(AdPanelTarget& target, bool checkUpdates) {
    HttpClient::setCancelFlag(&cancelled_);
    try {
        pass(target, checkUpdates);
    } catch (const std::exception&) {
        // A failure ends the pass without a message of its own; the panel keeps what it shows.
    }
    // Also reached after a caught exception, so the client does not keep a pointer to this
    // object's flag.
    HttpClient::setCancelFlag(nullptr);
}

void AdThread::pass(AdPanelTarget& target, bool checkUpdates) {
    if (checkUpdates && !cancelled_) {
        const UpdateCheck::Outcome out = UpdateCheck::run();
        isNet_ = out.reached;
        if (out.captcha) target.setShowCaptcha(isNet_ && *out.captcha);
        if (out.updates && !cancelled_ &&
            UpdateStart::run([&target](int code) { target.endProgram(code); }))
            return;  // the program is ending
    }
    if (cancelled_) return;
    promotions_.refresh(isNet_ && !cancelled_);
    if (!cancelled_) adjustAds(target);
}

void AdThread::adjustAds(AdPanelTarget& target) const {
    const PromotionChoice c = promotions_.choose();
    target.showAdPicture(c.picture);
    target.setCurrentAdTarget(c.link);
}

}  // namespace hv
