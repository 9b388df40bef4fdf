#include "app/OnlineWorker.h"

#include "foundation/Messages.h"

namespace hv {

OnlineWorkerThread::OnlineWorkerThread(std::unique_ptr<OnlineWorker> worker, AdPanelTarget& target, bool checkUpdates)
    : worker_(std::move(worker)) {
    OnlineWorker* w = worker_.get();
    thread_ = std::thread([w, &target, checkUpdates] {
        try {
            if (w) w->run(target, checkUpdates);
        } catch (const std::exception& e) {
            Messages::showCriticalErrorMessage(e.what());
        } catch (...) {
            Messages::showCriticalErrorMessage("Unknown error in the online services");
        }
    });
}

OnlineWorkerThread::~OnlineWorkerThread() {
    if (worker_) worker_->cancel();
    if (thread_.joinable()) thread_.join();
}

}  // namespace hv
