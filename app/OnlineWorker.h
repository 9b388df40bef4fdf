#pragma once
// The entry window's online-services worker behind an interface: one pass on a thread of its own
// (update check unless switched off, then the promotion shown in the advertisement panel). The
// worker never touches a widget: it reaches the window only through AdPanelTarget, whose picture
// and link calls are carried out on the GUI thread and whose captcha flag is atomic.
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace hv {

class AdPanelTarget {
public:
    virtual ~AdPanelTarget() = default;
    // A picture file to show in the advertisement panel (queued to the GUI thread).
    virtual void showAdPicture(const std::string& path) = 0;
    // The link a click on the panel opens (queued to the GUI thread).
    virtual void setCurrentAdTarget(const std::string& link) = 0;
    // Whether the report viewer is asked for its captcha (atomic).
    virtual void setShowCaptcha(bool show) = 0;
    // Ends the program with the code (asked of the GUI thread; the caller does not wait).
    virtual void endProgram(int code) = 0;
};

class OnlineWorker {
public:
    virtual ~OnlineWorker() = default;
    // One pass; runs on the worker's thread.
    virtual void run(AdPanelTarget& target, bool checkUpdates) = 0;
    // Asks a running pass to end soon (any thread); a request in flight is broken off.
    virtual void cancel() {}
};

// Until the online services exist: a pass that does nothing.
class OfflineWorker : public OnlineWorker {
public:
    void run(AdPanelTarget&, bool) override {}
};

using OnlineWorkerFactory = std::function<std::unique_ptr<OnlineWorker>()>;

// Runs one worker pass on a thread of its own; the destructor cancels the pass and waits for it. Every
// failure of the pass goes to Messages::showCriticalErrorMessage.
class OnlineWorkerThread {
public:
    OnlineWorkerThread(std::unique_ptr<OnlineWorker> worker, AdPanelTarget& target, bool checkUpdates);
    ~OnlineWorkerThread();
    OnlineWorkerThread(const OnlineWorkerThread&) = delete;
    OnlineWorkerThread& operator=(const OnlineWorkerThread&) = delete;

private:
    std::unique_ptr<OnlineWorker> worker_;
    std::thread thread_;
};

}  // namespace hv
