#pragma once
// The entry window's online worker: one pass of update check (unless switched off) and
// promotions. The pass computes the panel's picture, its link and the captcha flag and hands them
// to the target, which carries them to the GUI thread; adjustAds makes the same choice on the
// calling thread (the preferences' Save, on the GUI thread).
#include <atomic>

#include "app/OnlineWorker.h"
#include "app/Promotions.h"

namespace hv {

class AdThread : public OnlineWorker {
public:
    explicit AdThread(Promotions::Clock clock = {});
    void run(AdPanelTarget& target, bool checkUpdates) override;
    void cancel() override { cancelled_ = true; }

    void adjustAds(AdPanelTarget& target) const;
    // False once the update request failed in this pass.
    bool isNet() const { return isNet_; }

private:
    void pass(AdPanelTarget& target, bool checkUpdates);
    Promotions promotions_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> isNet_{true};
};

}  // namespace hv
